#include "frame/views/widgets/full_screen_dialog.h"

#include "engine/engine.h"

namespace game {

void FullScreenDialogBase::awake() {
    background->setActive(false);
    window->setActive(false);
    window->takesInput = false;
}

void FullScreenDialogBase::Show(float delay) {
    if (showWithPause) world().time().scale = 0;
    killTweens(*background);
    killTweens(*window);
    background->setActive(true);
    background->alpha = 0;
    fadeTo(*background, 1, fadeTime).delay(delay).realTime();
    window->setActive(true);
    window->alpha = useAnimation ? 0 : 1;
    window->takesInput = !useAnimation;
    isShow_ = true;
    if (!useAnimation) return;
    if (useOffsetAnimation) {
        window->position.x = offset;
        moveTo(*window, {0, window->position.y}, animateTime).realTime();
    }
    fadeTo(*window, 1, animateTime).delay(delay).realTime().onComplete([this] { window->takesInput = true; });
}

void FullScreenDialogBase::Hide() {
    if (isShow_) Hide({});
}

void FullScreenDialogBase::Hide(Action closed) {
    killTweens(*background);
    killTweens(*window);
    background->alpha = 1;
    window->takesInput = false;
    fadeTo(*background, 0, fadeTime).realTime().onComplete([this] { background->setActive(false); });
    if (!useAnimation) return finishHiding(closed);
    if (useOffsetAnimation) moveTo(*window, {offset, window->position.y}, animateTime).realTime();
    fadeTo(*window, 0, animateTime).realTime().onComplete([this, closed] { finishHiding(closed); });
}

void FullScreenDialogBase::finishHiding(const Action& closed) {
    window->setActive(false);
    window->alpha = 0;
    isShow_ = false;
    if (showWithPause) world().time().scale = 1;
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
    const bool startsOver = inputList.end() - focused <= 1;
    world().input().setFocus((startsOver ? inputList.front() : *(focused + 1)).get());
}

}  // namespace game
