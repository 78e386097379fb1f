#include "frame/views/ui_effect_manager.h"

#include "engine/engine.h"
#include "engine/output/painter.h"
#include "frame/rules/numeric.h"

namespace game {
namespace {

constexpr float popTime = 0.3F;
constexpr float fadeTime = 0.2F;
constexpr float slideInTime = 0.5F;
constexpr float slideOutTime = 0.4F;
constexpr float slideFadeTime = 0.1F;
/// A panel smaller than this was left shrunk, not designed so.
constexpr float smallestRestingScale = 0.2F;
/// The longest that a panel waits for its pictures before it comes in without those still missing: a tap that shows
/// nothing for longer would seem lost.
constexpr double longestWaitForPictures = 1.0 / 3;

void logTransition(std::string_view kind, const Node& panel) {
    logDebug(cat(kind, panel.name, ":(x,y):", formatFloat(panel.scale.x), ',', formatFloat(panel.scale.y)));
}

}  // namespace

UIEffectManager::Transition& UIEffectManager::begin(Node& panel) {
    std::erase_if(transitions_, [](const Transition& transition) {
        return !transition.panel || !(transition.motion.running() || transition.fade.running() ||
                                      transition.pendingHide.running() || transition.pendingShow.running());
    });
    for (Transition& running : transitions_) {
        if (running.panel.get() != &panel) continue;
        if (!running.motion.running() && !running.pendingHide.running() && !running.pendingShow.running())
            running.restingScale = panel.scale;
        running.motion.kill();
        running.fade.kill();
        running.pendingHide.stop();
        running.pendingShow.stop();
        panel.preparesPictures = false;
        return running;
    }
    return transitions_.emplace_back(Transition{panel, panel.scale});
}

bool UIEffectManager::neverCameIn(const Node& panel) const {
    return std::ranges::any_of(transitions_, [&panel](const Transition& transition) {
        return transition.panel.get() == &panel && transition.unseen;
    });
}

bool UIEffectManager::isHiding(const Node& panel) const {
    return std::ranges::any_of(transitions_, [&panel](const Transition& transition) {
        return transition.panel.get() == &panel && transition.pendingHide.running();
    });
}

void UIEffectManager::showAnimFadeIn(Node& panel) {
    logTransition("ShowAnimFadeIn:", panel);
    Transition& transition = begin(panel);
    const float scale = transition.restingScale.x < smallestRestingScale ? 1 : transition.restingScale.x;
    transition.restingScale = {scale, scale};
    // Its pictures are asked for in the size it comes to rest at, whatever it was left at.
    panel.scale = transition.restingScale;
    panel.alpha = 0;
    showWhenReady(transition, [](Transition& shown) {
        Node& node = *shown.panel;
        node.setScale(0);
        node.alpha = 0;
        shown.motion = scaleTo(node, shown.restingScale.x, popTime).ease(Ease::OutBack).realTime();
        shown.fade = fadeTo(node, 1, fadeTime);
    });
    panel.setActive(true);
}

void UIEffectManager::hideAnimFadeOut(Node& panel) {
    logTransition("HideAnimFadeOut:", panel);
    // A panel that never came in, as its pictures were still read, stays unseen.
    const bool cameIn = !neverCameIn(panel);
    Transition& transition = begin(panel);
    panel.alpha = cameIn ? 1 : 0;
    // Nor is it tapped before it is gone.
    panel.preparesPictures = !cameIn;
    transition.fade = fadeTo(panel, 0, fadeTime);
    transition.pendingHide = startRoutine(IEHideWithDeay(panel, transition.restingScale));
    transition.motion = scaleTo(panel, 0.F, popTime).ease(Ease::InBack).realTime();
}

void UIEffectManager::showAnimFromTop(Node& panel) {
    Transition& transition = begin(panel);
    transition.restingScale = panel.scale = {1, 1};
    // Its pictures are asked for where it comes to rest.
    panel.position = {};
    panel.alpha = 0;
    showWhenReady(transition, [](Transition& shown) {
        Node& node = *shown.panel;
        node.position = {0, uiEffects().offsetY};
        node.alpha = 0;
        shown.motion = moveTo(node, {}, slideInTime).ease(Ease::OutBack).realTime();
        shown.fade = fadeTo(node, 1, slideFadeTime);
    });
    panel.setActive(true);
}

void UIEffectManager::hideAnimToTop(Node& panel) {
    const bool cameIn = !neverCameIn(panel);
    Transition& transition = begin(panel);
    panel.preparesPictures = !cameIn;
    transition.motion = moveTo(panel, {0, offsetY}, slideOutTime).ease(Ease::InBack).realTime();
    transition.pendingHide = startRoutine(IEHideWithDeay2(panel, {1, 1}, cameIn));
}

void UIEffectManager::comeInWhenReady(Node& window, std::function<void()> comeIn) {
    showWhenReady(begin(window), [comeIn = std::move(comeIn)](Transition& /*shown*/) { comeIn(); });
}

void UIEffectManager::stopComingIn(const Node& window) {
    for (Transition& transition : transitions_) {
        if (transition.panel.get() == &window) transition.pendingShow.stop();
    }
}

void UIEffectManager::showWhenReady(Transition& transition, std::function<void(Transition&)> start) {
    // With no window, or one that only takes pictures, nothing is read ahead, and pictures are whole when drawn.
    transition.unseen = world().state<PicturesAhead>().served;
    if (!transition.unseen) return start(transition);
    transition.panel->preparesPictures = true;
    transition.pendingShow = startRoutine(IEShowWhenReady(transition.panel, std::move(start)));
}

Routine UIEffectManager::IEShowWhenReady(Ref<Node> panel, std::function<void(Transition&)> start) {
    const PicturesAhead& ahead = world().state<PicturesAhead>();
    const std::int64_t shown = world().time().frame;
    const double giveUp = world().time().real + longestWaitForPictures;
    // The frame after this one is the first drawn with the panel, whatever was drawn of this one: it asks for the
    // panel's pictures, and counts those not ready.
    while ((ahead.counted <= shown || ahead.pending()) && world().time().real < giveUp) co_await nextFrame();
    if (!panel) co_return;
    panel->preparesPictures = false;
    if (const auto found = std::ranges::find(transitions_, panel, &Transition::panel); found != transitions_.end()) {
        found->unseen = false;
        start(*found);
    }
}

Routine UIEffectManager::IEHideWithDeay(Ref<Node> panel, Vec2 scale) {
    co_await realSeconds(popTime);
    if (!panel) co_return;
    // The shrink has its last frame still to come, and would leave the panel at scale 0.
    begin(*panel);
    panel->scale = scale;
    panel->setActive(false);
}

Routine UIEffectManager::IEHideWithDeay2(Ref<Node> panel, Vec2 scale, bool cameIn) {
    co_await realSeconds(slideOutTime - slideFadeTime);
    if (!panel) co_return;
    panel->alpha = cameIn ? 1 : 0;
    std::ranges::find(transitions_, panel, &Transition::panel)->fade = fadeTo(*panel, 0, slideFadeTime);
    co_await realSeconds(slideFadeTime);
    if (!panel) co_return;
    panel->preparesPictures = false;
    panel->scale = scale;
    panel->setActive(false);
}

void UIEffectManager::showUpgradeEffect(Image& flash) {
    startRoutine(IEShowUpgradeEffect(flash));
}

Routine UIEffectManager::IEShowUpgradeEffect(Ref<Image> flash) {
    constexpr float riseTime = 0.15F;
    constexpr float burstTime = 0.25F;
    flash->color = Color::clear();
    flash->node().setScale(1);
    fadeTo(*flash, 0.5F, riseTime);
    co_await seconds(riseTime);
    if (!flash) co_return;
    scaleTo(flash->node(), 1.3F, burstTime);
    fadeTo(*flash, 0, burstTime);
}

void UIEffectManager::ScrollToTop(ScrollView& view) {
    view.stopMoving();
    moveTo(view.content(), {}, 0.1F);
}

void UIEffectManager::ScrollToTopNoDelay(ScrollView& view) {
    view.stopMoving();
    view.content().position.y = 0;
}

}  // namespace game
