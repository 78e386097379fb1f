/*
 * Rolls the board's candidates once per half-hour slot of the clock. The stored
 * `employersRefreshTime` names the slot of the last roll: opening the board compares it with the
 * current slot, and `update()` watches the minute from then on. Both ways end in
 * `refreshKnights()`, which stores the slot before it rolls, because the minute of the next roll
 * is derived from that mark.
 */
#include "hiring/views/hire/hire_half_hour.h"

#include "data/rules/data_manager.h"
#include "frame/rules/date_time.h"
#include "frame/rules/helper.h"
#include "hiring/rules/board_rolls.h"
#include "home/rules/buildings.h"
#include "home/rules/currencies.h"
#include "home/views/guild/league.h"
#include "store/views/rewards.h"

namespace game {
namespace {

constexpr int rerollGems = 10;
constexpr int halfHour = 30;

/// The half hour that is running, as it is stored: the hour, and "00" or "30".
std::string currentMark() {
    // At 14:42 the mark ends in "1430", at 14:05 in "1400".
    const DateTime now = DateTime::now();
    return now.format("yyyyMMddHH") + (now.minute() < halfHour ? "00" : "30");
}

}  // namespace

void HLHireHalfHour::build(Node& root) {
    const auto foot = buildBoard(root).row();
    cdTimeText = foot.amount("countdown", "Icons/clock").grow();
    foot.button("gemRefreshBtn", "RerollBoard", Tone::Info, [this] { refreshByGemBtnTapped(); })
        .priced("Icons/gem", cat(rerollGems))
        .width(280);
}

void HLHireHalfHour::initHirePanel() {
    beginHiring();
    showEmployers();
    nextRefreshTime = getNextRefreshTime();
    updateEmployersState();
    initMainCastleText();
}

void HLHireHalfHour::initMainCastleText() {
    mainCastleText->setText(T("KnightsLvHintText", SDDataManager::getMainCastleLevel()));
}

void HLHireHalfHour::showEmployers() {
    const std::string stored = settings().employersRefreshTime;
    // A clock that was turned back within the hour rolls nothing.
    const bool ahead = stored == DateTime::now().format("yyyyMMddHH") + "30";
    if (stored != currentMark() && !ahead) refreshKnights();
}

int HLHireHalfHour::getNextRefreshTime() {
    return settings().employersRefreshTime.get().ends_with("00") ? halfHour : 0;
}

void HLHireHalfHour::saveCurrentRefreshTime() {
    settings().employersRefreshTime = currentMark();
}

void HLHireHalfHour::refreshEmployers() {
    hiring::rollHalfHourBoard(hireKnightLvProb);
    nextRefreshTime = getNextRefreshTime();
    showNewCandidates();
}

void HLHireHalfHour::refreshKnights() {
    // The mark goes first, since `refreshEmployers()` derives `nextRefreshTime` from it. In the
    // other order the passed minute would stay set and the next update would roll again.
    saveCurrentRefreshTime();
    refreshEmployers();
}

void HLHireHalfHour::refreshByGemBtnTapped() {
    if (!requireGemsOrOfferStore(rerollGems)) return;
    refreshKnights();
    // Paid last, because paying gems saves the game and the new board has to be in that save.
    SDDataManager::ChangeGem(-rerollGems);
}

std::string HLHireHalfHour::getTimeDiff() {
    const DateTime now = DateTime::now();
    if (now.minute() == nextRefreshTime) refreshKnights();
    // A next roll at minute 0 belongs to the next hour, so it counts as minute 60. At 14:42:15
    // that leaves (60 - 42) * 60 - 15 = 1065 seconds, shown as 17:45.
    const int left = ((nextRefreshTime == 0 ? 60 : nextRefreshTime) - now.minute()) * 60 - now.second();
    return cat(ROHelper::twoDigits(left / 60), ":", ROHelper::twoDigits(left % 60));
}

void HLHireHalfHour::update() {
    cdTimeText->setText(getTimeDiff());
}

void HLHireHalfHour::closeBtnTapped() {
    EmployerBoard::closeBtnTapped();
    if (leaguePanel) leaguePanel->showEmployers();
}

}  // namespace game
