/*
 * Shows the mines with their stocks and speeds, and opens the exchange. `build` makes one stock
 * display and one mission card per mine, all matched by their index in `mineTypes`.
 * `initDispatchPanel` then brings everything up to date when it is called. Afterwards the cards
 * call back into the panel: `refreshMaterialNum` after a yield and `refreshMaterialSpeed` after a
 * purchase.
 */
#include "home/views/mines/dispatch_panel.h"

#include "data/rules/data_manager.h"
#include "home/rules/mines.h"
#include "home/views/mines/dispatch_exchange.h"
#include "home/views/mines/dispatch_mission.h"
#include "quests/views/badges/badges.h"
#include "quests/views/tutorial/tuts_manager.h"

namespace game {

using SDDataManager::mineTypes;

void HLDispatchPanel::build(Node& root) {
    // Matched to `mineTypes` by index, so both lists must keep the same order and length.
    constexpr std::array cardNames{"woodMission", "stoneMission", "copperMission"};
    const auto page = ui::window(root, "HomeMines", {.onClose = [this] { closeBtnTapped(); }});
    const ui::Box stocks = page.grid(3, 8);
    const auto list = page.scrollList("mines").into(scrollRect);
    for (std::size_t index = 0; index < mineTypes.size(); ++index) {
        const ui::Box stock = stocks.column(0).on(Surface::Pill);
        numTexts.at(index) = stock.amount("stock", resourceIcon(mineTypes.at(index)), Style::Caption);
        speedTexts.at(index) = stock.text("speed", Style::Small).fontSize(20).color(ui::colors::brightGood);
        missions.at(index) = list.box().add<HLDispatchMission>(cardNames.at(index), *this, mineTypes.at(index));
    }
    page.text("offline", Style::Note).says(T("MinesOffline", SDDataManager::getMaxOfflineBonusHours()));
    exchangeBtn = page.button("exchangeBtn", "MinesExchange", Tone::Gold, [this] { exchangeBtnTapped(); })
                      .icon("Icons/material")
                      .minWidth(320)
                      .hug();
    redDotExchangeController = exchangeBtn->add<HLRedDotExchange>();
}

void HLDispatchPanel::initDispatchPanel() {
    checkTut();
    // Offline output is credited before the stocks are drawn, so that the first figures already
    // include it.
    updateMaterialNum();
    redDotExchangeController->CheckRedDot();
    refreshMaterialNum();
    // The cards read their levels here; until then `currentLevel` is 0, and `refreshMaterialSpeed`
    // would show "0/s" for each mine.
    for (const Ref<HLDispatchMission>& mission : missions) mission->initDispatchMissionPanel();
    refreshMaterialSpeed();
}

void HLDispatchPanel::updateMaterialNum() {
    SDDataManager::creditOfflineOutput();
}

void HLDispatchPanel::refreshMaterialNum() {
    for (std::size_t index = 0; index < mineTypes.size(); ++index) {
        numTexts.at(index)->setText(resourceStockText(mineTypes.at(index)));
    }
}

void HLDispatchPanel::refreshMaterialSpeed() {
    for (std::size_t index = 0; index < missions.size(); ++index) {
        speedTexts.at(index)->setText(cat(HLDispatchMission::getAddSpeed(missions.at(index)->currentLevel), "/s"));
    }
}

void HLDispatchPanel::checkTut() {
    if (settings().tut_jobs != 0) return;
    // Marked before the tutorial starts, so later calls return early and it is started once.
    settings().tut_jobs = 1;
    startTutorial(&SLTutsManager::tut_jobs);
}

void HLDispatchPanel::resetScollViewPosition() {
    gameManager().resetScollViewPosition(*scrollRect);
}

void HLDispatchPanel::exchangeBtnTapped() {
    redDotExchangeController->hideRedDot();
    exchangePanel->show();
    // Each opening begins with single trades on the first tab, whatever was chosen last time. Both
    // values must be set before `initDispatchExchange`, which draws the ratio, the prices and the
    // list from them.
    exchangePanel->ratio = 1;
    exchangePanel->currentTypeIndex = 0;
    exchangePanel->initDispatchExchange();
}

}  // namespace game
