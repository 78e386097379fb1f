/*
 * Runs the forge window: it switches between the forging and refining tabs, opens the recipe layer
 * for a type, and sells the points missing to the next level. Level, prices and bar are a
 * displayed copy of what SDDataManager stores. Whoever adds experience stores it first and then
 * calls `addForgeExp`, whose routine moves the bar and ends in `initForgePanel`, which brings the
 * copy up to date. Until then `forgeLv` is the old level, and that difference is how a level-up is
 * noticed.
 */
#include "forge/views/forging/forge_panel.h"

#include "forge/rules/forge_level.h"
#include "forge/views/bag/bag_panel.h"
#include "forge/views/forging/forge_badge.h"
#include "forge/views/forging/recipe_layer.h"
#include "forge/views/refine/refine_panel.h"
#include "frame/views/popouts/popout_controller.h"
#include "frame/views/top_bar/player_info_controller.h"
#include "home/rules/currencies.h"
#include "home/views/scene/feature_lock.h"
#include "home/views/scene/keep_tip.h"
#include "inventory/views/equip/equip_select.h"
#include "quests/views/badges/badges.h"
#include "quests/views/tutorial/tuts_controller.h"
#include "quests/views/tutorial/tuts_manager.h"

namespace game {
namespace {

// The values index `tabPages` and the tab buttons, so they must keep the order in which `build`
// names the tabs.
enum Tab { forgeTab, refineTab };

/// In the order of the type buttons.
constexpr std::array buttonTypes{ForgeType::Handheld, ForgeType::Armor, ForgeType::Stone, ForgeType::Potion};
// Parallel to `buttonTypes`: `openRecipes` uses one index for the type, its button and its title.
// Stone has index 2 and so gets "ForgeRing".
constexpr std::array typeTitles{"ForgeWeapon", "ForgeAmor", "ForgeRing", "ForgePotion"};

// Tells `isFirstVisit` which first visit is meant, so that the refine tutorial has its own mark.
constexpr int refineTutorialFlag = 4;

}  // namespace

void HLForgePanel::build(Node& root) {
    const auto page =
        ui::window(root, "ForgeTitle", {.onClose = [this] { closeBtnTapped(); }, .height = ui::metrics::windowHeight});
    tabs = page.tabs("tabs", {{"forgeTab", "ForgeTab"}, {"refineTab", "RefineTab"}},
                     [this](int tab) { tab == forgeTab ? tap1BtnTapped() : tap2BtnTapped(); });
    tabs->buttons[refineTab]->node().add<HLSingleLock>(Feature::Refine);
    buildForgePage(page.column().named("forgePage").grow().into(tabPages[forgeTab]));
    tabPages[refineTab] = page.add<HLEquipUpPanel>("refinePage").grow().hidden().into(equipUpPanel);
    blockImg = ui::Box(root).blocker();
}

void HLForgePanel::buildForgePage(ui::Box page) {
    const auto smithy = page.row().on(Surface::Card);
    smithy.image("anvil", "Forge/anvil").size(110, 90);
    const auto level = smithy.column(6).grow();
    const auto heading = level.row(8);
    heading.label("ForgeLevel", Style::Heading).fontSize(28);
    forgeLvText = heading.text("forgeLv", Style::Heading).fontSize(28);
    heading.imageButton("infoBtn", "Icons/info", [this] { infoBtnTapped(); }).size(40);
    expBar = level.bar("exp", Tone::Gold);

    const auto box = smithy.column(2).into(upgradeBox);
    box.button("upgradeBtn", "Upgrade", Tone::Go, [this] { upgradeBtnTapped(); }).small();
    const auto prices = box.row(8).centred();
    upgradeCoinText = prices.amount("coins", "Icons/gold", Style::Note);
    upgradeGemText = prices.amount("gems", "Icons/gem", Style::Note);

    typeBtns = page.tabs("types",
                         {{"handheldBtn", "Weapon"}, {"armorBtn", "Amor"}, {"stoneBtn", "Ring"}, {"potionBtn", "Item"}},
                         [this](int index) { openRecipes(buttonTypes.at(index)); });
    forgeMaterialLayer = page.add<HLForgeMaterial>("recipe").grow();
    keepTip = page.add<KeepTip>("keepTip");
}

// Also runs at the end of every experience animation, so it brings back the forge tab and releases
// the lock that a ten-forge puts on `openRecipes`. `refreshLevel` must come before
// `refreshProgressBar`, which reads the `forgeLv` it sets.
void HLForgePanel::initForgePanel() {
    tap1BtnTapped();
    keepTip->show(player().keepForge);
    forgeMaterialLayer->isProcessForge = false;
    checkTut();
    refreshLevel();
    refreshProgressBar();
}

// The flag is set before the tutorial starts, because `initForgePanel` comes here again after each
// forging and must not start it twice.
void HLForgePanel::checkTut() {
    if (settings().tut_forge != 0) return;
    settings().tut_forge = 1;
    startTutorial(&SLTutsManager::tut_forge);
}

// Ten coins for each missing point, times the level: 30 points missing at level 4 cost 30 * 4 * 10
// = 1200 coins.
int HLForgePanel::getUpdgradeCoin() {
    return SDDataManager::getNextForgeLvLackExp() * SDDataManager::getForgeLevel() * 10;
}

// A third of the missing points is taken first and then multiplied by the level: 30 points missing
// at level 4 cost 4 * 10 = 40 gems.
int HLForgePanel::getUpdgradeGem() {
    return SDDataManager::getForgeLevel() * (SDDataManager::getNextForgeLvLackExp() / 3);
}

// Copies the stored level and prices into the fields and shows them. The recipe layer gets the new
// limit too, but stays on the level that was chosen there. At the top level there is nothing left
// to buy, so the upgrade box goes away.
void HLForgePanel::refreshLevel() {
    forgeLv = SDDataManager::getForgeLevel();
    forgeUpgradeCoin = getUpdgradeCoin();
    forgeUpgradeGem = getUpdgradeGem();
    forgeMaterialLayer->setMaxLevel(forgeLv);
    upgradeBox->setActive(forgeLv < topForgeLevel);
    forgeLvText->setText(cat(forgeLv));
    upgradeCoinText->setText(Number(forgeUpgradeCoin).ToString());
    upgradeGemText->setText(cat(forgeUpgradeGem));
}

void HLForgePanel::refreshProgressBar() {
    // The top level has no next one to measure against, so the bar is simply full and the division
    // below is not reached.
    if (forgeLv >= topForgeLevel) return expBar->set(1, T("MAXLevel"));
    const int earned = SDDataManager::getCurrentForgeLvExp();
    const int span = SDDataManager::getNextForgeLvExp();
    expBar->set(static_cast<float>(earned) / static_cast<float>(span), cat(earned, '/', span));
}

// Does nothing while a ten-forge is running, since changing the type would change the recipe that
// is about to be consumed.
void HLForgePanel::openRecipes(ForgeType type) {
    if (forgeMaterialLayer->isProcessForge) return;
    const auto index = static_cast<int>(std::ranges::find(buttonTypes, type) - buttonTypes.begin());
    typeBtns->select(index);
    forgeMaterialLayer->titleText->setText(T(typeTitles.at(index)));
    // The type must be set before `setMaxLevel`, whose limit is lower for potions, and the limit
    // before `initForgeMaterialPanel`, which opens on it.
    forgeMaterialLayer->forgeType = type;
    forgeMaterialLayer->setMaxLevel(forgeLv);
    forgeMaterialLayer->initForgeMaterialPanel();
    forgeMaterialLayer->show();
}

// The badge keeps its last type after it goes out, so that type counts only while the badge is
// lit.
void HLForgePanel::forgeMaterialEnoughBtnTapped() {
    const auto* redDotController = findPanel<HLReddotForge>();
    openRecipes(redDotController && redDotController->isShowRedDot ? redDotController->forgeType : ForgeType::Handheld);
}

void HLForgePanel::refreshBtns(int index) {
    tabs->select(index);
    for (const int tab : {forgeTab, refineTab}) tabPages[tab]->setActive(tab == index);
}

void HLForgePanel::tap1BtnTapped() {
    gameManager().isStrengthenEquip = false;
    refreshBtns(forgeTab);
}

void HLForgePanel::tap2BtnTapped() {
    // With the feature still locked, the selection goes back to the forge tab and the refine page
    // is not set up.
    if (!passFeatureGate(Feature::Refine)) return refreshBtns(forgeTab);
    refreshBtns(refineTab);
    equipUpPanel->initEquipUpPanel();
    if (isFirstVisit(refineTutorialFlag)) panel<HLTutsController>().showTutRefine();
}

// Stores the prices in the fields that `buyLevel` later checks and charges, so the amounts in the
// question are the ones just worked out.
void HLForgePanel::upgradeBtnTapped() {
    // The shown prices wait for the bar's animation; the ones that are charged must not.
    forgeUpgradeCoin = getUpdgradeCoin();
    forgeUpgradeGem = getUpdgradeGem();
    askToConfirm(T("UpgradeForgeNowPriceText", forgeUpgradeCoin, forgeUpgradeGem), [this] { buyLevel(); });
}

// Both balances are checked before anything is taken, so a lack of gems costs no coins. Too few
// gems also lead to the store.
void HLForgePanel::buyLevel() {
    if (SDDataManager::GetCoin() < forgeUpgradeCoin) return showMessage(T("CoinsNotEnough"));
    if (SDDataManager::GetGem() < forgeUpgradeGem) {
        gameManager().goToStore(topBar(), true, false);
        return showMessage(T("DiamondNotEnough"));
    }
    SDDataManager::SubCoin(forgeUpgradeCoin);
    // Adds exactly the points that are missing to the next level, the same amount the prices were
    // based on.
    SDDataManager::addForgeExp(SDDataManager::getNextForgeLvLackExp());
    // Last, because it saves the game.
    SDDataManager::ChangeGem(-forgeUpgradeGem);
    // This is the panel's own method, which only starts the animation; the points themselves were
    // stored above.
    addForgeExp();
}

Routine HLForgePanel::IEAddExpAnim() {
    // Must be read before `initForgePanel` overwrites `forgeLv` with the stored level.
    const bool rose = SDDataManager::getForgeLevel() > forgeLv;
    const int span = SDDataManager::getNextForgeLvExp();
    // After a level-up the stored points already belong to the new level, so the bar runs to its
    // end instead. Otherwise 30 of 120 points fill it to 0.25. A span of 0 also gives a full bar
    // and avoids dividing by it.
    const float share =
        rose || span == 0 ? 1 : static_cast<float>(SDDataManager::getCurrentForgeLvExp()) / static_cast<float>(span);
    const Tween filling = fillTo(*expBar->fill, share, EVERY_LEVEL_UP_TIME);
    co_await seconds(EVERY_LEVEL_UP_TIME);
    // Ends the tween before `initForgePanel` sets the bar itself, so the two don't both write the
    // fill.
    filling.kill();
    initForgePanel();
    if (rose) showMessage(T("UpgradeSuccess"));
}

void HLForgePanel::infoBtnTapped() {
    gameManager().createHintPopout(T("InfoForgeHint"));
}

// Forging may have used up or left materials, so the badge is checked again. The equipment dialog
// and the bag can be open underneath and list items that have changed since; they are refreshed
// only if shown.
void HLForgePanel::closeBtnTapped() {
    gameManager().isStrengthenEquip = false;
    checkBadge<HLReddotForge>();
    hide();
    if (auto* dialog = equipSelect.ifShown()) dialog->InitEquipSelectPanel();
    if (auto* bag = bagPanel.ifShown()) {
        bag->initQuickSellBtn();
        bag->initBagPanel();
    }
}

}  // namespace game
