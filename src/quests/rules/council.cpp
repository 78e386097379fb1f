/*
 * Picks quests from the "target" table by castle level and best floor and hands them to the
 * members who are idle. A renewal fills the idle slots and stamps the time, from which
 * `renewIfDue` measures the next wait. A slot's state and quest id are set together, and a member
 * who is not idle keeps what it has.
 */
#include "quests/rules/council.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "frame/rules/date_time.h"
#include "frame/rules/device.h"
#include "home/rules/buildings.h"
#include "home/rules/progress.h"
#include "quests/rules/quest_records.h"

namespace game::council {
namespace {

using namespace SDDataManager;
using SDConstants::NPCState;

// The main quests take the `mainMissionNum` ids from `firstMainMissionId` on; council quests start
// right after them.
constexpr int firstCouncilQuestId = firstMainMissionId + SDConstants::mainMissionNum;
/// The table asks for no floor above this one.
constexpr int highestFloor = 500;

// Both ends count as inside.
bool isWithin(int value, const Row& row, std::string_view lowest, std::string_view highest) {
    return value >= row.integer(lowest) && value <= row.integer(highest);
}

// A quest that may not repeat is left out once its own preference, keyed by the quest's id, is no
// longer 0.
bool mayAppear(const Row& row) {
    return row.integer("repeatAppear") != 0 || device().preferences.getInt("noRepeatMissionShowed" + row["id"], 0) == 0;
}

void offer(int slot, int questId) {
    setNpcState(slot, NPCState::MissionCanDispatch);
    setNpcTargetId(slot, questId);
}

}  // namespace

std::vector<Row> getTargetsData() {
    const Table table = ReadFromCSV("target");
    const int castle = getMainCastleLevel();
    // Without the cap, a player whose best floor is 730 would fit no row whose upper limit is 500.
    const int floor = std::min(GetMaxPassLevel(), highestFloor);
    std::vector<Row> candidates;
    for (const Row& row : table) {
        if (row.integer("id") >= firstCouncilQuestId && isWithin(castle, row, "castleLevelMin", "castleLevelMax") &&
            isWithin(floor, row, "requireMinCondition", "requireMaxCondition") && mayAppear(row)) {
            candidates.push_back(row);
        }
    }
    // When nothing suits, one row is drawn by position, ignoring castle, floor and repeats. This
    // relies on the table listing its guide and main quests before the council's.
    if (candidates.empty()) {
        constexpr int firstCouncilRow = SDConstants::trainMissionNum + SDConstants::mainMissionNum;
        candidates.push_back(table[world().random().range(firstCouncilRow, table.size())]);
    }
    return candidates;
}

// The slot is part of each seed, so members served in the same second draw from different seeds.
// They share one list, though, and nothing stops two from offering the same quest.
void refreshNpcs() {
    const std::vector<Row> candidates = getTargetsData();
    for (int slot = 0; slot < NPC_INUSE_COUNT; ++slot) {
        if (getNpcState(slot) != NPCState::Idle) continue;
        // The product wraps from the middle of February on.
        world().random().seed(slot + 10 * getInteger(DateTime::now().format("MMddHHmmss")));
        const Row& row = candidates.at(world().random().range(0, static_cast<int>(candidates.size())));
        offer(slot, row.integer("id"));
    }
}

void renew() {
    refreshNpcs();
    settings().missionRefreshTime = nowText();
}

void renewIfDue() {
    const TimeSpan waited = DateTime::now() - DateTime::parseMoment(settings().missionRefreshTime);
    if (waited.totalSeconds() >= SDConstants::missionRefreshDuration) renew();
}

// Needs the first slot idle, so a refresh that runs earlier takes the place of this offer.
void checkMainMission() {
    const int next = settings().mainMissionProgress;
    if (GetDimension() == 0 && next < firstCouncilQuestId && getNpcState(0) == NPCState::Idle) offer(0, next);
}

}  // namespace game::council
