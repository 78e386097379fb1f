#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "frame/rules/game_namespace.h"

namespace engine {
class Button;
class Graphic;
class Image;
class Text;
}  // namespace engine

namespace game {

struct SLTutManager;

/// The overlay of the guided tutorials: it darkens all but one control, shows a hint, and waits for a tap on the
/// spotlight ("maskObjectButton") or on "continueButton". Reach it through `panel<SLPopoutIntro>()`.
class SLPopoutIntro : public Component {
public:
    struct SLPopoutIntroSingleIntroEvent {
        /// The control to light. The spotlight takes its size, and follows it while it moves.
        Ref<Node> positionTransform = {};
        /// For a control that does not exist yet: asked after `onWillShow` when `positionTransform` is absent.
        std::function<Node*()> findTarget = {};
        /// The key of the hint.
        std::string script = {};
        Action onWillShow = {};
        Action onTouchedTarget = {};
        bool hasContinueButton = false;
        /// Only such a target gets the arrow.
        bool isPositionTransformInOtherCanvas = true;
        /// A further wait before the step takes taps, in units of `ratio`.
        float waitingTimeAdd = 0;
        /// A part of the screen to fade in with this step.
        Ref<Node> showingCanvas = {};
        /// Finishing the step also clicks the button that the target is, or is a part of.
        bool invokeMaskedObjectEvent = false;
    };
    using Step = SLPopoutIntroSingleIntroEvent;

    Ref<Graphic> maskedBackground;
    Ref<Node> maskObject;
    Ref<Text> hintText;
    Ref<Image> hintImage;
    Ref<Node> canvasGroup;
    Ref<Button> continueButton;
    Ref<Button> maskObjectButton;
    Ref<Node> arrow;
    bool canInteracte = false;
    std::vector<Step> currentEvents;
    int currentEventIndex = 0;
    /// The unit of all its times, in seconds of game time.
    float ratio = 0.2F;

    /// Plays a copy of the steps, of which there must be one at least. A step's own events may start another tutorial.
    void StartTut(const SLTutManager& tutInfo);
    /// A single spotlight, without steps.
    void Show(Vec2 position, const std::string& hint);
    void MaskedButtonTapped();
    void ContinueButtonTapped();

    void build(Node& root) override;
    void lateUpdate() override;

private:
    void restart();
    void park();
    void light(Rect area);
    void placeHint(Rect area);
    /// Whether a place lies on one of the controls of the target's panel, but for the target and what holds it.
    bool liesOnAControl(Rect place) const;
    void offerTap(bool withContinueButton);
    Routine IEEndCurrentTut();
    Routine IEEndAllTut();
    Routine IEShowTut(int index);
    Routine IEShowSingle(std::string hint);
    Routine IEDismiss();

    Ref<Node> hintBox_;
    Ref<Node> hintSpeech_;
    Ref<Node> target_;
    bool pointsArrow_ = false;
    bool hintAtTheFoot_ = false;
    bool hasContinueStep_ = false;
    /// Counts the tutorials started, so that a step can tell when one of its events has started another.
    int tutorials_ = 0;
};

/// One guided tutorial.
struct SLTutManager {
    std::vector<SLPopoutIntro::Step> events;
};

}  // namespace game
