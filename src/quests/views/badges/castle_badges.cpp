/*
 * Decides when the badges of the castle's buildings light up, from stocks, stored refresh times
 * and the state of the jobs. Each check recomputes its rule and hands the answer to `setShown`.
 * Two of them also change something: the decoration badge flips a setting, and the jobs badge sets
 * up its panel.
 */
#include <algorithm>

#include "frame/rules/date_time.h"
#include "home/rules/buildings.h"
#include "home/rules/mines.h"
#include "home/views/jobs/jobs_panel.h"
#include "inventory/rules/bag_capacity.h"
#include "inventory/rules/item_stacks.h"
#include "quests/views/badges/badges.h"

namespace game {
namespace {

using namespace SDDataManager;

bool isFull(const HLSingleJob& job) {
    return job.goldCurrNum >= job.goldMaxNum;
}

}  // namespace

void HLRedDotAltar::CheckRedDot() {
    struct StarUpCost {
        int materialId;
        int count;
    };
    constexpr std::array<StarUpCost, 4> costs{{{10021, 20}, {10022, 80}, {10023, 150}, {10024, 300}}};
    // One affordable cost is enough: 19 of material 10021 with 80 of 10022 lights the badge
    // through the second entry.
    setShown(std::ranges::any_of(costs, [](StarUpCost cost) { return getMaterialNum(cost.materialId) >= cost.count; }));
}

void HLRedDotDeco::CheckRedDot() {
    if (getMainCastleLevel() >= maxCastleLevel) return hideRedDot();
    setShown(settings().showDecoReddot == 0);
    // Stores the opposite for the next check: 0 shows the badge and leaves 1, and 1 hides it and
    // leaves 0.
    settings().showDecoReddot = isShowRedDot ? 1 : 0;
}

void HLRedDotExchange::CheckRedDot() {
    constexpr int enoughWood = 10;
    constexpr int enoughStone = 50;
    constexpr int enoughCopper = 500;
    setShown(getWoodNum() >= enoughWood || getStoneNum() >= enoughStone || getCopperNum() >= enoughCopper);
}

void HLRedDotHire::CheckRedDot() {
    const TimeSpan waited = DateTime::now() - DateTime::parseMoment(settings().employersRefreshTime);
    setShown(waited.totalSeconds() >= SDConstants::knightsRefreshSeconds);
}

void HLRedDotJobs::CheckRedDot() {
    // Comes first because the test below reads the panel's jobs.
    jobsPanel->initJobsPanel();
    setShown(std::ranges::any_of(jobsPanel->jobs, [](const Ref<HLSingleJob>& job) { return isFull(*job); }));
}

void HLRedDotSingleJob::CheckRedDot() {
    // The job that is found is kept, so the search runs once. The badge must sit below an
    // `HLSingleJob`, since the result is used without a test.
    if (!job) job = node().getInParents<HLSingleJob>();
    setShown(isFull(*job));
}

void HLReddotShare::CheckRedDot() {
    constexpr int percent = 20;
    setShown(world().random().range(0, 100) < percent);
}

void HLRedDotStore::CheckRedDot() {
    // Room for one of the three kinds is enough for the badge to show.
    const bool bagsAreFull =
        bagLacksRoom(EquipType::Armor) && bagLacksRoom(EquipType::Handheld) && bagLacksRoom(EquipType::Stone);
    setShown(!bagsAreFull && settings().randomGoodsRefreshTime != todayText());
}

}  // namespace game
