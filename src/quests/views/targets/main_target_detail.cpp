/*
 * Builds the main target's page once and refills it whenever HLMainTarget calls showTarget() on
 * it. That call also stores the target, to which the button passes its taps, so it must come
 * before the first tap.
 */
#include "quests/views/targets/main_target_detail.h"

#include "frame/views/widgets/ornaments.h"
#include "quests/views/targets/main_target.h"

namespace game {

void MainTargetDetail::build(Node& root) {
    const auto close = [this] { hide(); };
    const auto page = ui::window(root, "MainTargetTitle", {.onClose = close, .width = 600, .onBackdrop = close});
    picture_ = addShowpiece(page, {}, 170);
    targetDetailContent = page.text("content", Style::Heading);
    targetProgress = page.bar("progress", Tone::Info).height(36);
    reward_ = RewardLine(page.row(36).on(Surface::Well).centred(), 32);
    // The label stays empty until showTarget() sets it along with the tone.
    targetStateBtn = page.button("stateBtn", "", Tone::Go,
                                 [this] {
                                     // While it fades out, the button already stands for the next target.
                                     if (!closing()) target_->TargetStateBtnTapped();
                                 })
                         .width(300);
}

// Picture, label and tone all follow isMissionDone, the same flag that decides in
// TargetStateBtnTapped() whether a tap claims or leads away; they have to change together.
void MainTargetDetail::showTarget(HLMainTarget& target) {
    target_ = target;
    picture_->setSprite(target.isMissionDone ? "Store/firstCharge" : "Hiring/contract");
    targetDetailContent->setText(cat(T("QuestsTitle"), " ", target.targetId, ":", target.targetDes));
    targetProgress->set(target.progressFraction(), target.progressText());
    reward_.show(target.targetBonusGoldNum, target.targetBonusGemNum, "X");
    targetStateBtn->setText(T(target.isMissionDone ? "GotRewards" : "NEWTARGET_GO"));
    targetStateBtn->setTone(target.isMissionDone ? Tone::Go : Tone::Info);
}

}  // namespace game
