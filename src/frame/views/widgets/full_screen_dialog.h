#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "frame/rules/game_namespace.h"

namespace engine {
class InputField;
}

namespace game {

/// A dialog that fades and slides in on real time. Its own node stays active; a derived `build` makes `background`
/// and `window`, two children that are hidden while the dialog is closed.
class FullScreenDialogBase : public Component {
public:
    static constexpr float DEFAULT_TWEEN_DURATION = 0.25F;
    static constexpr float DEFAULT_OFFSET = -20;

    Ref<Node> background;
    Ref<Node> window;
    /// The fields that Tab cycles through.
    std::vector<Ref<InputField>> inputList;
    bool useAnimation = true;
    bool useOffsetAnimation = true;
    /// Game time stands still while the dialog is open.
    bool showWithPause = false;
    bool m_ESCEnable = true;
    float fadeTime = DEFAULT_TWEEN_DURATION;
    float animateTime = DEFAULT_TWEEN_DURATION;
    float offset = DEFAULT_OFFSET;

    /// From the start of `Show` to the end of a `Hide`.
    bool isShow() const { return isShow_; }

    void Show() { Show(0); }
    virtual void Show(float delay);
    /// Does nothing unless the dialog is shown.
    void Hide();
    virtual void Hide(Action closed);
    virtual void ChangeActiveInput();
    virtual void Confirm() { Hide(); }
    virtual void Cancel() { Hide(); }

    void awake() override;
    void update() override;

private:
    void finishHiding(const Action& closed);

    bool isShow_ = false;
};

}  // namespace game
