/*
 * Drives one pop-up through its life: texts go in, buttons are chosen, the window unfolds, an
 * answer is reported and the window closes. Alerts enter through `Setup` and passing messages
 * through `SetupMsgFlow`; both store the alert first, because the opening callbacks and the button
 * routine read it later. The timed steps are routines that count real seconds. Messages share one
 * slot counter in the world's state, which `ShowMsgFlow` advances and `DismissMsgFlow` steps back.
 */
#include "frame/views/popouts/popout_controller.h"

#include "engine/engine.h"
#include "frame/views/ui_effect_manager.h"

namespace game {
namespace {

constexpr int messageSlots = 4;
constexpr float messageSlotHeight = 100;
constexpr Vec2 messageExit{0, 450};
constexpr float dimming = 0.6F;
constexpr float tapLockTime = 0.5F;

/// Outlives scene switches, although the messages that it counts do not.
struct MessageSlots {
    int messageFlowIndex = 0;
};

int& messageFlowIndex() {
    return world().state<MessageSlots>().messageFlowIndex;
}

void showIfPresent(Ref<Button> button, bool shown) {
    if (button) button->setActive(shown);
}

}  // namespace

void SLPopoutController::Setup(const Alert& alert) {
    fillIn(alert);
    Show(alert.sortingOrder);
}

void SLPopoutController::SetupMsgFlow(const Alert& alert) {
    fillIn(alert);
    ShowMsgFlow(alert.sortingOrder);
}

void SLPopoutController::fillIn(const Alert& alert) {
    // The window keeps its own copy, as callers pass temporaries and the answer comes long after
    // they return.
    alert_ = alert;
    if (titleText) {
        // With no title given, a window keeps its own or goes without the ribbon.
        if (!alert.title.empty()) titleText->setText(alert.title);
        titleText->node().parent()->setActive(!titleText->text().empty());
    }
    messageText->setText(alert.message);
    messageText->setActive(!alert.message.empty());
}

void SLPopoutController::Show(int sortingOrder) {
    const bool asks = alert_.type == PopoutWindowAlertType::ConfrimOrCancel;
    showIfPresent(confirmButton, asks);
    showIfPresent(cancelButton, asks);
    showIfPresent(okayButton, alert_.type == PopoutWindowAlertType::ConfrimMessage);
    unfold(sortingOrder, [this] {
        if (alert_.type == PopoutWindowAlertType::MessageDismissWithDelay) {
            // Longer texts stay longer: 40 characters wait 40 / 40 * 2 + 0.6 = 2.6 seconds,
            // counted from the unfolding.
            startRoutine(IEWaitAndDismiss(messageLength() / 40 * 2 + 0.6F));
        }
    });
}

void SLPopoutController::ShowMsgFlow(int sortingOrder) {
    for (const Ref<Button>& button : {confirmButton, cancelButton, okayButton}) showIfPresent(button, false);
    int& slot = messageFlowIndex();
    alertWindow->position = {0, static_cast<float>(slot) * messageSlotHeight};
    // Messages opened in a row take heights 0, 100, 200 and 300; a fifth, if none has left yet,
    // starts at 0 again.
    slot = (slot + 1) % messageSlots;
    unfold(sortingOrder, [this] {
        if (alert_.type == PopoutWindowAlertType::MessageDismissWithDelay) {
            startRoutine(DismissMsgFlow(messageLength() / 80 + 0.5F));
        }
    });
}

void SLPopoutController::unfold(int sortingOrder, Action opened) {
    node().sortingOrder = sortingOrder;
    if (blackLayer) blackLayer->color = Color::black().withAlpha(0);
    // While it waits for its pictures, they are asked for in the size it unfolds to.
    alertWindow->alpha = 0;
    alertWindow->scale = {1, 1};
    uiEffects().comeInWhenReady(node(), [this, opened = std::move(opened)] {
        if (blackLayer) fadeTo(*blackLayer, dimming, 0.2F).realTime();
        // The width drops to zero only now, so that the window opens sideways from its middle
        // line.
        alertWindow->scale = {0, 1};
        fadeTo(*alertWindow, 1, 0.3F).realTime();
        scaleTo(*alertWindow, 1, 0.2F).ease(Ease::OutBack).realTime();
        // Its delays count from there.
        opened();
    });
}

float SLPopoutController::messageLength() const {
    // Counts decoded characters, not bytes, so a text in a multi-byte script does not stay up
    // longer for its encoding.
    return static_cast<float>(decodeUtf8(alert_.message).size());
}

void SLPopoutController::ConfirmTapped() {
    ButtonTappedWithAction(PopoutWindowAlertActionType::OnConfirm);
}

void SLPopoutController::Confirm2Tapped() {
    ButtonTappedWithAction(PopoutWindowAlertActionType::OnConfirm2);
}

void SLPopoutController::CancelTapped() {
    alert_.dismissAfterTapButton = true;
    ButtonTappedWithAction(PopoutWindowAlertActionType::OnCancel);
}

void SLPopoutController::ButtonTappedWithAction(PopoutWindowAlertActionType answer) {
    // The flag stays up for half a second after the callback returns, so a double tap gives one
    // answer.
    if (preventMultipleTaps && isDoingAction_) return;
    startRoutine(IEButtonTappedWithAction(answer));
}

Routine SLPopoutController::IEButtonTappedWithAction(PopoutWindowAlertActionType answer) {
    isDoingAction_ = true;
    // A callback that fails must not leave the player behind a window that cannot be closed.
    if (alert_.action) guard("answer", [&] { alert_.action(*this, answer); });
    // Started rather than awaited, so the closing and the tap lock run side by side.
    if (alert_.dismissAfterTapButton) startRoutine(Dismiss());
    co_await realSeconds(tapLockTime);
    isDoingAction_ = false;
}

Routine SLPopoutController::IEWaitAndDismiss(float time) {
    co_await realSeconds(time);
    co_await Dismiss();
}

Routine SLPopoutController::Dismiss() {
    fadeTo(*alertWindow, 0, 0.5F).realTime();
    scaleTo(*alertWindow, {0, 1}, 0.2F).ease(Ease::InBack).realTime();
    co_await realSeconds(0.1F);
    if (blackLayer) fadeTo(*blackLayer, 0, 0.3F).realTime();
    // The window goes after 0.4 seconds in all. Its fade is set for 0.5, but the fold to zero
    // width has ended by then.
    co_await realSeconds(0.3F);
    vanish();
}

Routine SLPopoutController::DismissMsgFlow(float time) {
    co_await realSeconds(time);
    fadeTo(*alertWindow, 0, 0.3F).realTime();
    moveTo(*alertWindow, messageExit, 0.8F).ease(Ease::OutCubic).realTime();
    // Two open messages leave the counter at 2, and it is 0 again once both have gone. The floor
    // matters after a wrap: four open messages have already brought it to 0.
    messageFlowIndex() = std::max(0, messageFlowIndex() - 1);
    co_await realSeconds(0.1F);
    if (blackLayer) fadeTo(*blackLayer, 0, 0.2F).realTime();
    co_await realSeconds(0.3F);
    vanish();
}

Routine SLPopoutController::WaitTillShow(int sortingOrder) {
    PopoutQueue& queue = world().state<PopoutQueue>();
    auto& waiting = queue.pendingPopouts;
    co_await until([&] {
        // Destroyed windows are dropped before each check, as a dead one at the head would be
        // dereferenced by `front()`.
        std::erase(waiting, nullptr);
        return !queue.isShowingPopout && (waiting.empty() || waiting.front()->alert_.message == alert_.message);
    });
    std::erase(waiting, Ref(*this));
    Show(sortingOrder);
}

void SLPopoutController::vanish() {
    if (deactiveWhenDismiss) {
        setActive(false);
    } else {
        node().destroy();
    }
}

PopoutCallback onConfirm(Action action) {
    return [action = std::move(action)](SLPopoutController& /*window*/, PopoutWindowAlertActionType answer) {
        // An empty `action` is allowed and makes the answer do nothing.
        if (answer == PopoutWindowAlertActionType::OnConfirm && action) action();
    };
}

void showMessage(const std::string& message) {
    SLPopoutController::CreatePopoutMessage(message);
}

void askToConfirm(const std::string& message, Action confirmed) {
    SLPopoutController::CreatePopoutAlert({.message = message,
                                           .type = PopoutWindowAlertType::ConfrimOrCancel,
                                           .action = onConfirm(std::move(confirmed)),
                                           .style = "con"});
}

}  // namespace game
