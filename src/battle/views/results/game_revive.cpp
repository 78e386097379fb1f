/*
 * Puts the choice between an ad and the result panel after a defeat. With auto hang on, a
 * countdown declines by itself, through the same `closeBtnTapped()` as the buttons. Both answers
 * stop that countdown first, so it can't decline a second time.
 */
#include "battle/views/results/game_revive.h"

#include "battle/rules/run.h"
#include "battle/views/results/game_success.h"
#include "battle/views/scene/game_controller.h"
#include "data/rules/data_manager.h"
#include "frame/rules/sound_manager.h"
#include "frame/views/widgets/ornaments.h"
#include "store/views/ads/ads_controller.h"

namespace game {

void HLGameRevive::initGameRevive() {
    // The battle may have been running at x2 or x4.
    world().time().scale = 1;
    // Also hides the countdown, so it stays out of sight when auto hang is off.
    cancleInvokeReplayClose();
    if (settings().isAutoHang) autoCloseText->begin([this] { closeBtnTapped(); });
}

void HLGameRevive::closeBtnTapped() {
    // It still takes taps as it fades out, after an answer.
    if (closing()) return;
    cancleInvokeReplayClose();
    hide();
    gameFailLayer->show();
    gameFailLayer->initGameSuccessPanel(battle::goldGot());
}

void HLGameRevive::cancleInvokeReplayClose() {
    autoCloseText->cancel();
}

void HLGameRevive::reviveBtnTapped() {
    if (closing()) return;
    cancleInvokeReplayClose();
    // The panel stays open here; `revive()` is what hides it and reloads the battle.
    ads().watchAdsForRevive();
}

void HLGameRevive::revive() {
    hide();
    loadBattleScene();
}

void HLGameRevive::build(Node& root) {
    const auto page = ui::window(root, "ReviveTitle", {.onClose = [this] { closeBtnTapped(); }, .width = 600});
    const ui::Box scene = page.column().height(250).centred().on(Surface::Well).clipped();
    addShowpiece(scene, "Sprites/HLSkillIcon_assets/skill_0026", 150);
    for (const float x : {-170.F, 170.F}) scene.icon("Hud/deathMark", 110).at(Anchor::Centre, {x, -50});

    page.label("ReviveOffer");
    // The countdown's own button ends the automatic decline but leaves the offer open.
    autoCloseText = page.add<Countdown>("countdown", "AutoCloseCDTime", [this] { cancleInvokeReplayClose(); });
    const ui::Box buttons = page.buttonRow();
    buttons.button("giveUpBtn", "ReviveDecline", Tone::Plain, [this] { closeBtnTapped(); })
        .sound(static_cast<int>(Sound::Fail));
    buttons.button("reviveBtn", "ReviveAccept", Tone::Magic, [this] { reviveBtnTapped(); }).icon("Icons/video");
}

}  // namespace game
