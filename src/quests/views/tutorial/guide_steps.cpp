/*
 * Finds the controls that tutorial steps point at, builds the steps, and slides scroll views to
 * landmarks. A finder runs only when it is called, so a step can be written before its panel
 * exists. before(), then() and slowly() each return a changed copy, which lets them be chained in
 * one expression.
 */
#include "quests/views/tutorial/guide_steps.h"

#include <span>

#include "frame/rules/split.h"
#include "quests/views/tutorial/tuts_controller.h"

namespace game {
namespace {

// Goes depth first and skips a hidden child with all that is below it. For card/hireBtn, a child
// named card uses up the first name, and hireBtn is then sought at any depth below it. The names
// must not be empty.
Node* findBelow(const Node& parent, std::span<const std::string_view> names) {
    for (Node* child : parent.children()) {
        if (!child->activeInHierarchy()) continue;
        const auto rest = child->name == names.front() ? names.subspan(1) : names;
        if (Node* found = rest.empty() ? child : findBelow(*child, rest)) return found;
    }
    return nullptr;
}

}  // namespace

Node* findControl(const Node* root, std::string_view path) {
    Node* found = root ? findBelow(*root, split(path, "/")) : nullptr;
    if (!found) {
        reportProblem(cat("the tutorial finds no ", path));
    } else if (auto* list = found->parent()->getInParents<ScrollView>(); list && list->axes() == Axes::Vertical) {
        list->reveal(*found);
    }
    return found;
}

GuideStep GuideStep::before(Action action) const {
    GuideStep step = *this;
    step.onWillShow = std::move(action);
    return step;
}

GuideStep GuideStep::then(void (HLTutsController::*link)()) const {
    GuideStep step = *this;
    // The director is looked up at the touch, not when the list is written.
    step.onTouchedTarget = [link] { (panel<HLTutsController>().*link)(); };
    return step;
}

GuideStep GuideStep::slowly() const {
    GuideStep step = *this;
    step.waitingTimeAdd = 2;
    return step;
}

GuideStep tapOn(FindControl control, std::string hintKey) {
    return {{.findTarget = std::move(control), .script = std::move(hintKey), .invokeMaskedObjectEvent = true}};
}

GuideStep pointAt(FindControl control, std::string hintKey) {
    return {{.findTarget = std::move(control), .script = std::move(hintKey), .hasContinueButton = true}};
}

void glide(ScrollView& view, Vec2 offset, float duration) {
    const Rect range = view.offsetRange();
    // An older slide or tween would compete with the new one for the content's position.
    view.stopMoving();
    killTweens(view.content());
    moveTo(view.content(),
           {std::clamp(offset.x, range.min.x, range.max.x), std::clamp(offset.y, range.min.y, range.max.y)}, duration);
}

void glideTo(const Node& landmark, float duration) {
    ScrollView& view = *Ref(landmark.getInParents<ScrollView>());
    // Not measured on the canvas, where a panel that is still popping up has no size yet.
    float x = 0;
    // A landmark at 200 in a group at 300 gives 500, so the content goes to -500. The landmark
    // must lie below the view's content, where the loop ends.
    for (const Node* node = &landmark; node != &view.content(); node = node->parent()) x += node->localPosition().x;
    glide(view, {-x, view.content().position.y}, duration);
}

}  // namespace game
