/*
 * Swaps an owned knight for a newly drawn one, paid in gems. The panel opens in random mode with
 * an empty slot; `chooseKnightToReplace` puts a knight in it, and the second tab lets the player
 * mark the successor's career. `startReplaceBtnTapped` runs the checks, and `fireHero` then reads
 * what carries over, dismisses the old knight, hands the successor to the info panel and takes the
 * gems. The summoning effect plays last and leads to that panel. The hashcode, extra stars, mode
 * and career are kept in fields between these steps.
 */
#include "hiring/views/growth/replace_knight.h"

#include "frame/views/popouts/popout_controller.h"
#include "hiring/rules/growth_costs.h"
#include "hiring/views/ceremonies.h"
#include "hiring/views/growth/knight_slot.h"
#include "hiring/views/growth/single_career.h"
#include "hiring/views/hire/hero_info.h"
#include "home/rules/currencies.h"
#include "home/views/scene/feature_lock.h"
#include "inventory/rules/bag_capacity.h"
#include "knights/rules/careers.h"
#include "knights/rules/levels.h"
#include "knights/rules/roster.h"
#include "knights/views/lists/heroes_select.h"

namespace game {

void HLReplaceKnight::build(Node& root) {
    const auto page = ui::window(root, "ReplaceTitle",
                                 {.onClose = [this] { closeBtnTapped(); }, .height = ui::metrics::windowHeight});
    page.gap(12);
    slot = page.add<KnightSlot>("slot", "ReplaceInvitation", [this] { chooseKnightToReplaceBtnTapped(); });
    tabs = page.tabs("tabs", {{"randomTab", "ReplaceRandom"}, {"careerTab", "ReplaceChosen"}}, [this](int index) {
        // A tap on the tab already shown ends here, so it doesn't unmark a chosen career. Past
        // this line the mode is still the old one, hence random leads to career and the reverse.
        if (isRandomKnight == (index == 0)) return;
        isRandomKnight ? ReplaceCareerBtnTapped() : ReplaceRandomBtnTapped();
    });

    const auto choice = page.stack().on(Surface::Well).padding(10).grow();
    const auto unknown = choice.row(-30).centred().into(randomPanel_);
    // Fans out three card backs: the outer two turn by 10 and -10, and the middle one stays
    // upright, shifted by 16.
    for (const float lean : {1.F, 0.F, -1.F}) {
        const auto card = unknown.image("card", "Hiring/cardBack").size(180, 252).offset({0, lean == 0 ? 16.F : 0.F});
        card.node().rotation = lean * 10;
    }
    const auto careers = choice.grid(3, 8).into(careerSelectPanel);
    for (int career = 0; career < SDDataManager::careerCount; ++career)
        careerItems.push_back(careers.add<HLSingleCareer>(cat("career", career), career));

    hintText = page.text("hint", Style::Note).height(96);
    const auto start = page.button("startBtn", "ReplaceStart", Tone::Magic, [this] { startReplaceBtnTapped(); });
    priceText = start.priced("Icons/gem").hug().minWidth(340)->price;

    rareHeroInfoPanel = ui::Box(root).add<HLHeroInfo>("rareHeroInfoPanel").fill().hidden();
    getKnightAnim = ui::Box(root).add<SummonEffect>("getKnightAnim").hidden();
}

void HLReplaceKnight::replaceBtnTapped() {
    if (!passFeatureGate(Feature::Replace)) return;
    show();
    initKnightPanel();
    ReplaceRandomBtnTapped();
}

void HLReplaceKnight::initKnightPanel() {
    traiKnightHashcode = 0;
    slot->showEmpty();
}

void HLReplaceKnight::chooseKnightToReplaceBtnTapped() {
    // Empties the slot before the list opens, so leaving the list without a choice leaves no
    // knight chosen.
    initKnightPanel();
    panel<SDHeroesSelect>().open(SDConstants::KnightSelectType::Replace);
}

void HLReplaceKnight::chooseKnightToReplace(int heroHashcode) {
    const Knight knight = SDDataManager::GetHeroOwnedByHashcode(heroHashcode);
    traiKnightHashcode = heroHashcode;
    // Counts the stars above the plain limit, which the successor receives as extra stars: 7 stars
    // with a limit of 5 give 2.
    starUpNum = SDDataManager::GetHeroDataByID(knight->id, knight->starNumUpgradeTimes).starNum - maxPlainStars;
    slot->showKnight(*knight);
}

void HLReplaceKnight::ReplaceRandomBtnTapped() {
    showMode(true);
}

void HLReplaceKnight::ReplaceCareerBtnTapped() {
    showMode(false);
    selectCareer(-1);
    // Set by hand, because `selectCareer(-1)` matches no cell: it clears the marks but leaves
    // `careerType` as it was.
    careerType = SDConstants::CareerType::NONE;
}

void HLReplaceKnight::showMode(bool random) {
    isRandomKnight = random;
    tabs->select(random ? 0 : 1);
    randomPanel_->setActive(random);
    careerSelectPanel->setActive(!random);
    hintText->setText(T(random ? "C7Knight43" : "C7Knight44"));
    priceText->setText(cat(price()));
}

int HLReplaceKnight::price() const {
    return isRandomKnight ? hiring::randomReplacementPrice : hiring::chosenReplacementPrice;
}

void HLReplaceKnight::selectCareer(int type) {
    for (const auto& item : careerItems) {
        if (static_cast<int>(item->career) == type) {
            careerType = item->career;
            item->initSelectState();
        } else {
            item->initUnSelectState();
        }
    }
}

void HLReplaceKnight::startReplaceBtnTapped() {
    // Keeps a second tap from starting another swap while the effect of the first one plays or the
    // panel closes.
    if (getKnightAnim->playing() || closing()) return;
    // A knight that has left the roster since it was chosen is cleared here, so the check for
    // hashcode 0 below stops the swap.
    if (!SDDataManager::GetHeroOwnedByHashcode(traiKnightHashcode)) initKnightPanel();
    if (SDDataManager::GetGem() < price()) return showMessage(T("DiamondNotEnough"));
    if (!isRandomKnight && careerType == SDConstants::CareerType::NONE) return showMessage(T("Replace7"));
    if (traiKnightHashcode == 0) return showMessage(T("SelectTrainKnight"));
    // If the player agrees, `fireHero` runs with `bagOverflows` set and takes the discarding path.
    if (SDDataManager::checkFireHeroEquipsUnequipedUpToMaxNum(traiKnightHashcode))
        return askToConfirm(T("Inventor_Full_Fire"), [this] { checkEquipsToAddBeforeFiredKnight(); });
    fireHero(false);
}

void HLReplaceKnight::fireHero(bool bagOverflows) {
    // Experience, wakings and potion boosts are read before the dismissal below, which removes
    // their source from the roster.
    const Knight old = SDDataManager::GetHeroOwnedByHashcode(traiKnightHashcode);
    const Recruit successor = getRandomRareKnight(old->n_exp.number());
    const int wakeNum = old->wakeNum;
    const PotionBoosts boosts{.hp = old->n_hpPotionAdd.number(),
                              .mp = old->n_mpPotionAdd.number(),
                              .str = old->n_strPotionAdd.number(),
                              .mgDamage = old->n_mgDamagePotionAdd.number()};
    bagOverflows ? dismissAndDiscard(traiKnightHashcode) : SDDataManager::fireHeroOwned(traiKnightHashcode);
    rareHeroInfoPanel->showRecruit(successor, wakeNum, boosts);
    rareHeroInfoPanel->getRareReplaceKnigts(wakeNum, boosts);
    // Last, because it saves the game.
    SDDataManager::ChangeGem(-price());

    // Clears the hashcode only now, since the dismissal above still needed it.
    initKnightPanel();
    startRoutine(IEShowNewKnight());
}

Recruit HLReplaceKnight::getRandomRareKnight(const Number& exp) const {
    // Drawn in both modes, though a chosen career then takes its place.
    const int drawn = world().random().range(0, SDDataManager::careerCount);
    const int career = isRandomKnight ? drawn : static_cast<int>(careerType);
    return {.id = hiring::drawKnightId(career, maxPlainStars),
            .rarity = maxPlainStars,
            .exp = exp,
            .extraStars = starUpNum};
}

Routine HLReplaceKnight::IEShowNewKnight() {
    // The info panel was filled in `fireHero` and is only shown once the announcement is over.
    co_await getKnightAnim->IEAnnounce();
    rareHeroInfoPanel->show();
}

void HLReplaceKnight::closeBtnTapped() {
    gameManager().isSelectKnight = false;
    rareHeroInfoPanel->currentSelectHeroStarUpNum = 0;
    hide();
}

}  // namespace game
