/*
 * Lays out the top bar, keeps its two balances up to date and opens the panels behind its buttons.
 * The balances follow the notification center: start subscribes and then fills both texts once by
 * hand. The settings and the store share the game's pause flag, so their handlers first close what
 * is open, then set the flag, then show their own panel. The help, target and achievement pages
 * leave the flag alone.
 */
#include "frame/views/top_bar/player_info_controller.h"

#include "frame/rules/device.h"
#include "frame/rules/notification_center.h"
#include "frame/views/settings/setting_panel.h"
#include "frame/views/top_bar/help_panel.h"
#include "frame/views/widgets/frame_anim.h"
#include "home/rules/currencies.h"
#include "home/rules/progress.h"
#include "quests/views/achievements/achievement_panel.h"
#include "quests/views/badges/badges.h"
#include "quests/views/targets/target_panel.h"
#include "store/rules/store_gate.h"
#include "store/views/purchase/purchase_panel.h"

namespace game {
namespace {

/// Past this floor enemies carry wards, which the help page explains.
constexpr int lastFloorWithoutWards = 500;
constexpr float buttonSide = 70;

void countClick(std::string_view label) {
    device().analytics->event("ClickEvent", label);
}

// The bar stays in reach over the settings and the store. Each of the two ends the pause when it closes, so one takes
// the other's place: stacked, the battle would go on behind the one that is left.
void closeStore() {
    if (auto* store = shownPanel<HLPurchasePanel>()) store->closeBtnTapped();
}

void closeSettings() {
    const auto* settingPanel = findPanel<HLSettingPanel>();
    if (!settingPanel) return;
    // The settings and their intro page are tested apart, as either may be showing without the
    // other.
    if (settingPanel->activeSelf()) settingPanel->closeBtnTapped();
    if (settingPanel->introPanel->activeSelf()) settingPanel->introCloseBtnTapped();
}

/// A dark pill with a currency's picture over its left end.
ui::Box addBalance(ui::Box bar, Sprite icon, float widest) {
    // The left padding keeps the text clear of the picture, which is 56 wide and centred 22 from
    // the edge, and so ends at 22 + 28 = 50.
    const ui::Box pill = bar.row(4).on(Surface::Pill).padding({50, 0, 10, 0}).height(50).grow().maxWidth(widest);
    pill.icon(icon, 56).centredOn(Anchor::Left, {22, 0});
    return pill;
}

}  // namespace

void SLPlayerInfoController::build(Node& root) {
    const ui::Box bar = ui::Box(root).across(Anchor::Top).height(ui::metrics::topBarHeight).order(ui::orders::topBar);
    bar.asRow(8).on(Surface::Beam).padding({16, 6, 12, 10}).solid();

    const ui::Box balances = bar.row(16).grow().padding({0, 0, 6, 0});
    coinText = addBalance(balances, "Icons/gold", 224).text("coinText", Style::Caption).fontSize(28).grow();
    const ui::Box gems = addBalance(balances, "Icons/gem", 224).padding({50, 0, 0, 0}).named("storeBtn");
    // The whole pill is the button; the plus added below is only a picture and has no handler.
    storeBtn = gems.tappable([this] { StoreBtnTapped(); });
    gemText = gems.text("gemText", Style::Caption).fontSize(28).grow();
    const auto plus = gems.image("plus", ui::buttonSprite(Tone::Go)).size(48, 52);
    plus->borderScale = 0.6F;
    plus.box().icon("Icons/plus", 32).offset({0, 3});

    tutBtn = bar.iconButton("tutBtn", "Icons/help", [this] { tutBtnTapped(); }).size(buttonSide);
    targetBtn = bar.iconButton("targetBtn", "Icons/quests", [this] { targetBtnTapped(); }).size(buttonSide);
    achieveBtn = bar.iconButton("achieveBtn", "Icons/achievements", [this] { achieveBtnTapped(); }).size(buttonSide);
    settingBtn = bar.iconButton("settingBtn", "Icons/settings", [this] { settingBtnTapped(); }).size(buttonSide);
    // The red dots sit on the buttons' nodes, so the buttons must exist first.
    redDotTarget = targetBtn->add<HLRedDotTarget>();
    redDotAchievement = achieveBtn->add<HLRedDotAchievement>();
}

void SLPlayerInfoController::start() {
    NotificationCenter& bus = NotificationCenter::DefaultCenter();
    bus.AddObserver(*this, notifications::CoinsNumberChanged, [this] { CoinsNumberChanged(); });
    bus.AddObserver(*this, notifications::GemsNumberChanged, [this] { GemsNumberChanged(); });
    // The observers run only when a notification comes, so these two calls give the texts their
    // first values.
    CoinsNumberChanged();
    GemsNumberChanged();

    tutBtn->setActive(SDDataManager::getUnlockedChapter() > 0);
    // Floor 501 is the first that counts. The flag is set before the page opens, so it opens
    // unasked only once.
    if (gameManager().currentLevel > lastFloorWithoutWards && !settings().showTutPhyMag) {
        settings().showTutPhyMag = true;
        tutBtnTapped();
    }
}

void SLPlayerInfoController::CoinsNumberChanged() {
    coinText->setText(SDDataManager::GetCoin().ToString());
}

void SLPlayerInfoController::GemsNumberChanged() {
    gemText->setText(Number(SDDataManager::GetGem()).ToString());
}

// A second tap closes the page again. start uses this too, to open it unasked.
void SLPlayerInfoController::tutBtnTapped() {
    const HelpPanel& tutPanel = panel<HelpPanel>();
    tutPanel.activeSelf() ? tutPanel.hide() : tutPanel.show();
}

// The panel is filled on every tap, and its scroll position is reset after that.
void SLPlayerInfoController::achieveBtnTapped() {
    countClick("Achieve");
    HLAchievementPanel& achievePanel = panel<HLAchievementPanel>();
    achievePanel.show();
    achievePanel.initAchievePanel();
    achievePanel.resetScollViewPosition();
}

void SLPlayerInfoController::targetBtnTapped() {
    countClick("Target");
    HLTargetPanel& targetPanel = panel<HLTargetPanel>();
    targetPanel.show();
    targetPanel.initTargetPanel();
    targetPanel.resetScollViewPosition();
}

void SLPlayerInfoController::settingBtnTapped() {
    countClick("Setting");
    closeStore();
    closeSettings();
    // Must come after the two closes: each of them ends the pause, and would let the battle run on
    // behind the settings.
    gameManager().isGamePaused = true;
    HLSettingPanel& settingPanel = panel<HLSettingPanel>();
    settingPanel.show();
    settingPanel.initSettingPanel();
}

void SLPlayerInfoController::inPurchaseStoreBtnTapped(bool showTab2, bool showTab3) {
    // The gate comes first, so a refused tap is not counted, closes nothing and does not pause the
    // game.
    if (!passStoreGate()) return;
    countClick("InPurchaseStore");
    closeSettings();
    // Set after closeSettings, which ends the pause when it closes the settings.
    gameManager().isGamePaused = true;
    HLPurchasePanel& store = panel<HLPurchasePanel>();
    store.show();
    store.initInPurchaseStore();
    // With neither flag, the store stays on the tab that initInPurchaseStore leaves it on.
    if (showTab3) {
        store.storeTab3Tapped();
    } else if (showTab2) {
        store.storeTab2Tapped();
    }
}

SLPlayerInfoController& addTopBar(Node& scene) {
    ui::Box(scene).add<HLClickManager>("HLClickManager");
    return *ui::Box(scene).add<SLPlayerInfoController>("topBar");
}

// Looks the bar up on every call and stores nothing, so no reference is kept here from one scene
// to the next.
Ref<SLPlayerInfoController> topBar() {
    return findPanel<SLPlayerInfoController>();
}

}  // namespace game
