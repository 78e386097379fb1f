/*
 * Runs the reborn store, with its relics, its rides and tools, and the altar of statues. `build`
 * makes every cell once, and later calls only refill them: relics in `initElfStorePanel`, the
 * others when their tab is opened. Two tab rows steer the view: `showAltar` switches between store
 * and altar, and `showGoods` between the two grids inside the store. Locked tabs pass a feature
 * gate first. Balances also follow notifications, whereas the bonus summary is redrawn by the init
 * alone.
 */
#include "home/views/reborn_store/elf_store_panel.h"

#include "frame/rules/notification_center.h"
#include "home/rules/currencies.h"
#include "home/rules/progress.h"
#include "home/views/reborn_store/relic_item.h"
#include "home/views/reborn_store/single_ride.h"
#include "home/views/reborn_store/special_tool.h"
#include "home/views/reborn_store/statues.h"
#include "home/views/scene/feature_lock.h"
#include "home/views/scene/home_scene.h"
#include "quests/views/tutorial/tuts_controller.h"
#include "quests/views/tutorial/tuts_manager.h"

namespace game {
namespace {

constexpr int columns = 3;

// Shows the amplified bonus, followed by the original in brackets once the overall buff is at
// least 1. An original 40 amplified to 44 reads "44(40)", and without a buff the brackets are left
// out. `number` picks the wording, so 2 uses "Relic_DES_2".
std::string bonusText(int number, std::string_view color, int origin) {
    std::string value = cat(SDDataManager::amplifiedPerc(origin));
    if (SDDataManager::getAllBuffPerc() >= 1) value += cat('(', origin, ')');
    return T(cat("Relic_DES_", number), cat("<color=", color, '>', value, "</color>"));
}

}  // namespace

void HLElfStorePanel::build(Node& root) {
    const auto page =
        ui::window(root, "RebornStore", {.onClose = [this] { closeBtnTapped(); }, .height = ui::metrics::windowHeight});
    page.gap(10);
    titleText = page.title;
    // The position in this list is the tab number: 0 is the store and 1 the altar. `showAltar`
    // selects by the same numbers, so a new order here must be matched there.
    placeTabs = page.tabs("places", {{"btn4", "RebornStore"}, {"btn3", "C7DimensionAltar"}},
                          [this](int tab) { tab == 0 ? tab4BtnTapped() : tab3BtnTapped(); });
    // The lock belongs to the last tab, the altar.
    placeTabs->buttons.back()->node().add<HLSingleLock>(Feature::DimensionAltar);
    buildSummary(page);

    const ui::Box store = page.column(10).grow().into(storePage);
    goodsTabs = store.tabs("goods", {{"btn1", "RelicsTab"}, {"btn2", "RidesAndToolsTab"}},
                           [this](int tab) { tab == 0 ? tap1BtnTapped() : tab2BtnTapped(); });
    goodsTabs->buttons.back()->node().add<HLSingleLock>(Feature::RidesAndTools);
    const auto relics = store.scrollGrid("relics", columns).into(scrollRect);
    // Cells are made in index order, and `initElfStorePanel` pairs them with the relics by that
    // order. `getRelics()` must therefore hold at least `elfStoreStoneNum` entries.
    for (int index = 0; index < SDConstants::elfStoreStoneNum; ++index) {
        elfstoneItems.push_back(relics.box().add<HLSingleElfStoneItem>(cat("relic", index)));
    }
    // Starts hidden, as does the altar, so the relics are what shows first.
    tab2Panel = store.scrollGrid("ridesAndTools", columns).hidden();
    buildRidesAndTools();
    tab3Panel = page.scrollList("altar").hidden();
    buildAltar();
}

void HLElfStorePanel::buildSummary(ui::Box page) {
    const ui::Box balances = page.grid(2, 8);
    // Makes one balance strip with its own help button, and returns the amount so that the caller
    // can keep its text.
    const auto balance = [&](std::string infoName, Sprite icon, Action onInfo) {
        const ui::Box strip = balances.row().on(Surface::Strip).padding({12, 4});
        const auto amount = strip.amount("balance", icon).justify(Justify::Start).grow();
        strip.imageButton(std::move(infoName), "Icons/help", std::move(onInfo)).size(44);
        return amount;
    };
    elfStoneNumText = balance("infoBtn1", "Icons/elfStone", infoBtn1Tapped);
    crystalNumText = balance("infoBtn2", "Icons/crystal", infoBtn2Tapped);

    const ui::Box summary = page.column(0).on(Surface::Pill).padding({14, 10});
    currElfStoneEffectText = summary.text("bonuses", Style::Small);
    effectHintText = summary.label("C7DiaHero3", Style::Small).fontSize(18).color(ui::colors::gold);
}

void HLElfStorePanel::buildRidesAndTools() {
    const ui::Box grid(tab2Panel->content());
    for (int index = 0; index < HLSingleRide::rideCount; ++index) {
        // The index is cast straight to `RideType`, so its values must run from 0 to `rideCount` -
        // 1 without gaps. The same holds for `ToolType` below.
        rideItems.push_back(
            grid.add<HLSingleRide>(cat("ride", index), static_cast<RideType>(index), HLSingleRide::Form::Store));
    }
    for (int index = 0; index < HLSingleSpecialTool::toolCount; ++index) {
        toolItems.push_back(grid.add<HLSingleSpecialTool>(cat("tool", index), static_cast<ToolType>(index)));
    }
}

void HLElfStorePanel::buildAltar() {
    const ui::Box altar(tab3Panel->content());
    const ui::Box top = altar.row(18).padding({10, 0});
    // Statue 0 stands apart beside the introduction, and the grid starts at 1. It is still added
    // first, so the position in `statueItems` equals the statue's index.
    statueItems.push_back(top.add<HLSingleStatue>("statue0", 0).width(216));
    top.label("AltarIntro").fontSize(23).left().grow();
    const ui::Box grid = altar.grid(columns, 10);
    for (int index = 1; index < HLSingleStatue::statueCount; ++index) {
        statueItems.push_back(grid.add<HLSingleStatue>(cat("statue", index), index));
    }
}

void HLElfStorePanel::awake() {
    // Either currency leads to the same redraw of both numbers, so a purchase shows without a new
    // init.
    for (const std::string_view change : {notifications::ElfStoneNumberChanged, notifications::CrystalNumberChanged}) {
        NotificationCenter::DefaultCenter().AddObserver(*this, change, [this] { refreshBalances(); });
    }
}

// Copies the stored state of each relic into its cell before the cell draws itself. It can run
// repeatedly, for instance when the detail window closes, and leaves the chosen tab and the scroll
// position alone.
void HLElfStorePanel::initElfStorePanel() {
    for (int index = 0; const Ref<HLSingleElfStoneItem>& cell : elfstoneItems) {
        const auto relic = SDDataManager::getRelics()[index++];
        cell->itemId = relic->id;
        cell->itemUpLv = relic->upLv;
        cell->isSold = relic->isOwned;
        cell->InitElfStoneItem();
    }
    refreshBalances();
    refreshCurrEffect();
    if (settings().IsShowCrossTip) {
        // `HLRebornInfo` sets this flag when it starts the store's tutorial. Clearing it before
        // the tip starts keeps the next init from starting it again.
        settings().IsShowCrossTip = false;
        startTutorial(&SLTutsManager::tut_cross_tip);
    }
}

void HLElfStorePanel::refreshBalances() {
    elfStoneNumText->setText(SDDataManager::getElfStoneNum().ToString());
    crystalNumText->setText(SDDataManager::getCrystalNum().ToString());
}

void HLElfStorePanel::refreshCurrEffect() {
    using namespace SDDataManager;
    currElfStoneEffectText->setText(
        cat(bonusText(1, "#fb2c2c", getHpPercOrigin()), ' ', bonusText(2, "#fc00e8", getStrPercOrigin()), '\n',
            bonusText(3, "#2c74fb", getMpPercOrigin()), bonusText(4, "#21ffae", getMgDmgPercOrigin()), '\n',
            bonusText(5, "#ffd629", getGoldPercOrigin())));
    // The same condition as for the brackets in `bonusText`, so the hint appears together with
    // what it explains.
    effectHintText->setActive(getAllBuffPerc() >= 1);
}

// Moves the relic list only; the rides and the altar keep their positions.
void HLElfStorePanel::resetScollViewPosition() {
    gameManager().resetScollViewPosition(*scrollRect);
}

// Sets the tab's highlight along with the grids, so that the two can't disagree.
void HLElfStorePanel::showGoods(bool ridesAndTools) {
    goodsTabs->select(ridesAndTools ? 1 : 0);
    scrollRect->setActive(!ridesAndTools);
    tab2Panel->setActive(ridesAndTools);
}

// Hides the store page as a whole, so the goods tab chosen before is still chosen on the way back.
void HLElfStorePanel::showAltar(bool shown) {
    titleText->setText(T(shown ? "C7DimensionAltar" : "RebornStore"));
    placeTabs->select(shown ? 1 : 0);
    storePage->setActive(!shown);
    tab3Panel->setActive(shown);
}

void HLElfStorePanel::tap1BtnTapped() {
    showGoods(false);
    resetScollViewPosition();
}

void HLElfStorePanel::tab2BtnTapped() {
    // The tapped tab may already be highlighted, so a refusal selects the relics again.
    if (!passFeatureGate(Feature::RidesAndTools)) return showGoods(false);
    showGoods(true);
    // Rides and tools are refreshed at each opening of the tab, because `initElfStorePanel`
    // doesn't touch them.
    for (const Ref<HLSingleRide>& ride : rideItems) ride->initRide();
    for (const Ref<HLSingleSpecialTool>& tool : toolItems) tool->initTool();
    // Asked last, after the gate and with the cells filled, so that a refused tap doesn't use up
    // the first visit.
    if (isFirstVisit(firstVisit::ridesAndTools)) tutsController->showTutSpecialItem();
}

void HLElfStorePanel::tab3BtnTapped() {
    // Works like the gate of the other tab: a refusal goes back to the store page.
    if (!passFeatureGate(Feature::DimensionAltar)) return showAltar(false);
    openTab3();
    if (isFirstVisit(firstVisit::dimensionAltar)) tutsController->showTutDimensionAltar();
}

// Doesn't check the gate itself; `tab3BtnTapped` does that before calling it.
void HLElfStorePanel::openTab3() {
    showAltar(true);
    for (const Ref<HLSingleStatue>& statue : statueItems) statue->initStatue();
}

void HLElfStorePanel::tab4BtnTapped() {
    showAltar(false);
}

void HLElfStorePanel::infoBtn1Tapped() {
    gameManager().createHintPopout(T("C7ElfStore1"));
}

void HLElfStorePanel::infoBtn2Tapped() {
    gameManager().createHintPopout(T("C7ElfStore2"));
}

void HLElfStorePanel::closeBtnTapped() {
    hide();
    // The store sells the `addKnightNum` tool, so the home scene, if there is one, redraws its
    // number of knights.
    if (SDHomeScene* homeScene = findPanel<SDHomeScene>()) homeScene->refreshKnightsNum();
}

}  // namespace game
