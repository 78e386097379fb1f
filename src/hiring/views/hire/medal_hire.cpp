/*
 * Trades medals for one knight or ten, and gives a free knight for a completed streak.
 * `DiaHireBtnTapped()` is the way in: it checks that the player qualifies, then shows and fills
 * the window. A hire passes `mayHire()` and starts a routine that plays the effect, takes the
 * price and then draws and enlists. A single knight appears on the card, ten in the panel of ten,
 * and the streak section is redrawn by `refeshProgress()`.
 */
#include "hiring/views/hire/medal_hire.h"

#include "frame/views/popouts/popout_controller.h"
#include "frame/views/top_bar/player_info_controller.h"
#include "hiring/rules/medal_hires.h"
#include "hiring/views/ceremonies.h"
#include "hiring/views/hire/guild_room.h"
#include "hiring/views/hire/hero_info.h"
#include "hiring/views/hire/hire_ten_panel.h"
#include "hiring/views/hire/summon_offer.h"
#include "home/rules/currencies.h"
#include "home/views/scene/feature_lock.h"
#include "knights/rules/levels.h"
#include "knights/rules/roster.h"
#include "online/rules/time_manager.h"
#include "store/views/ads/ads_controller.h"

namespace game {

void HLHireTenDiaKnights::build(Node& root) {
    const auto page = ui::window(root, "MedalHireTitle", {.onClose = [this] { closeBtnTapped(); }});
    const auto showcase = addShowcase(page, 250);
    showcase.add<Radiance>("radiance", 760.F);
    showcase.image("emblem", "Hiring/offer/0").size(230).at(Anchor::Centre);
    medalNumText = showcase.amount("medals", "Icons/medal", Style::Caption).at(Anchor::TopLeft, {18, -14});
    showcase.imageButton("infoBtn", "Icons/info", [this] { infoBtnTapped(); })
        .size(54)
        .at(Anchor::TopRight, {-14, -14});

    // Returns the description and leaves it unset, because it names the extra stars, which are
    // filled in at each opening. Capturing by reference is fine here, as the helper is only called
    // within `build()`.
    const auto addOffer = [&](std::string name, std::string_view key, int knights, int medals, Action tapped) {
        const SummonOffer offer = addSummonOffer(page, key, maxPlainStars, knights);
        offer.addButton(std::move(name), std::move(tapped)).icon("Icons/medal")->setText(cat(medals));
        return offer.description;
    };
    hire1Text = addOffer("hireOneBtn", "MedalHireOne", 1, hiring::medalsForOne, [this] { getRareKnightBtnTapped(); });
    hire10Text = addOffer("hireTenBtn", "MedalHireTen", hiring::tenPullSize, hiring::medalsForTen,
                          [this] { getTenKnightBtnTapped(); });
    buildStreak(page);

    rareHeroInfoPanel = ui::Box(root).add<HLHeroInfo>("rareHeroInfoPanel").fill().hidden();
    getKnightAnim = ui::Box(root).add<SummonEffect>("getKnightAnim").hidden();
}

void HLHireTenDiaKnights::buildStreak(ui::Box page) {
    const auto streak = page.column(10).on(Surface::Well).padding(16);
    streak.label("MedalStreakTitle", Style::Heading).fontSize(28);
    streak.label("MedalStreakDes", Style::Note);
    const auto progress = streak.row(10).height(64);
    progressImage = progress.bar("streak", Tone::Magic).grow();
    progressText = progressImage->label;
    progress.icon("Quests/knightReward", 64);
    getRewardBtn = progress.button("getRewardBtn", "Claim", Tone::Gold, [this] { getFreeKnightBtnTapped(); }).small();

    const auto inputs = streak.buttonRow();
    inputEnergyBtn1 =
        inputs.button("inputEnergyBtn1", "MedalInput", Tone::Go, [this] { inputBtnTapped(); }).icon("Icons/mana");
    inputEnergyBtn2 = inputs.button("inputEnergyBtn2", "MedalInput", Tone::Info, [] { ads().watchAdsForDiaKnights(); })
                          .icon("Icons/video");
}

void HLHireTenDiaKnights::DiaHireBtnTapped() {
    if (!passFeatureGate(Feature::MedalHire)) return;
    // The best knight must have more than `maxPlainStars`; one with exactly that number is still
    // refused.
    if (SDDataManager::getCurrOwnHeroMaxStarNum() <= maxPlainStars) return showMessage(T("C7DiaHero1"));
    show();
    refreshMedalNum();
    // The extra stars are computed at each opening and again at the hire, so the text shows the
    // value as it stood when the window opened.
    hire1Text->setText(T("C7Knight5", hiring::singleHireExtraStars()));
    hire10Text->setText(T("C7Knight5", hiring::tenPullExtraStars()));
    refeshProgress();
}

void HLHireTenDiaKnights::refreshMedalNum() {
    medalNumText->setText(SDDataManager::getMedalNum().ToString());
}

void HLHireTenDiaKnights::refeshProgress() {
    // Settling comes first, so that the buttons and the bar below reflect the streak after it.
    const int days = hiring::settleStreak();
    getRewardBtn->setActive(days >= hiring::streakLength);
    inputEnergyBtn1->setInteractable(hiring::mayExtendStreak());
    inputEnergyBtn2->setInteractable(hiring::mayExtendStreak());
    // The cast keeps the fraction. Divided as integers, an unfinished streak would give 0 and the
    // bar would stay empty until the last day.
    progressImage->set(static_cast<float>(days) / hiring::streakLength, cat(days, "/", hiring::streakLength));
}

void HLHireTenDiaKnights::inputBtnTapped() {
    if (requireConfirmedClock()) inputEnergy();
}

void HLHireTenDiaKnights::inputEnergy() {
    // Asks again although the buttons are disabled at such times, so a call that does not come
    // from an enabled button cannot extend the streak too often.
    if (!hiring::mayExtendStreak()) return;
    hiring::extendStreak();
    showMessage(T("C7Knight6"));
    refeshProgress();
    burstAt(progressImage->node(), ui::colors::rarity(4));
}

// Refuses silently while an effect plays or the window closes, since a second routine would
// overlap the first. After that the medals are checked, then the room.
bool HLHireTenDiaKnights::mayHire(int medals, bool forTen) const {
    if (getKnightAnim->playing() || closing()) return false;
    if (SDDataManager::getMedalNum() >= medals) return requireGuildRoom(forTen);
    gameManager().goToStore(topBar(), false, true);
    showMessage(T("C7Knight7"));
    return false;
}

void HLHireTenDiaKnights::getRareKnightBtnTapped() {
    if (mayHire(hiring::medalsForOne, false)) startRoutine(IEGetDiaKnight(false));
}

void HLHireTenDiaKnights::getTenKnightBtnTapped() {
    if (mayHire(hiring::medalsForTen, true)) startRoutine(IEGetTenKnight());
}

void HLHireTenDiaKnights::getFreeKnightBtnTapped() {
    // A price of 0 leaves only the checks for a running effect, a closing window and room in the
    // roster. The clock is confirmed because the streak is counted in days.
    if (mayHire(0, false) && requireConfirmedClock()) startRoutine(IEGetDiaKnight(true));
}

// `sameStarNum` marks the free knight of the streak. It decides what is paid, the streak or the
// medals, and which number of extra stars applies.
Routine HLHireTenDiaKnights::IEGetDiaKnight(bool sameStarNum) {
    getKnightAnim->play();
    co_await seconds(SummonEffect::duration);
    getKnightAnim->finish();
    if (sameStarNum) {
        // Spends the streak before the knight is granted, and the refresh then updates the claim
        // button and the bar.
        settings().allInputTimes = 0;
        refeshProgress();
    } else {
        SDDataManager::subMedalNum(hiring::medalsForOne);
        refreshMedalNum();
    }
    rareHeroInfoPanel->show();
    getRandomRareKnight(sameStarNum);
}

Routine HLHireTenDiaKnights::IEGetTenKnight() {
    getKnightAnim->play(hiring::tenPullSize);
    co_await seconds(SummonEffect::duration);
    getKnightAnim->finish();
    SDDataManager::subMedalNum(hiring::medalsForTen);
    refreshMedalNum();
    // Enlists the ten before the panel opens, because `initTenKnights()` finds them in the roster
    // by the hash codes stored here.
    getTenAllDiaKnight();
    hireTenPanel->show();
    hireTenPanel->initTenKnights(hireTenIds);
}

void HLHireTenDiaKnights::getRandomRareKnight(bool sameStarNum) {
    // Held in one variable, so that the draw and the grant below use the same number of stars.
    const int extraStars = sameStarNum ? hiring::freeKnightExtraStars() : hiring::singleHireExtraStars();
    rareHeroInfoPanel->showRecruit(hiring::drawMedalKnight(extraStars));
    // Enlists the knight that `showRecruit()` has just put on the card, so the two calls must stay
    // in this order.
    rareHeroInfoPanel->getDiaKnigts(extraStars);
}

void HLHireTenDiaKnights::getTenAllDiaKnight() {
    std::vector<Recruit> recruits(hiring::tenPullSize);
    // The extra stars are asked for anew for each of the ten, not once for the whole pull.
    for (Recruit& recruit : recruits) recruit = hiring::drawMedalKnight(hiring::tenPullExtraStars());
    hireTenIds = hiring::enlistTen(recruits);
}

void HLHireTenDiaKnights::closeBtnTapped() {
    // Clears the extra stars that the last hire left on the card, so they are not carried into a
    // later fill.
    rareHeroInfoPanel->currentSelectHeroStarUpNum = 0;
    hide();
}

void HLHireTenDiaKnights::infoBtnTapped() {
    gameManager().createHintPopout(T("InfoDiaHireHint"));
}

}  // namespace game
