/*
 * Opens and closes a dialog by tweening its background and window on real time, so it still moves
 * while game time is paused. `Show` activates both nodes and lets the window take input once it
 * has come in; `Hide` reverses this and ends in `finishHiding`, which settles the state.
 */
#include "frame/views/widgets/full_screen_dialog.h"

#include "engine/engine.h"
#include "frame/views/ui_effect_manager.h"

namespace game {

void FullScreenDialogBase::awake() {
    background->setActive(false);
    window->setActive(false);
    window->takesInput = false;
}

void FullScreenDialogBase::Show(float delay) {
    if (showWithPause) world().time().scale = 0;
    // Tweens left from a `Hide` would otherwise go on fading the nodes out and switch them off
    // under the newly opened dialog.
    killTweens(*background);
    killTweens(*window);
    background->setActive(true);
    background->alpha = 0;
    window->setActive(true);
    window->alpha = useAnimation ? 0 : 1;
    // An animated window ignores input until its fade-in completes; one without animation takes it
    // at once.
    window->takesInput = !useAnimation;
    isShow_ = true;
    if (!useAnimation) {
        fadeTo(*background, 1, fadeTime).delay(delay).realTime();
        return;
    }
    if (useOffsetAnimation) window->position.x = offset;
    // In a window, it waits unseen for its pictures, as a popout does.
    uiEffects().comeInWhenReady(node(), [this, delay] {
        fadeTo(*background, 1, fadeTime).delay(delay).realTime();
        if (useOffsetAnimation) moveTo(*window, {0, window->position.y}, animateTime).realTime();
        fadeTo(*window, 1, animateTime).delay(delay).realTime().onComplete([this] { window->takesInput = true; });
    });
}

void FullScreenDialogBase::Hide() {
    // Only this overload checks `isShow_`; the one with a callback runs its course, and calls
    // back, in any case.
    if (isShow_) Hide({});
}

void FullScreenDialogBase::Hide(Action closed) {
    // One that never came in, as its pictures were still read, stays unseen until it is gone.
    const bool cameIn = !node().preparesPictures;
    uiEffects().stopComingIn(node());
    killTweens(*background);
    killTweens(*window);
    background->alpha = cameIn ? 1 : 0;
    window->takesInput = false;
    fadeTo(*background, 0, fadeTime).realTime().onComplete([this] { background->setActive(false); });
    // Without animation the window goes and `closed` runs at once, while the background is still
    // fading.
    if (!useAnimation) return finishHiding(closed);
    if (useOffsetAnimation) moveTo(*window, {offset, window->position.y}, animateTime).realTime();
    fadeTo(*window, 0, animateTime).realTime().onComplete([this, closed] { finishHiding(closed); });
}

void FullScreenDialogBase::finishHiding(const Action& closed) {
    node().preparesPictures = false;
    window->setActive(false);
    window->alpha = 0;
    isShow_ = false;
    if (showWithPause) world().time().scale = 1;
    // Comes last, so that a callback that shows the dialog again does not have its new state
    // overwritten.
    if (closed) closed();
}

void FullScreenDialogBase::update() {
    const Input& input = world().input();
    if (isShow_ && m_ESCEnable && input.keyPressed(Key::Back)) Cancel();
    if (isShow_ && input.keyPressed(Key::Tab)) ChangeActiveInput();
}

void FullScreenDialogBase::ChangeActiveInput() {
    if (inputList.empty()) return;
    const auto focused = std::ranges::find_if(inputList, [](const Ref<InputField>& field) { return field->focused(); });
    // The distance to the end is 0 when no field has focus and 1 when the last one has; both go to
    // the first field. With the second of three focused it is 2, and the third is next.
    const bool startsOver = inputList.end() - focused <= 1;
    world().input().setFocus((startsOver ? inputList.front() : *(focused + 1)).get());
}

}  // namespace game
