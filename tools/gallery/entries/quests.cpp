/*
 * Describes the pictures of the quests, the council, the sign-up tabs and the activities, all
 * taken in the home scene. Three prepare functions build on one another: a kingdom with rewards to
 * claim, then council petitions, then the guide quests. They run before the scene is loaded, and a
 * tap script then walks to the screen in question.
 */
#include "data/rules/player_time.h"
#include "frame/rules/game_manager.h"
#include "gallery/entry.h"
#include "quests/rules/achievements.h"
#include "quests/rules/council.h"
#include "quests/rules/quest_records.h"
#include "quests/rules/quest_sheet.h"

namespace gallery {
namespace {

using namespace game;

/// A few days into the game, with something to claim everywhere.
void busyKingdom(Driver& game) {
    // The script comes first, so that the assignments below have the last word over whatever it
    // sets.
    game.play("include steps/settled-home.play\n knight 0 2");
    player().newBestLevel = player().maxPassLevel = 240;
    player().gem = 640;
    player().mainTargetID = 5;
    player().firstTimePassLvReward[0] = player().firstTimePassLvReward[1] = 1;
    settings().show7Days0524 = true;
    settings().allSignUpTimes = settings().signUpTimes = 3;
    settings().SignUpDone = 0;
    // Dates are worked out from today, so the records look the same on whatever day the picture is
    // taken.
    settings().lastLoginTime = todayText();
    settings().firstDaySignUpTime = DateTime::now().addDays(-3).dayText();
    settings().lastRefreshTimeOnline = todayText();
    settings().onlineTimeToday = 1325;
    settings().onlineGotState[0] = 1;
    SDDataManager::addAchievementDataByType("killEnemy", 64);
}

/// One petition is on offer, one under way and one done.
void busyCouncil(Driver& game) {
    busyKingdom(game);
    int slot = 0;
    // Takes the first two suitable rows for slots 0 and 1 and passes over the rest. Missions that
    // need less than 2 are left out, because half of 1 would round down to no progress.
    for (const Row& row : council::getTargetsData()) {
        if (row["type"] == "items" || Mission::parse(row["mission"]).need < 2 || slot == 2) continue;
        SDDataManager::setNpcTargetId(slot, row.integer("id"));
        SDDataManager::setNpcState(slot, SDConstants::NPCState::MissionDispatched);
        acceptQuest(slot, row.integer("id"));
        // Slot 0 gets the full count and slot 1 half of it: with a need of 10 in both, that is 10
        // and 5. This must follow acceptQuest, since it writes into the record of the accepted
        // quest.
        SDDataManager::getTarget(slot)->targetNum = Mission::parse(row["mission"]).need / (slot + 1);
        ++slot;
    }
}

void everyQuest(Driver& game) {
    busyCouncil(game);
    // Guide quests start at slot 3, clear of the council's slots: guide 0 puts quest 11001 in slot
    // 3, guide 1 puts 11002 in slot 4.
    for (int guide = 0; guide < SDConstants::trainMissionNum; ++guide) acceptQuest(3 + guide, 11001 + guide);
}

// The script is kept as a bare pointer, so callers must pass a literal or other text that outlives
// the recipe.
Entry atHome(const char* name, const char* script, void (*prepare)(Driver&) = busyKingdom) {
    return {cat("quests/", name),
            {.prepare = prepare, .scene = "HomeScene", .open = [script](Driver& game) { game.play(script); }}};
}

const Entry entries[] = {
    atHome("bar", "wait 1", everyQuest),
    atHome("main-target", "tap mainTargetBtn"),
    atHome("council", "tap leagueBtn\n tap congressBtn", busyCouncil),
    atHome("list", "tap topBar/targetBtn", everyQuest),
    atHome("list-empty", "tap topBar/targetBtn"),
    atHome("achievements", "tap topBar/achieveBtn"),
    atHome("seven-days", "tap signUpBtn"),
    atHome("novice-week", "tap signUpBtn\n tap noviceTab"),
    atHome("fund", "tap signUpBtn\n tap fundTab"),
    atHome("daily-gems", "tap signUpBtn\n tap gemsTab"),
    atHome("online", "tap signUpBtn\n tap onlineTab"),
    atHome("activities", "tap activityBtn"),
    atHome("first-clears", "tap activityBtn\n tap passLvRewardBtn"),
    atHome("knight", "tap activityBtn\n tap passLvRewardBtn\n tap passLv3\n wait 2"),
    atHome("wheel", "tap luckBtn"),
    atHome("mana-gift", "tap manaBtn"),
    atHome("weekly-knight", "tap topBar/storeBtn\n drag weeklyReward/title 0 400",
           [](Driver& game) {
               busyKingdom(game);
               gameManager().IsHideGem = false;
               SDDataManager::SetSubscibeState(true);
               SDDataManager::saveSubscribeBuyTime();
           }),
};

}  // namespace
}  // namespace gallery
