#pragma once

#include <functional>
#include <vector>

#include "engine/animation/tween.h"
#include "frame/rules/singleton.h"

namespace engine {
class Image;
class ScrollView;
}  // namespace engine

namespace game {

/// Animates every panel in and out. Pops and slides run on real time, so they work while the game is paused; fades
/// run on game time. A new transition on a panel replaces the one that is running.
class UIEffectManager : public PersistentSingleton<UIEffectManager> {
public:
    /// Where sliding panels come from and go to.
    float offsetY = 1500;

    /// Pops the panel up to its resting scale. In a window, once the pictures that it shows are ready, or after a
    /// third of a second if some are slow to come: until then it is there, but cannot be seen.
    void showAnimFadeIn(Node& panel);
    /// Leaves the panel inactive, at its resting scale, after 0.3 s.
    void hideAnimFadeOut(Node& panel);
    /// Slides the panel in from above; in a window, as `showAnimFadeIn` once its pictures are ready.
    void showAnimFromTop(Node& panel);
    void hideAnimToTop(Node& panel);
    /// True from the start of a hide until the panel is inactive. It still takes taps meanwhile, if it was ever seen.
    bool isHiding(const Node& panel) const;
    /// For a window that pops up over the screen with a way in of its own, as a popout does: in a window, it waits
    /// there unseen, neither shown nor tapped, as a panel does before it comes in, with its pictures asked for as it
    /// stands; then `comeIn` starts its way in. With no window, at once.
    void comeInWhenReady(Node& window, std::function<void()> comeIn);
    /// Ends that wait, for a window that goes before it came in. It is left preparing its pictures, so unseen and
    /// untouchable, until its owner lets it go.
    void stopComingIn(const Node& window);

    void showUpgradeEffect(Image& flash);
    void ScrollToTop(ScrollView& view);
    void ScrollToTopNoDelay(ScrollView& view);

private:
    struct Transition {
        Ref<Node> panel;
        Vec2 restingScale;
        Tween motion;
        Tween fade;
        StepHandle pendingHide;
        /// While the pictures that the panel shows are read, before it comes in.
        StepHandle pendingShow;
        /// From a show that waited until the panel comes in, through any hide meanwhile.
        bool unseen = false;
    };

    Transition& begin(Node& panel);
    /// Whether the panel waits, unseen, for its pictures, or goes again before it came in.
    bool neverCameIn(const Node& panel) const;
    /// Starts the transition's motion and fade, with `start`, once the panel's pictures are ready.
    void showWhenReady(Transition& transition, std::function<void(Transition&)> start);
    Routine IEShowWhenReady(Ref<Node> panel, std::function<void(Transition&)> start);
    Routine IEHideWithDeay(Ref<Node> panel, Vec2 scale);
    /// `cameIn`: false for a panel that was never seen, which stays unseen.
    Routine IEHideWithDeay2(Ref<Node> panel, Vec2 scale, bool cameIn);
    Routine IEShowUpgradeEffect(Ref<Image> flash);

    std::vector<Transition> transitions_;
};

inline UIEffectManager& uiEffects() {
    return UIEffectManager::Instance();
}

}  // namespace game
