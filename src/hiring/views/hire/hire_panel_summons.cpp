// The hires of HLHirePanel that draw a knight at random.
#include <array>

#include "frame/rules/date_time.h"
#include "frame/views/popouts/popout_controller.h"
#include "frame/views/top_bar/player_info_controller.h"
#include "hiring/rules/career_hints.h"
#include "hiring/rules/tinted_text.h"
#include "hiring/views/ceremonies.h"
#include "hiring/views/hire/guild_room.h"
#include "hiring/views/hire/hero_info.h"
#include "hiring/views/hire/hire_panel.h"
#include "hiring/views/hire/hire_ten_panel.h"
#include "hiring/views/hire/summon_offer.h"
#include "home/rules/currencies.h"
#include "knights/rules/roster.h"
#include "store/views/rewards.h"

namespace game {
namespace {

using Hire = HLHirePanel::Hire;

// What a direct hire costs and yields. Buttons, checks and payment all read the same row, so the
// price shown is the price taken.
struct Terms {
    Hire hire;
    std::string_view buttonName;
    /// Of the offer's name; with "Des" after it, of its description.
    std::string_view key;
    /// In gems, but for the daily hire.
    int price;
    // Shown on the offer and used for the draw of a single knight. The ten-pulls have draw
    // functions of their own and do not read it.
    int rarity;
    // Anything above 1 asks for the room of a ten-pull and ends in the panel of ten instead of the
    // single card.
    int knights;
};

// The rows must stand in the order of `Hire`, because `termsOf()` uses the enum's value as an
// index: `Hire::Rare` is 1 and finds the price of 120. The offers also appear on the page in this
// order.
constexpr std::array<Terms, 5> allTerms{{
    {Hire::Daily, "dailyHireBtn", "HireDaily", SDConstants::hire3StarKnightCoin, 3, 1},
    {Hire::Rare, "rareKnightBtn", "HireRare", 120, 4, 1},
    {Hire::Star5, "star5KnightBtn", "HireStar5", SDConstants::hire5StarKnightGem, 5, 1},
    {Hire::TenRare, "tenRareBtn", "HireTenRare", 800, 4, hiring::tenPullSize},
    {Hire::TenStar5, "tenStar5Btn", "HireTenStar5", 1888, 5, hiring::tenPullSize},
}};

const Terms& termsOf(Hire hire) {
    return allTerms.at(static_cast<std::size_t>(hire));
}

// Compares day texts and not elapsed hours, so a hire late in the evening does not block the one
// of the next morning.
bool hiredToday() {
    return settings().knightDailyRefreshTime.get() == todayText();
}

}  // namespace

void HLHirePanel::buildDirectHires() {
    const ui::Box root(node());
    const auto summons = root.group("getKnightPanel").fill().hidden().into(getKnightPanel);
    const auto page = ui::window(*getKnightPanel, "SummonTitle", {.onClose = [this] { closeRareKnightHirePanel(); }});
    page.gap(10);
    availableKnightText = page.column().on(Surface::Pill).padding(12).text("careers", Style::Light).fontSize(22);

    for (const Terms& terms : allTerms) {
        const SummonOffer offer = addSummonOffer(page, terms.key, terms.rarity, terms.knights);
        offer.description->setText(T(cat(terms.key, "Des")));
        const Action tapped = [this, hire = terms.hire] { hireBtnTapped(hire); };
        const auto button = offer.addButton(std::string(terms.buttonName), tapped);
        // Only the daily hire changes its look during play, so its button and caption are kept for
        // `refreshDailyHireBtn()`. The gem prices are written once.
        if (terms.hire == Hire::Daily) {
            button->setTone(Tone::Go);
            dailyHireBtn_ = button;
            dailyHirePrice = button->caption;
        } else {
            button.icon("Icons/gem")->setText(cat(terms.price));
        }
    }
    page.button("storeBtn", "Star5OfferLink", Tone::Gold, [this] { goToStoreBuyStar5Knight(); })
        .small()
        .icon("Icons/store")
        .minWidth(420)
        .hug();

    rareHeroInfoPanel = summons.add<HLHeroInfo>("rareHeroInfoPanel").fill().hidden();
    getKnightAnim = root.add<SummonEffect>("getKnightAnim").hidden();
}

void HLHirePanel::showRareKnightHirePanel() {
    if (!getKnightPanel) buildDirectHires();
    getKnightPanel->setScale(1);
    uiEffects().showAnimFadeIn(*getKnightPanel);
    // Done at every opening, since the day or the unlocked careers may have changed since the last
    // one.
    refreshDailyHireBtn();
}

void HLHirePanel::closeRareKnightHirePanel() {
    // Closing is ignored during the effect, because `IEHire()` still has to show the result in
    // this panel and take the payment.
    if (!getKnightAnim->playing()) uiEffects().hideAnimFadeOut(*getKnightPanel);
}

// Needs `buildDirectHires()` to have run. It only updates the look; a second hire on the same day
// is refused in `mayHire()`.
void HLHirePanel::refreshDailyHireBtn() {
    const int price = termsOf(Hire::Daily).price;
    dailyHireBtn_->grey = hiredToday();
    dailyHirePrice->setText(hiredToday() ? hiring::greyText(cat("① ", price)) : cat(coinMark, " ", price));
    availableKnightText->setText(cat(T("CareerAvailable"), "\n", getUnlockedCareerText()));
}

std::string HLHirePanel::getUnlockedCareerText() {
    return hiring::getUnlockedCareerText() + T("rareHireHint");
}

bool HLHirePanel::mayHire(Hire hire) const {
    const Terms& terms = termsOf(hire);
    // The price is checked before the room, and the first failure ends the check, so a player who
    // is short of gems is not bothered about the roster as well.
    if (hire != Hire::Daily) return requireGemsOrOfferStore(terms.price) && requireGuildRoom(terms.knights > 1);
    if (hiredToday()) {
        showMessage(T("DAILY_HIRE_DONE"));
        return false;
    }
    if (SDDataManager::GetCoin() < terms.price) {
        showMessage(T("CoinsNotEnough"));
        gameManager().goToStoreWithoutPopoutWindow(topBar(), false, false);
        return false;
    }
    return requireGuildRoom();
}

void HLHirePanel::hireBtnTapped(Hire hire) {
    // `mayHire()` stands last because it can show a message or lead to the store, which must not
    // happen for a tap during the effect or the fade-out.
    if (getKnightAnim->playing() || uiEffects().isHiding(*getKnightPanel) || !mayHire(hire)) return;
    startRoutine(IEHire(hire));
}

// Plays the effect, grants the knights and then takes the price. The checks were made before it
// started, and the playing effect keeps a second hire from starting during the wait.
Routine HLHirePanel::IEHire(Hire hire) {
    // The reference stays valid across the wait, since the table has static storage.
    const Terms& terms = termsOf(hire);
    getKnightAnim->play(terms.knights);
    co_await seconds(SummonEffect::duration);
    getKnightAnim->finish();

    if (terms.knights == 1) {
        rareHeroInfoPanel->show();
        getRandomRareKnight(terms.rarity);
        // Grants what the card was last filled with, so the draw above has to come first.
        rareHeroInfoPanel->getRareKnigts();
    } else {
        hire == Hire::TenRare ? getTenRandomRareKnight() : getTenAllstar5Knight();
        hireTenPanel->show();
        // Looks the knights up in the roster by hash code, which is why they are enlisted before
        // the panel is filled.
        hireTenPanel->initTenKnights(hireTenIds);
    }

    // Paying gems saves the game, so the knights must be in it by then.
    if (hire != Hire::Daily) {
        SDDataManager::ChangeGem(-terms.price);
        co_return;
    }
    SDDataManager::SubCoin(terms.price);
    settings().knightDailyRefreshTime = todayText();
    // Reads the day stored just above, so it has to follow it to turn the button grey.
    refreshDailyHireBtn();
}

// Only draws and fills the card; the caller enlists the knight. The two ten-pull functions below
// enlist at once and keep the hash codes for the panel.
void HLHirePanel::getRandomRareKnight(int rarity) {
    rareHeroInfoPanel->showRecruit(hiring::drawRareKnight(rarity));
}

void HLHirePanel::getTenRandomRareKnight() {
    hireTenIds = hiring::enlistTen(hiring::drawTenRareKnights());
}

void HLHirePanel::getTenAllstar5Knight() {
    hireTenIds = hiring::enlistTen(hiring::drawTenStar5Knights());
}

void HLHirePanel::goToStoreBuyStar5Knight() {
    gameManager().goToStoreWithoutPopoutWindow(topBar(), false, false);
}

}  // namespace game
