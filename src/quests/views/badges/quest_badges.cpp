/*
 * Lights the badges for quests, the council, the guild hall and achievements. The quest badges
 * share one walk over the accepted quests, and each passes its own `checkTargetDone`, as they
 * differ in which quests count and how they are read. The council and guild hall checks set the
 * council panel up before they look at the councillors' states.
 */
#include <algorithm>

#include "quests/rules/achievements.h"
#include "quests/rules/council.h"
#include "quests/rules/quest_records.h"
#include "quests/rules/quest_sheet.h"
#include "quests/views/badges/badges.h"
#include "quests/views/council/congress_panel.h"

namespace game {
namespace {

using namespace SDDataManager;

using DoneTest = bool (*)(int id, int npcId);

bool isAnyQuestDone(DoneTest isDone) {
    return std::ranges::any_of(getTargets(), [&](const auto& quest) { return isDone(quest->id, quest->NPCID); });
}

bool councilWantsAttention(DoneTest isDone) {
    // Stays quiet until the decoration tutorial and the guide quest are both finished.
    if (settings().tut_deco != 1 || !checkIfPlayerFinishGuideTarget()) return false;
    for (int slot = 0; slot < council::NPC_INUSE_COUNT; ++slot) {
        if (getNpcState(slot) == SDConstants::NPCState::MissionCanDispatch) return true;
    }
    return isAnyQuestDone(isDone);
}

}  // namespace

void HLChildReddot::CheckRedDot() {
    setShown(parentReddot && parentReddot->isShowRedDot);
}

void HLRedDotAchievement::CheckRedDot() {
    setShown(isAchievementDue());
}

bool HLRedDotCongress::checkTargetDone(int id, int npcId) {
    // Quests with ids below this bound do not light the council's badge, though `HLRedDotLeague`
    // does count them.
    return id >= council::firstMainMissionId - 1 && isQuestDone(id, npcId, QuestReader::Stock);
}

void HLRedDotCongress::CheckRedDot() {
    congressPanel->initCongressPanel();
    setShown(councilWantsAttention(checkTargetDone));
}

bool HLRedDotLeague::checkTargetDone(int id, int npcId) {
    return isQuestDone(id, npcId, QuestReader::Stock);
}

void HLRedDotLeague::CheckRedDot() {
    // A due achievement settles the answer, and the council panel is not set up on this path.
    if (isAchievementDue()) return showRedDot();
    congressPanel->initCongressPanel();
    setShown(councilWantsAttention(checkTargetDone));
}

void HLRedDotTarget::build(Node& root) {
    const auto dot = ui::Box(root).redDot().size(38).centredOn(Anchor::TopRight, {-8, -12});
    // `redDot` and `redotImg` are the same image: the base shows and scales it through the first,
    // and `CheckRedDot` swaps its sprite through the second.
    redDot = dot;
    redotImg = dot;
    targetNumText = dot.box().text("count", Style::Small).fontSize(20);
}

bool HLRedDotTarget::checkTargetDone(int id, int npcId) {
    return isQuestDone(id, npcId, QuestReader::List);
}

void HLRedDotTarget::CheckRedDot() {
    setShown(!getTargets().empty());
    // Past this point there is at least one quest, which the access to the first one below relies
    // on.
    if (!isShowRedDot) return;
    const bool done = isAnyQuestDone(checkTargetDone);
    redotImg->setSprite(done ? "Quests/received" : "Icons/redDot");
    targetNumText->setText(done ? "" : cat(getTargets().size()));

    if (const Row row = questRow(getTargets()[0]->id); row && firstTargetNameText) {
        QuestSheet first;
        first.readQuest(row, QuestReader::List, 0);
        firstTargetNameText->setText(first.targetDes);
    }
}

}  // namespace game
