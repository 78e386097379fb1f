/*
 * Presents one councillor and takes a quest from offer to reward. `initNPCState` brings the stored
 * state up to date and draws the markers, the note and the bar from it. A tap plays a dialog, then
 * asks for confirmation, and the answer leads to `accept` or `claim`. The state lives in the quest
 * records under `npcId`, so the view can be redrawn from them at any time.
 */
#include "quests/views/council/congress_npc.h"

#include "frame/rules/sound_manager.h"
#include "frame/views/popouts/popout_controller.h"
#include "frame/views/widgets/ornaments.h"
#include "quests/rules/quest_records.h"
#include "quests/views/council/congress_panel.h"
#include "quests/views/story/dialog_manager.h"
#include "quests/views/story/dialogs_manager.h"
#include "store/views/rewards.h"

namespace game {

using namespace SDDataManager;
using SDConstants::NPCState;

void HLCongressNPC::build(Node& root) {
    const ui::Box member = ui::Box(root).asColumn(4);
    npcBtn = member.tappable([this] { npcBtnTapped(); });
    // The button is disabled while a councillor is idle or a quest is under way, and the figure
    // should keep its colours then.
    npcBtn->greyWhenDisabled = false;

    const ui::Box stage = member.group().height(330);
    stage.image("shadow", "Home/shadow").centredOn(Anchor::Bottom, {0, 16}).scaled(1.6F);
    // Figures are numbered from 1 and councillors from 0, so `npcId` 0 uses "npc1".
    stage.image("figure", cat("Figures/npc", npcId + 1)).size(200, 260).at(Anchor::Bottom);
    const auto marker = [&](std::string name, Sprite sprite) {
        const auto image = stage.image(std::move(name), sprite).size(76).at(Anchor::Top);
        bob(image.node(), 12, 1.1F);
        return image;
    };
    reddotImg = marker("offerMarker", "Quests/offerMarker");
    greendotImg = marker("doneMarker", "Quests/doneMarker");

    const ui::Box card = member.column(6).on(Surface::Parchment).padding({16, 16}).height(136).centred();
    note_ = card.text("note").fontSize(21);
    progress_ = card.bar("progress", Tone::Info);
}

int HLCongressNPC::questId() const {
    return getNpcs()[npcId]->targetId;
}

void HLCongressNPC::checkNPCState() {
    const Row row = questRow(questId());
    if (row) readQuest(row, QuestReader::Council, getTargetProgressNum(npcId));
    const NPCState state = getNpcState(npcId);
    // Only accepted quests are judged by progress. An idle councillor or an open offer keeps its
    // state, even if the quest's goal is already met.
    if (state != NPCState::MissionDispatched && state != NPCState::MissionDone) return;
    // Works both ways: a finished quest goes back to dispatched when its progress no longer
    // suffices or its row is not found.
    setNpcState(npcId, row && isMissionDone ? NPCState::MissionDone : NPCState::MissionDispatched);
}

void HLCongressNPC::initNPCState() {
    checkNPCState();
    const NPCState state = getNpcState(npcId);
    // Replaces what reading the quest left in the flag. An offer not yet accepted therefore counts
    // as not done, and a tap on it opens the offer instead of the reward.
    isMissionDone = state == NPCState::MissionDone;
    reddotImg->setActive(state == NPCState::MissionCanDispatch);
    greendotImg->setActive(isMissionDone);
    npcBtn->setInteractable(state == NPCState::MissionCanDispatch || isMissionDone);

    note_->setText(state == NPCState::Idle ? T("CouncillorIdle") : targetDes);
    progress_->setActive(state == NPCState::MissionDispatched || isMissionDone);
    progress_->set(progressFraction(), progressCount());
}

void HLCongressNPC::npcBtnTapped() {
    if (!checkIfPlayerFinishGuideTarget()) return showMessage(T("FINISH_INTRO_TARGET_FIRST"));
    // Relies on `initNPCState` having set the flag since the last change of state.
    isMissionDone ? showDialogComplete() : showDialog();
}

void HLCongressNPC::showDialog() {
    talk(targetDialog, "dialogs", cat(T("AcceptQuest"), targetDes, "?"), &HLCongressNPC::accept);
}

void HLCongressNPC::showDialogComplete() {
    const std::string reward = cat(T("GotRewards"), ":", gemMark, targetBonusGemNum, coinMark, targetBonusGoldNum);
    talk(targetDialogComplete, "dialogs_complete", cat(T("CompleteQuest"), targetDes, "?\n", reward),
         &HLCongressNPC::claim);
}

// Shared by offer and reward, which differ in their script, layer name, question and the member
// function to run on confirmation.
void HLCongressNPC::talk(const std::string& script, std::string name, std::string question,
                         void (HLCongressNPC::*confirmed)()) {
    const Alert alert{.message = std::move(question),
                      .type = PopoutWindowAlertType::ConfrimOrCancel,
                      .action =
                          [member = Ref(this), confirmed](SLPopoutController&, PopoutWindowAlertActionType answer) {
                              // The dialog layer goes on either answer. A refusal changes nothing
                              // else, so the councillor can be tapped again.
                              hideDialogLayer();
                              if (answer == PopoutWindowAlertActionType::OnConfirm) (*member.*confirmed)();
                          },
                      .style = "con"};
    playDialog(SLDialogsManager::createADialog(script, false), std::move(name),
               [alert] { SLPopoutController::CreatePopoutAlert(alert); });
}

void HLCongressNPC::accept() {
    // Set before the redraw, since `checkNPCState` judges only dispatched or done quests. If the
    // goal is already met, the redraw moves the quest straight on to done.
    setNpcState(npcId, NPCState::MissionDispatched);
    addTarget();
    initNPCState();
}

void HLCongressNPC::addTarget() const {
    acceptQuest(npcId, questId());
}

void HLCongressNPC::claim() {
    sound().PlayButtonSound(Sound::TargetOrAchieveReward);
    // Counted while this sheet still describes the finished quest, as the calls below settle it
    // and refresh the councillors.
    if (isMainMission) ++settings().mainMissionProgress;
    claimQuest(npcId);
    // Refreshes through the panel and not just this member, unlike `accept`.
    congressPanel->updateNpcs();
}

}  // namespace game
