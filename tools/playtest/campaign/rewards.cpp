/*
 * Collects what the game owes the player, from kingdom levels to first-clear prizes, by tapping
 * through its panels. An errand first asks the rules, the records or a panel whether something is
 * due, and makes no tap if nothing is. The loops over main targets, quests, petitions and
 * achievements ask again after each claim, so it is the game's own state that ends them.
 */
#include "home/rules/kingdom.h"
#include "home/rules/progress.h"
#include "knights/rules/roster.h"
#include "playtest/campaign/errands.h"
#include "playtest/campaign/judgement.h"
#include "quests/rules/council.h"
#include "quests/rules/daily_rewards.h"
#include "quests/rules/quest_records.h"
#include "quests/rules/reward_tables.h"
#include "quests/views/achievements/achievement_panel.h"
#include "quests/views/achievements/single_achieve.h"
#include "quests/views/badges/badges.h"
#include "quests/views/targets/main_target.h"
#include "quests/views/targets/single_target.h"
#include "quests/views/targets/target_panel.h"

namespace playtest::campaign {
namespace {

using namespace game;
using namespace SDDataManager;

bool isAnyQuestDone() {
    return std::ranges::any_of(getTargets().items(), [](const auto& quest) {
        return isQuestDone(quest->id, quest->NPCID, QuestReader::List);
    });
}

/// A councillor whose petition asks for what the player does anyway.
std::optional<int> routineOffer() {
    constexpr std::array<std::string_view, 8> routine{"enemyAll",    "hire",     "trainKnight", "armorAll",
                                                      "handheldAll", "stoneAll", "castleLv",    "passLv"};
    for (int slot = 0; slot < council::NPC_INUSE_COUNT; ++slot) {
        // acceptPetitions relies on an accepted slot leaving this state; otherwise its loop would
        // tap the same councillor again.
        if (getNpcState(slot) != SDConstants::NPCState::MissionCanDispatch) continue;
        const Mission mission = Mission::parse(questRow(getNpcs()[slot]->targetId)["mission"]);
        if (std::ranges::find(routine, mission.kind) != routine.end()) return slot;
    }
    return std::nullopt;
}

bool isClaimable(const HLSingleAchieve& row) {
    return row.isAchieveFinished && !row.isAchieveReceived;
}

void claimOnTab(Hands& hands, const std::string& tab, const std::string& button) {
    // Starts from home because it ends with the panel still open, and claimDailyRewards may call
    // it several times in a row.
    hands.goHome();
    hands.tap("signUpBtn");
    hands.tap(tab);
    hands.tap(button);
}

}  // namespace

void levelKingdom(Hands& hands) {
    if (kingdom::pendingLevels() == 0) return;
    hands.tap("kingdomBtn");
    hands.tap("upgradeKindomLvBtn");
}

void claimMainTargets(Hands& hands) {
    // The bar is looked up anew each round, since a claim may hide or replace it and the old
    // pointer could be stale.
    for (const auto* bar = shownPanel<HLMainTarget>(); bar && bar->isMissionDone; bar = shownPanel<HLMainTarget>()) {
        hands.tap("mainTargetBtn");
        hands.tap("MainTargetDetail/stateBtn");
        hands.goHome();
    }
}

void claimQuests(Hands& hands) {
    while (isAnyQuestDone()) {
        hands.tap("topBar/targetBtn");
        // The records decide whether to go on, and the row's own flag decides which one to tap.
        // One quest is claimed per round.
        hands.tapCell<HLSingleTarget>(
            panel<HLTargetPanel>().node(), [](const auto& row) { return row.isMissionDone; }, "stateBtn");
        hands.tap("confirmButton");
        hands.goHome();
    }
}

void acceptPetitions(Hands& hands) {
    constexpr int mostRefreshes = 3;
    // With such a main target open and no quest in hand, the trip is worth making even without a
    // routine offer, because a refresh may bring one.
    const auto needsQuest = [] { return targetAsksFor("coucilTarget") && getTargets().empty(); };
    if (!checkIfPlayerFinishGuideTarget() || (!routineOffer() && !needsQuest())) return;
    hands.tap("leagueBtn");
    hands.tap("HLLeague/congressBtn");
    // Stops at the first routine offer. If three refreshes bring none, the loop below accepts
    // nothing.
    for (int refreshes = 0; refreshes < mostRefreshes && needsQuest() && !routineOffer(); ++refreshes) {
        hands.tap("HLCongressPanel/refreshBtn");
    }
    while (const std::optional<int> slot = routineOffer()) {
        hands.tap(cat("HLCongressPanel/npc", *slot));
        hands.tap("confirmButton");
    }
}

void claimAchievements(Hands& hands) {
    const auto* badge = findPanel<HLRedDotAchievement>();
    if (!badge || !badge->isShowRedDot) return;
    hands.tap("topBar/achieveBtn");
    // This reference serves all the claims, so nothing in the loop may close the panel.
    const Node& list = panel<HLAchievementPanel>().node();
    while (std::ranges::any_of(list.getAllInChildren<HLSingleAchieve>(), [](auto* row) { return isClaimable(*row); })) {
        hands.tapCell<HLSingleAchieve>(list, isClaimable, "claimBtn");
    }
}

void claimDailyRewards(Hands& hands) {
    // Asked once for both tabs, so the second claim does not depend on what the first one changes.
    if (rewards::checkSignUp7Item()) {
        claimOnTab(hands, "sevenDaysTab", "HLSignUpPanel/claimBtn");
        claimOnTab(hands, "noviceTab", "HLSignUpPanel/claimBtn");
    }
    if (rewards::checkDailyGem()) claimOnTab(hands, "gemsTab", "HLSignUpPanel/claimBtn");
    for (int tier = 0; tier < std::ssize(onlineTiers); ++tier) {
        if (rewards::isOnlineTierDue(tier)) claimOnTab(hands, "onlineTab", cat("online", tier, "/rewardBtn"));
    }
}

void claimFirstClears(Hands& hands) {
    for (int index = 0; index < std::ssize(firstClears); ++index) {
        const auto& [floor, prize] = firstClears.at(index);
        // The reward record is indexed as firstClears is, so the two must keep the same order; 1
        // marks a prize already taken.
        if (GetNewBestLevel() < floor || player().firstTimePassLvReward[index] == 1) continue;
        // A knight that cannot be hired now is passed over without a claim, so a later call can
        // still fetch it.
        if (prize.type == SDConstants::SignUpType::Knight && !checkIfCanHireKnight()) continue;
        hands.tap("activityBtn");
        hands.tap("passLvRewardBtn");
        hands.tap(cat("passLv", index));
        hands.goHome();
    }
}

}  // namespace playtest::campaign
