/*
 * Lists the rides in their use form under a line with the player's current block of floors and
 * best level. initRidePanel redraws all of it from the saved data, and a ride calls it again after
 * each use.
 */
#include "home/views/reborn_store/ride_panel.h"

#include "battle/rules/run.h"
#include "home/rules/progress.h"
#include "home/views/reborn_store/single_ride.h"
#include "online/rules/time_manager.h"

namespace game {

void HLRidePanel::build(Node& root) {
    const auto page = ui::window(root, "RidesTitle", {.onClose = [this] { closeBtnTapped(); }});
    const ui::Box floors = page.row().centred().on(Surface::Strip);
    floors.icon("Icons/floor", 56);
    levelText = floors.text("floors").left();
    const ui::Box list = page.column(10).on(Surface::Well);
    for (int index = 0; index < HLSingleRide::rideCount; ++index) {
        rideItems.push_back(
            list.add<HLSingleRide>(cat("ride", index), static_cast<RideType>(index), HLSingleRide::Form::Use));
    }
    page.label("RidesHint", Style::Note);
}

void HLRidePanel::initRidePanel() {
    HLTimeManager::Instance().checkRealNetTime(false);
    for (const Ref<HLSingleRide>& ride : rideItems) ride->initRideUse();
    // Integer division goes back to the start of a block: with blocks of 10 floors, 37 passed
    // gives 31-40, and 40 passed already gives 41-50.
    const int below = SDDataManager::GetMaxPassLevel() / battle::floorsPerBlock * battle::floorsPerBlock;
    levelText->setText(cat(T("C7PassLv1"), "：", below + 1, '-', below + battle::floorsPerBlock, '\n', T("C7PassLv2"),
                           SDDataManager::GetNewBestLevel()));
}

}  // namespace game
