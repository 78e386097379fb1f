/*
 * Shows one quest of the target panel's list and handles its button. initTarget() reads the quest
 * for the row's npcId and fills the widgets from the sheet. A tap leads through a confirmation to
 * claiming or abandoning, after which the row has the panel refresh itself.
 */
#include "quests/views/targets/single_target.h"

#include "frame/rules/sound_manager.h"
#include "frame/views/popouts/popout_controller.h"
#include "quests/rules/achievements.h"
#include "quests/rules/council.h"
#include "quests/rules/quest_records.h"
#include "quests/views/targets/target_panel.h"

namespace game {

using SDConstants::NPCState;

void HLSingleTarget::build(Node& root) {
    const ui::Box row = ui::Box(root).asRow(12).on(Surface::Card).padding({14, 14});
    const auto scroll = row.icon({}, 80).into(scroll_);
    guideTag = scroll.box().image("guideTag", "Quests/guideTag").size(46).centredOn(Anchor::TopLeft, {16, -6});

    const ui::Box words = row.column(6).grow();
    targetContent = words.text("content").fontSize(25).left();
    targetProgress = words.bar("progress", Tone::Info);
    reward_ = RewardLine(words.row(18), 23);
    targetStateBtn = row.button("stateBtn", "", Tone::Go, [this] { TargetStateBtnTapped(); }).small().width(146);
}

void HLSingleTarget::initTarget() {
    readQuest(questRow(id), QuestReader::List, SDDataManager::getTargetProgressNum(npcId));
    // Filling the row also writes to the NPC: its state follows whether the quest is done.
    SDDataManager::setNpcState(npcId, isMissionDone ? NPCState::MissionDone : NPCState::MissionDispatched);

    scroll_->setSprite(isMissionDone ? "Quests/badge/1" : "Quests/badge/0");
    // The tag marks only quests that can't be cancelled, are no main mission and have an id below
    // the first main mission's.
    guideTag->setActive(!canBeCancel && !isMainMission && id < council::firstMainMissionId);
    targetContent->setText(targetDes);
    targetProgress->set(progressFraction(), progressText());
    reward_.show(targetBonusGoldNum, targetBonusGemNum);
    targetStateBtn->setText(T(isMissionDone ? "GotRewards" : "CurrentQuests"));
    targetStateBtn->setTone(isMissionDone ? Tone::Go : Tone::Plain);
}

// The order matters: a finished quest can be claimed even if it can't be cancelled.
void HLSingleTarget::TargetStateBtnTapped() {
    if (isMissionDone) return ask("CompleteQuest", &HLSingleTarget::claim);
    if (!canBeCancel) return showMessage(T("QUEST_CANNOT_CANCEL"));
    ask("AbandonQuest", &HLSingleTarget::abandon);
}

void HLSingleTarget::DEBUG_FinishTargetBtnTapped() {
    ask("CompleteQuest", &HLSingleTarget::finishForFree);
}

void HLSingleTarget::ask(std::string_view questionKey, void (HLSingleTarget::*confirmed)()) {
    // The answer comes later, when the row may be gone or switched off, so it is checked again.
    // After abandon() has hidden the row, a second answer does nothing.
    askToConfirm(T(questionKey) + targetDes, [row = Ref(this), confirmed] {
        if (row && row->activeSelf()) (*row.*confirmed)();
    });
}

void HLSingleTarget::claim() {
    sound().PlayButtonSound(Sound::TargetOrAchieveReward);
    claimQuest(npcId);
    // The guide check is asked only for a main mission, and only after the quest has been claimed.
    if (isMainMission && SDDataManager::checkIfPlayerFinishGuideTarget()) ++settings().mainMissionProgress;
    targetPanel->initTargetPanel();
}

// Hides just this row and updates the number, where claim() sets up the whole panel again.
void HLSingleTarget::abandon() {
    dropQuest(npcId);
    setActive(false);
    targetPanel->refreshTargetNum();
}

// Goes through dropQuest() and not claimQuest(), so it raises the council count and the
// achievement itself. The reward is paid after the quest is dropped.
void HLSingleTarget::finishForFree() {
    SDDataManager::addTargetCoucilTargetCompleteNum();
    SDDataManager::addAchievementDataByType("finishTarget", 1);
    if (isMainMission) ++settings().mainMissionProgress;
    dropQuest(npcId);
    payReward();
    targetPanel->initTargetPanel();
}

}  // namespace game
