#pragma once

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

    /// Pops the panel up to its resting scale.
    void showAnimFadeIn(Node& panel);
    /// Leaves the panel inactive, at its resting scale, after 0.3 s.
    void hideAnimFadeOut(Node& panel);
    void showAnimFromTop(Node& panel);
    void hideAnimToTop(Node& panel);
    /// True from the start of a hide until the panel is inactive. It still takes taps meanwhile.
    bool isHiding(const Node& panel) const;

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
    };

    Transition& begin(Node& panel);
    Routine IEHideWithDeay(Ref<Node> panel, Vec2 scale);
    Routine IEHideWithDeay2(Ref<Node> panel, Vec2 scale);
    Routine IEShowUpgradeEffect(Ref<Image> flash);

    std::vector<Transition> transitions_;
};

inline UIEffectManager& uiEffects() {
    return UIEffectManager::Instance();
}

}  // namespace game
