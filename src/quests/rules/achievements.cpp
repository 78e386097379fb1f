/*
 * Finds a lifetime counter by the name of its field, and compares it with the goals in the
 * "achievement" table to tell whether a reward waits. Castle level and best floor have no counter
 * here: they are asked for at each reading, so adding to them does nothing.
 */
#include "quests/rules/achievements.h"

#include <algorithm>
#include <limits>

#include "home/rules/buildings.h"
#include "home/rules/progress.h"

namespace game::SDDataManager {
namespace {

// Null for a name not in this list. A new counter must be added here, or it reads as 0 and
// additions to it are dropped.
IntField* findCounter(std::string_view kind) {
    QVRAchievementDataData& d = getAchievementData();
    for (IntField* counter :
         {&d.login, &d.killEnemy, &d.killBoss, &d.forgeEquip, &d.forgePotion, &d.usePotion, &d.ownKnight,
          &d.ownKnightFightForce, &d.ownEquip, &d.finishTarget, &d.earnGold, &d.earnGem}) {
        if (kind == counter->name) return counter;
    }
    return nullptr;
}

}  // namespace

RecordListField<QVRAchievementData>& getAchievements() {
    return player().achievements;
}

void setAchievementReceived(int id) {
    const auto achievement = getAchievements().find([id](const auto& each) { return each->id == id; });
    if (!achievement) return;
    achievement->isRewardReceived = true;
    player().Set_achievements();
}

QVRAchievementDataData& getAchievementData() {
    return *player().achievementDatas;
}

int getAchievementDataByType(std::string_view kind) {
    if (kind == "castleLv") return getMainCastleLevel();
    if (kind == "passLv") return GetMaxPassLevel();
    const IntField* counter = findCounter(kind);
    return counter ? counter->get() : 0;
}

void addAchievementDataByType(std::string_view kind, int n) {
    IntField* counter = findCounter(kind);
    if (!counter) return;
    // Gold that would not fit is dropped whole, not capped: at 2147483000 there is room for 647,
    // so adding 1000 leaves the counter as it was.
    if (kind == "ownKnightFightForce") {
        *counter = std::max(counter->get(), n);
    } else if (kind != "earnGold" || n <= std::numeric_limits<int>::max() - *counter) {
        *counter += n;
    }
}

bool isAchievementDue() {
    const Table table = ReadFromCSV("achievement");
    return std::ranges::any_of(getAchievements(), [&](const auto& achievement) {
        // A claimed achievement gets an empty row, which fails the test below before any column is
        // read.
        const Row row = achievement->isRewardReceived ? Row() : table.findById(achievement->id);
        return row && getAchievementDataByType(row["achieveType"]) >= row.integer("achieveNum");
    });
}

}  // namespace game::SDDataManager
