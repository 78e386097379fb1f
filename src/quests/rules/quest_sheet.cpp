/*
 * Turns a quest's table row into what a view shows and a claim pays, and moves quests on and off
 * the accepted list. readQuest fills the sheet, and the progress, reward and claim methods then
 * work from those stored values, so it has to run before them. Progress comes from one of two
 * sources: missions of type "items" are measured from the player's present state, while the others
 * use the count kept in the quest's record. Claiming frees the slot, counts the completion, takes
 * the items and pays last.
 */
#include "quests/rules/quest_sheet.h"

#include <algorithm>

#include "frame/rules/localization.h"
#include "home/rules/buildings.h"
#include "home/rules/currencies.h"
#include "home/rules/mines.h"
#include "home/rules/progress.h"
#include "inventory/rules/item_stacks.h"
#include "inventory/rules/item_stats.h"
#include "knights/rules/fight_force.h"
#include "knights/rules/levels.h"
#include "knights/rules/roster.h"
#include "quests/rules/achievements.h"
#include "quests/rules/quest_records.h"

namespace game {
namespace {

using namespace SDDataManager;

constexpr std::string_view liveType = "items";

// The early returns build up the kinds each reader knows, so the order of the blocks matters. For
// "passLv", Stock stops at the first return and gets 0, while Council goes on and gets the highest
// floor. A kind added further down is hidden from the readers that return above it.
int liveProgress(const Mission& mission, QuestReader reader) {
    const std::string& kind = mission.kind;
    if (kind == "material") return getMaterialNum(mission.id);
    if (kind == "potion") return getPotionNum(mission.id);
    if (reader == QuestReader::Stock) return 0;

    if (kind == "castleLv") return getMainCastleLevel();
    if (kind == "passLv") return GetMaxPassLevel();
    if (kind == "upgradeWood") return getWoodMineLv();
    if (reader == QuestReader::Council) return 0;

    if (kind == "unlockJobs" || kind == "unlockForge") return player().kingdomLv >= 1 ? 1 : 0;
    if (kind == "exchangeMaterial") return settings().ExchangeMaterialState;
    if (reader == QuestReader::List) return 0;

    if (kind == "ownKnightPower") return getKnightPowerOverXNum(mission.id);
    if (kind == "ownKnightLevel") return getKnightLevelOverXNum(mission.id);
    if (kind == "ownKnightStarNum") return getKnightStarNumOverXNum(mission.id);
    return 0;
}

// For an "items" row the recorded count is ignored, so progress can also fall again, for instance
// when materials are spent.
int progressOf(const Row& row, QuestReader reader, int counted) {
    return row["type"] == liveType ? liveProgress(Mission::parse(row["mission"]), reader) : counted;
}

template <class Predicate>
int countKnights(Predicate matches) {
    return static_cast<int>(std::ranges::count_if(GetHeroOwned(), matches));
}

}  // namespace

// Splits "enemy,4,20" into kind "enemy", id 4 and need 20. Each call of nextField cuts one field
// and its comma off the front of the text.
Mission Mission::parse(std::string_view text) {
    const auto nextField = [&text] {
        const std::string_view field = text.substr(0, text.find(','));
        // The last field has no comma after it, so the length is capped at what is left; removing
        // one character more than the view holds would be undefined.
        text.remove_prefix(std::min(field.size() + 1, text.size()));
        return field;
    };
    // Initialisers in braces are evaluated from left to right, which is what lets three calls of
    // nextField pick up the fields in order.
    return {.kind = std::string(nextField()), .id = getInteger(nextField()), .need = getInteger(nextField())};
}

void QuestSheet::readQuest(const Row& row, QuestReader reader, int counted) {
    // Columns read through this may be absent from the table, and then count as empty; "type" and
    // "mission" are read directly and must exist.
    const auto cell = [&](std::string_view column) { return row.has(column) ? row[column] : std::string(); };
    targetName = cell("name");
    targetType = row["type"];
    targetMission = Mission::parse(row["mission"]);
    canBeCancel = cell("canBeCancel") == "1";
    isMainMission = cell("isMainMission") == "1";

    const std::string name = getTagetReqName(targetMission.id, targetMission.kind, reader);
    const auto text = [&](std::string_view column) {
        const std::string key = cell(column);
        // An empty or one-character cell means that the quest has no such text, so it isn't looked
        // up as a key.
        return key.size() > 1 ? T(key, name, targetMission.need) : std::string();
    };
    targetDes = text("description");
    targetDialog = text("dialog");
    targetDialogComplete = text("dialog_complete");

    // The gem ratio applies to quests other than the main target, whose gems are paid as the table
    // states them.
    const int gemRatio = reader == QuestReader::MainTarget ? 1 : SDConstants::targetGemRatio;
    targetBonusGoldNum = row.integer("rewardGold") * getDoubleCoinRatio();
    targetBonusGemNum = row.integer("rewardDiamond") * gemRatio;

    targetCurrentNum = progressOf(row, reader, counted);
    targetReqNum = targetMission.need;
    isMissionDone = targetCurrentNum >= targetReqNum;
}

// For "hireMage" this gives the text for "Mage", and for "killBoss" with id 50 it gives "50".
// Kinds without a name or number give an empty string.
std::string QuestSheet::getTagetReqName(int id, std::string_view kind, QuestReader reader) {
    constexpr std::string_view hire = "hire";
    if (kind == "potion") return getPotionNameById(id);
    if (kind == "material") return getMaterialNameById(id);
    if (kind.find(hire) != std::string_view::npos) {
        // What follows is a career in some kinds only; the others' texts have no use for a name.
        const std::string_view career = kind.substr(hire.size());
        return hasText(career) ? T(career) : std::string(career);
    }
    const bool countsKnights = kind == "ownKnightPower" || kind == "ownKnightLevel" || kind == "ownKnightStarNum";
    // The search respects case, so "forgeSword" is numbered but "unlockForge" is not. The knight
    // kinds get a number for the main target alone.
    const bool numbered = kind.find("forge") != std::string_view::npos || kind == "killBoss" ||
                          (countsKnights && reader == QuestReader::MainTarget);
    return numbered ? std::to_string(id) : "";
}

std::string QuestSheet::progressCount() const {
    return cat(std::min(targetCurrentNum, targetReqNum), "/", targetReqNum);
}

std::string QuestSheet::progressText() const {
    return T("Completeness") + progressCount();
}

float QuestSheet::progressFraction() const {
    // A finished quest is cut off at 1, so 7 of 5 still gives 1, while 3 of 5 gives 0.6.
    return isMissionDone ? 1 : static_cast<float>(targetCurrentNum) / static_cast<float>(std::max(targetReqNum, 1));
}

void QuestSheet::payReward() const {
    AddCoin(targetBonusGoldNum);
    ChangeGem(targetBonusGemNum);
}

// Only materials and potions are used up. Other live kinds, such as "castleLv", measure something
// the player keeps.
void QuestSheet::checkIfConsumeItem() const {
    if (targetType != liveType) return;
    if (targetMission.kind == "material") consumeMaterial(getTagetReqId(), getTagetReqNum());
    if (targetMission.kind == "potion") consumePotion(getTagetReqId(), getTagetReqNum());
}

void QuestSheet::claimQuest(int npcId) const {
    // Paying gems saves the game, so it comes last: no save may hold both the reward and the quest.
    dropQuest(npcId);
    // The claimed quest has already left the list here, so a quest that asks for completed quests
    // doesn't count its own completion.
    addTargetCoucilTargetCompleteNum();
    addAchievementDataByType("finishTarget", 1);
    checkIfConsumeItem();
    payReward();
}

Row questRow(int id) {
    return ReadFromCSV("target").findById(id);
}

// Takes the recorded count from the slot, so for a quest of a counted type npcId must be the slot
// that holds this id. An id without a row is never done.
bool isQuestDone(int id, int npcId, QuestReader reader) {
    const Row row = questRow(id);
    return row && progressOf(row, reader, getTargetProgressNum(npcId)) >= Mission::parse(row["mission"]).need;
}

void acceptQuest(int npcId, int id) {
    const Row row = questRow(id);
    if (!row || !checkIfNpcCanDispatchTarget(npcId)) return;
    const Mission mission = Mission::parse(row["mission"]);
    // The names cross over: the mission's kind goes into the record's targetType, and the row's
    // "type" into its missionType, whereas QuestSheet::targetType holds the "type". A row of type
    // "forgeWeapon" with mission "forgeSword,2,3" is thus stored as addTargetForgeWeaponNum
    // expects it. The need of 3 isn't stored, but read from the table again.
    addToTargetList(id, mission.kind, mission.id, row["type"], npcId);
}

void dropQuest(int npcId) {
    setNpcState(npcId, SDConstants::NPCState::Idle);
    removeTargetFromTargetList(npcId);
}

// This and the two counts below go through the owned knights on each call, so the result drops
// when a knight leaves the roster.
int getKnightPowerOverXNum(int x) {
    return countKnights([x](const Knight& knight) { return getFightForceByHashcode(knight->hashCode) >= Number(x); });
}

int getKnightLevelOverXNum(int x) {
    return countKnights([x](const Knight& knight) { return getLevelByExp(knight->n_exp.number()) >= x; });
}

int getKnightStarNumOverXNum(int x) {
    return countKnights([x](const Knight& knight) { return starsOf(*knight) >= x; });
}

}  // namespace game
