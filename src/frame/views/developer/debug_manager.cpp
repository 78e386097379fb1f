/*
 * Gives the player currencies, resources and progress on demand, and can wipe the saved data.
 * `build` lays out the window and ties each button to a static handler, which needs nothing from
 * the panel and changes the shared player data directly. The two mining buttons share one helper
 * that turns a span of time into materials.
 */
#include "frame/views/developer/debug_manager.h"

#include "data/rules/player_time.h"
#include "data/rules/store/save_files.h"
#include "frame/rules/device.h"
#include "frame/rules/notification_center.h"
#include "frame/views/popouts/popout_controller.h"
#include "home/rules/currencies.h"
#include "home/rules/mines.h"
#include "home/rules/progress.h"
#include "store/rules/ads_tickets.h"

namespace game {
namespace {

using namespace SDDataManager;

constexpr int million = 1'000'000;

// Credits what the mines yield in the given seconds: a wood speed of 3 over 60 seconds adds 180
// wood. The products are computed in int, so for a whole hour a speed must not exceed 596,523.
void skipMiningTime(int seconds) {
    ChangePlayerOnlineTime(seconds);
    const int wood = getWoodMineSpeed() * seconds;
    const int stone = getStoneMineSpeed() * seconds;
    const int copper = getCopperMineSpeed() * seconds;
    // With no yield at all there is no popout, but the online time has already been changed by
    // then.
    if (wood == 0 && stone == 0 && copper == 0) return;
    SLPopoutController::CreateMaterialRewardsPopoutAlert(Number(wood).ToString(), Number(stone).ToString(),
                                                         Number(copper).ToString(), {.title = T("YouGetRewards")});
    changeWoodNum(wood);
    changeStoneNum(stone);
    changeCopperNum(copper);
}

}  // namespace

void HLDebugManager::addCoin10() {
    AddCoin(million);
}

void HLDebugManager::addCoin100() {
    AddCoin(Number("1000000000"));
}

void HLDebugManager::addCoin1000() {
    // A trillion does not fit a 32-bit int, so the amount goes in as text.
    AddCoin(Number("1000000000000"));
}

void HLDebugManager::addCoin1000000() {
    AddCoin(Number("1000000000000000"));
}

void HLDebugManager::addTicket100() {
    changeAdsTicketsNum(100);
}

void HLDebugManager::addGem10() {
    ChangeGem(10'000);
}

void HLDebugManager::addDimension() {
    SetDimension(GetDimension() + 1);
}

void HLDebugManager::addElfStone() {
    addElfStoneNum(million);
}

void HLDebugManager::addCrystal() {
    addCrystalNum(million);
}

void HLDebugManager::add1minDispatchResource() {
    skipMiningTime(60);
}

void HLDebugManager::add1hourDispatchResource() {
    skipMiningTime(3600);
}

void HLDebugManager::clearDataBtnTapped() {
    device().preferences.deleteAll();
    resetPlayerOnlineTime();
    QVRDataManager::ClearSaved();
    // Or the next autosave would store what is left of the old records.
    SetupDatas();
    // Posted last, once the data has been set up again, so that an observer reading the amounts
    // does not get them halfway through the wipe.
    for (const std::string_view change : {notifications::CoinsNumberChanged, notifications::GemsNumberChanged}) {
        NotificationCenter::DefaultCenter().PostNotification(nullptr, change);
    }
}

void HLDebugManager::build(Node& root) {
    const auto page = ui::window(root, "SettingsDeveloper", {.onClose = [this] { hide(); }});
    const ui::Box grid = page.grid(2);
    // `amount` is only the label on the button. What is granted is decided in the handler, so a
    // change to one needs the same change to the other.
    const auto grant = [&](std::string name, Sprite icon, std::string amount, Action action) {
        grid.button(std::move(name), "", Tone::Info, std::move(action)).priced(icon, std::move(amount));
    };
    grant("addCoin10", "Icons/gold", "+1M", addCoin10);
    grant("addCoin100", "Icons/gold", "+1B", addCoin100);
    grant("addCoin1000", "Icons/gold", "+1T", addCoin1000);
    grant("addCoin1000000", "Icons/gold", "+1AA", addCoin1000000);
    grant("addTicket100", "Icons/ticket", "+100", addTicket100);
    grant("addGem10", "Icons/gem", "+10K", addGem10);
    grant("addElfStone", "Icons/elfStone", "+1M", addElfStone);
    grant("addCrystal", "Icons/crystal", "+1M", addCrystal);
    grid.button("add1minDispatchResource", "DebugMinute", Tone::Go, add1minDispatchResource);
    grid.button("add1hourDispatchResource", "DebugHour", Tone::Go, add1hourDispatchResource);
    grid.button("addDimension", "DebugGeneration", Tone::Magic, addDimension);
    grid.button("clearDataBtn", "DebugWipe", Tone::Danger, clearDataBtnTapped);
}

}  // namespace game
