#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "frame/views/panel.h"
#include "frame/views/spotlight/popout_intro.h"

// The vocabulary in which the tutorials are written.
namespace game {

class HLTutsController;

/// Finds a step's control when the step comes up, since panels are built only when they are opened.
using FindControl = std::function<Node*()>;

/// The first showing node below `root` whose path holds these names ("card/hireBtn"), with any others in between.
/// It is scrolled into sight. Reports a fault, and gives null, when there is none.
Node* findControl(const Node* root, std::string_view path);

/// A control of the scene's one `Owner`.
template <class Owner>
FindControl control(std::string path) {
    return [path = std::move(path)] {
        const Owner* owner = findPanel<Owner>();
        return findControl(owner ? &owner->node() : nullptr, path);
    };
}

struct GuideStep : SLPopoutIntro::Step {
    /// Runs before the control is looked for.
    GuideStep before(Action action) const;
    /// Runs when the player finishes the step, before the control's own click.
    GuideStep then(void (HLTutsController::*link)()) const;
    /// For a control that is still moving into place.
    GuideStep slowly() const;
};

/// The player must tap the control.
GuideStep tapOn(FindControl control, std::string hintKey);
/// The control is only shown; the player goes on with the continue button.
GuideStep pointAt(FindControl control, std::string hintKey);

/// Slides a view's content to an offset, kept within its range.
void glide(ScrollView& view, Vec2 offset, float duration);
/// Slides the view that holds a landmark sideways until the landmark is in its middle.
void glideTo(const Node& landmark, float duration);

}  // namespace game
