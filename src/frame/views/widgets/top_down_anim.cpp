/*
 * Folding and unfolding both flip showState, tween the viewport's height and start a routine that
 * updates the dot and the button's picture after a delay. The routine reads showState when it
 * wakes, so after quick taps a late one still shows the latest state.
 */
#include "frame/views/widgets/top_down_anim.h"

#include "engine/engine.h"

namespace game {
namespace {

constexpr float foldTime = 0.15F;

void resize(Node& area, float height, Ease ease) {
    // Starts from the present height, so a tap halfway through turns round without a jump.
    tween(area, foldTime, [&area, height, from = area.size().y](float progress) {
        area.editLayout().height = std::max(0.F, mix(from, height, progress));
    }).ease(ease);
}

}  // namespace

void HLShowTopDownAnim::start() {
    if (showState) hideAnim();
}

void HLShowTopDownAnim::TopDownBtnTapped() {
    showState ? hideAnim() : showAnim();
}

void HLShowTopDownAnim::hideAnim() {
    showState = false;
    resize(*viewport, foldedHeight, Ease::InBack);
    startRoutine(IEShowSigns(foldTime / 2));
}

void HLShowTopDownAnim::showAnim() {
    showState = true;
    resize(*viewport, unfoldedHeight, Ease::OutBack);
    startRoutine(IEShowSigns(foldTime));
}

Routine HLShowTopDownAnim::IEShowSigns(float delay) {
    co_await seconds(delay);
    reddot->setActive(!showState);
    topDownImg->setSprite(showState ? "Icons/foldUp" : "Icons/foldDown");
}

}  // namespace game
