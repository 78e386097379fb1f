/*
 * Builds the home scene's reincarnation strip and keeps it in step with the player's data. Changes
 * of the two balances arrive as notifications and redraw one number each, while `refreshStrip`
 * redraws everything and decides which parts are visible. `initRebornInfoPanel` does the same and
 * then may start a first-time step. The panels it opens are shown first and filled afterwards.
 */
#include "home/views/reborn/reborn_info.h"

#include "frame/rules/notification_center.h"
#include "frame/views/widgets/top_down_anim.h"
#include "home/rules/currencies.h"
#include "home/rules/progress.h"
#include "home/views/kingdom/share_panel.h"
#include "home/views/reborn/elf_info_panel.h"
#include "home/views/reborn_store/elf_store_panel.h"
#include "home/views/scene/home_scene.h"
#include "quests/views/tutorial/tuts_manager.h"

namespace game {

void HLRebornInfo::build(Node& root) {
    constexpr float drawerHeight = 190;
    const ui::Box strip = ui::Box(root).asColumn(0).on(Surface::Wood).padding({10, 6}).width(256).solid();
    const ui::Box top = strip.row(6);
    const ui::Box counters = top.column(4).grow();
    // Makes one balance that can be tapped as a whole. The caller keeps both its text, for new
    // numbers, and its node, for switching it on and off.
    const auto counter = [&](std::string name, Sprite icon, Action onTap) {
        const auto amount = counters.amount(std::move(name), icon, Style::Small).height(44).justify(Justify::Start);
        amount->icon->node().setSize({38, 38});
        amount.box().spacer();
        amount.box().icon("Icons/info", 28);
        amount.box().tappable(std::move(onTap));
        return amount;
    };
    elfStoneNumText = counter("rebornInfoBtn", "Icons/elfStone", [this] { rebornInfoBtntapped(); }).into(elfStoneTrans);
    crystalNumText = counter("rebornInfo2Btn", "Icons/crystal", [this] { rebornInfo2Btntapped(); }).into(crystalTrans);

    // The callback reads `rTShowTopDownAnim` when it is tapped, so the member may be assigned
    // after the button is made.
    const auto fold = top.iconButton("foldBtn", "Icons/foldDown", [this] { rTShowTopDownAnim->TopDownBtnTapped(); });
    rTShowTopDownAnim = fold.size(60).node().add<HLShowTopDownAnim>();
    rTShowTopDownAnim->topDownImg = fold.node().find("icon")->get<Image>();
    rTShowTopDownAnim->reddot = fold.box().redDot().size(22);
    // The viewport starts at height 0 and clips its content, so the drawer is out of sight until
    // it is unfolded to `drawerHeight`.
    rTShowTopDownAnim->viewport = strip.group().height(0).clipped();
    rTShowTopDownAnim->unfoldedHeight = drawerHeight;

    const ui::Box drawer = ui::Box(*rTShowTopDownAnim->viewport).column(8).across(Anchor::Top, 0, -8);
    rebornTimesText = drawer.text("rebornTimes", Style::Small).color(ui::colors::gold);
    elfStoneStore =
        drawer.button("elfStoneStore", "RebornStore", Tone::Magic, [this] { rebornStorebtnTapped(); }).small();
    drawer.button("relicBtn", "RelicCollection", Tone::Wood, [] { findPanel<SDHomeScene>()->RelicBtnTapped(); })
        .small();
}

// Both handlers write to texts made in `build`, so those must exist before a notification arrives.
void HLRebornInfo::awake() {
    NotificationCenter& center = NotificationCenter::DefaultCenter();
    center.AddObserver(*this, notifications::CrystalNumberChanged, [this] { CrystalNumberChanged(); });
    center.AddObserver(*this, notifications::ElfStoneNumberChanged, [this] { ElfStoneNumberChanged(); });
}

void HLRebornInfo::CrystalNumberChanged() {
    crystalNumText->setText(SDDataManager::getCrystalNum().ToString());
}

void HLRebornInfo::ElfStoneNumberChanged() {
    elfStoneNumText->setText(SDDataManager::getElfStoneNum().ToString());
}

void HLRebornInfo::refreshStrip() {
    const int lives = SDDataManager::GetDimension();
    CrystalNumberChanged();
    ElfStoneNumberChanged();
    rebornTimesText->setText(cat(T("RebornTimes"), lives));
    // With no lives and no elf stones the strip is hidden. With no lives but 5 elf stones it shows
    // the elf stone balance alone, without crystals, fold button or drawer.
    setActive(lives > 0 || SDDataManager::getElfStoneNum() > 0);
    crystalTrans->setActive(lives > 0);
    rTShowTopDownAnim->setActive(lives > 0);
    rTShowTopDownAnim->viewport->setActive(lives > 0);
    // The home scene sets this reference, so it can still be empty here.
    if (storeBuilding) storeBuilding->setActive(lives > 0);
}

void HLRebornInfo::initRebornInfoPanel() {
    refreshStrip();
    if (SDDataManager::GetDimension() == 0) return;
    // At most one first-time step starts per call: the tutorial on the first call after a
    // reincarnation, the share panel on a later one. Each flag is set before its step starts, so a
    // repeated call can't start the same step twice.
    if (settings().FirstTimeShowRelicStore == 0) {
        settings().FirstTimeShowRelicStore = 1;
        // `HLElfStorePanel::initElfStorePanel` reads this flag, starts its own tutorial and clears
        // it.
        settings().IsShowCrossTip = true;
        startRoutine(IEShowRelicStoreTut());
    } else if (settings().FirstTimeShowShare == 0) {
        settings().FirstTimeShowShare = 1;
        sharePanel->showSharePanel();
    }
}

Routine HLRebornInfo::IEShowRelicStoreTut() {
    co_await seconds(1);
    // The tutorial needs the drawer open, because the store's button is inside it. A drawer that
    // is already open is left alone.
    if (!rTShowTopDownAnim->showState) rTShowTopDownAnim->TopDownBtnTapped();
    co_await seconds(1);
    startTutorial(&SLTutsManager::tut_relic_store);
}

void HLRebornInfo::showInfo(int isCrstal) {
    rebornInfoPanel->show();
    rebornInfoPanel->initElfInfoPanel(isCrstal);
}

void HLRebornInfo::rebornStorebtnTapped() {
    rebornStorePanel->show();
    rebornStorePanel->initElfStorePanel();
    rebornStorePanel->resetScollViewPosition();
}

}  // namespace game
