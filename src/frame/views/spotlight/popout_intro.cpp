#include "frame/views/spotlight/popout_intro.h"

#include "engine/output/painter.h"
#include "frame/views/panel.h"
#include "frame/views/widgets/ornaments.h"

namespace game {
namespace {

constexpr float darkness = 0.7F;
constexpr float pauseBeforeStep = 0.33F;
constexpr Vec2 offScreen{-99900, -99900};
constexpr Vec2 smallestLight{90, 90};
/// The soft edge of the light, which lies outside the target.
constexpr float halo = 30;
constexpr float cornerScale = 0.42F;
constexpr float arrowRoom = 150;
/// From the middle of the screen to the hint, which keeps to the half that the target leaves free.
constexpr float hintHeight = 340;
/// The least room that a hint leaves beside a window's title: under it, or over it shared with the edge of the screen.
constexpr float hintMargin = 12;

/// The ribbon of the window or screen that holds `target`, whose title a hint above the target must leave readable.
const Node* ribbonOver(const Node& target) {
    for (const Node* holder = target.parent(); holder; holder = holder->parent()) {
        for (const Node* child : holder->children()) {
            if (child->activeSelf() && child->find("title")) return child;
        }
    }
    return nullptr;
}

/// A colour over its whole node, but for a soft hole where another node is.
class Darkness : public Graphic {
public:
    Ref<Node> hole;

    void paint(Painter& painter) const override {
        const Rect all = painter.rect();
        const Rect lit = Rect::around(hole->position, hole->size()).inset(-halo);
        if (lit.intersect(all).empty()) return painter.fill(all, color);
        painter.nineSlice("Fx/spotlight", lit, color, false, cornerScale);
        for (const Rect side : {Rect{all.min, {all.max.x, lit.min.y}}, Rect{{all.min.x, lit.max.y}, all.max},
                                Rect{{all.min.x, lit.min.y}, {lit.min.x, lit.max.y}},
                                Rect{{lit.max.x, lit.min.y}, {all.max.x, lit.max.y}}}) {
            if (!side.empty()) painter.fill(side, color);
        }
    }
};

}  // namespace

void SLPopoutIntro::build(Node& root) {
    const ui::Box screen = ui::Box(root).order(ui::orders::spotlight).solid();
    const auto dark = screen.add<Darkness>("maskedBackground").fill().into(maskedBackground);
    const ui::Box group = screen.group().fill().into(canvasGroup);

    const ui::Box spot = group.group("maskObject").size(smallestLight.x).into(maskObject);
    dark->hole = maskObject;
    hintImage = spot.image("ring", "Fx/spotlightRing").fill(-halo + 8).hidden();
    hintImage->borderScale = cornerScale;
    breathe(hintImage->node(), 1.04F, 1);
    maskObjectButton = spot.group("maskObjectButton").fill().tappable([this] { MaskedButtonTapped(); }).hidden();
    bob(group.group("arrow").into(arrow).image("picture", "Fx/arrow").pivot(Anchor::Bottom).node(), 22, 0.8F);

    const ui::Box hint = group.column(16).width(660).into(hintBox_);
    const ui::Box speech = hint.row().on(Surface::Parchment).into(hintSpeech_);
    speech.image("guide", "Portraits/speaker1").size(140);
    hintText = speech.text("hintText").fontSize(28).left().grow();
    // The row keeps the button's room, so that the hint does not jump when the button comes.
    const ui::Box buttonRow = hint.row().height(ui::metrics::buttonHeight).justify(Justify::End);
    continueButton = buttonRow.button("continueButton", "Continue", Tone::Gold, [this] { ContinueButtonTapped(); })
                         .width(230)
                         .hidden();
}

void SLPopoutIntro::StartTut(const SLTutManager& tutInfo) {
    restart();
    currentEvents = tutInfo.events;
    startRoutine(IEShowTut(0));
}

void SLPopoutIntro::Show(Vec2 position, const std::string& hint) {
    restart();
    currentEvents.clear();
    light(Rect::around(position, smallestLight));
    startRoutine(IEShowSingle(hint));
}

void SLPopoutIntro::restart() {
    ++tutorials_;
    stopAllRoutines();
    killTweens(*maskedBackground);
    killTweens(*canvasGroup);
    canInteracte = false;
    currentEventIndex = 0;
    continueButton->setActive(false);
    maskedBackground->color = Color::black().withAlpha(0);
    canvasGroup->alpha = 0;
    hintText->setText("");
    park();
    setActive(true);
}

void SLPopoutIntro::park() {
    target_ = nullptr;
    pointsArrow_ = false;
    maskObject->position = offScreen;
    arrow->position = offScreen;
    maskObjectButton->setActive(false);
    hintImage->setActive(false);
}

void SLPopoutIntro::light(Rect area) {
    maskObject->position = area.centre();
    maskObject->setSize({std::max(area.width(), smallestLight.x), std::max(area.height(), smallestLight.y)});
    placeHint(area);
    if (!pointsArrow_) return;
    // Where the hint went to the foot of the screen and left room under the light, the arrow points from the hint at
    // the light, over what lies between them. Else it points from above where the screen has room, or from below, at
    // the first of these places that is off the panel's other controls; and where both lie on one, as over the
    // forge's tabs, from above all the same: a neighbour partly hidden is better than a light with nothing pointing at
    // it. It never lies under the hint or off the screen.
    const Rect screen = node().rect();
    const Rect hint = Rect::around(hintBox_->position, hintBox_->size());
    const float halfWidth = arrow->child(0).size().x / 2;
    const Rect above{{area.centre().x - halfWidth, area.max.y}, {area.centre().x + halfWidth, area.max.y + arrowRoom}};
    const Rect below{{area.centre().x - halfWidth, area.min.y - arrowRoom}, {area.centre().x + halfWidth, area.min.y}};
    const auto shown = [&](Rect place) {
        return place.min.y >= screen.min.y && place.max.y <= screen.max.y && place.intersect(hint).empty();
    };
    const auto free = [&](Rect place) { return shown(place) && !liesOnAControl(place); };
    bool fromAbove = false;
    if (!(hintAtTheFoot_ && hint.max.y <= below.min.y)) {
        fromAbove = free(above) || (!free(below) && shown(above));
        if (!fromAbove && !shown(below)) {
            arrow->position = offScreen;
            return;
        }
    }
    arrow->position = {area.centre().x, fromAbove ? area.max.y : area.min.y};
    arrow->rotation = fromAbove ? 0 : 180;
}

bool SLPopoutIntro::liesOnAControl(Rect place) const {
    const Panel* panel = target_ ? target_->getInParents<Panel>() : nullptr;
    if (!panel) return false;
    const Rect lit = target_->worldRect();
    for (const Button* button : panel->node().getAllInChildren<Button>()) {
        const Node& control = button->node();
        if (control.isWithin(*target_) || target_->isWithin(control)) continue;
        const Rect rect = control.worldRect();
        // What holds the whole light, such as the backdrop, is the ground under it rather than a control beside it.
        if (rect.intersect(lit) != lit && !rect.intersect(place).empty()) return true;
    }
    return false;
}

void SLPopoutIntro::placeHint(Rect area) {
    hintAtTheFoot_ = false;
    hintBox_->position.y = area.centre().y > 0 ? -hintHeight : hintHeight;
    const Node* ribbon = area.centre().y > 0 || !target_ ? nullptr : ribbonOver(*target_);
    if (!ribbon) return;
    // Over the title where the room above it holds the hint, else under the light, else over it; never on the target's
    // light.
    const Rect screen = node().rect();
    const Rect title = ribbon->worldRect();
    const float whole = hintBox_->size().y;
    // The row of the continue button is empty unless the step has one, and may lie over the title.
    const float shown = continueButton->activeSelf() || hasContinueStep_ ? whole : hintSpeech_->size().y;
    const float room = screen.max.y - title.max.y;
    const float onTheLight = area.max.y + halo + whole;
    if (room >= shown + hintMargin && screen.max.y - (room - shown) / 2 >= onTheLight) {
        hintBox_->position.y = screen.max.y - (room - shown) / 2 - whole / 2;
        return;
    }
    // Next to the title the hint would hide the window's tabs, which under the light it leaves readable. It goes to
    // the foot of the screen, where it hides the least of what follows the light: the rows of a list, say, that the
    // hint speaks of.
    const float underTheLight = area.min.y - halo - hintMargin;
    if (underTheLight - shown >= screen.min.y + hintMargin) {
        hintBox_->position.y = screen.min.y + hintMargin + shown - whole / 2;
        hintAtTheFoot_ = true;
        return;
    }
    // Else just over the light, as low as it goes, where it hides the least of what follows the title. A target too
    // high for that gets the hint as near it as its light allows, which covers the least of the title.
    const float overTheLight = onTheLight + hintMargin;
    const float top =
        overTheLight <= title.min.y - hintMargin ? overTheLight : std::min(onTheLight, hintHeight + whole / 2);
    hintBox_->position.y = top - whole / 2;
}

void SLPopoutIntro::lateUpdate() {
    if (target_) light(target_->worldRect());
}

Routine SLPopoutIntro::IEShowTut(int index) {
    park();
    co_await seconds(pauseBeforeStep);

    const Step step = currentEvents.at(index);
    canInteracte = false;
    fadeTo(*maskedBackground, darkness, 2 * ratio);
    fadeTo(*canvasGroup, 1, 2 * ratio);
    if (step.showingCanvas) {
        fadeTo(*step.showingCanvas, 0, ratio / 2);
        co_await seconds(ratio / 2);
        step.showingCanvas->setActive(true);
        step.showingCanvas->alpha = 0;
        fadeTo(*step.showingCanvas, 1, ratio / 2);
    }
    const int tutorial = tutorials_;
    if (step.onWillShow) guard("onWillShow", step.onWillShow);
    if (tutorial != tutorials_) co_return;

    // Read again: the event may have given the step its target.
    target_ = currentEvents.at(index).positionTransform;
    if (!target_ && step.findTarget) target_ = step.findTarget();
    pointsArrow_ = step.isPositionTransformInOtherCanvas;
    hasContinueStep_ = step.hasContinueButton;
    if (!target_) hintBox_->position = {};
    fadeTo(*hintText, 0, ratio);
    co_await seconds(ratio);

    fadeTo(*hintText, 1, ratio);
    hintText->setText(ui::translate(step.script));
    continueButton->setActive(false);
    co_await seconds(ratio + step.waitingTimeAdd * ratio);
    // With nothing to tap on, the player would be stuck.
    offerTap(step.hasContinueButton || !target_ || maskObject->worldRect().intersect(node().worldRect()).empty());
}

Routine SLPopoutIntro::IEShowSingle(std::string hint) {
    fadeTo(*maskedBackground, darkness, ratio);
    fadeTo(*canvasGroup, 1, ratio);
    co_await seconds(ratio / 2);
    typeOut(*hintText, std::move(hint), ratio / 2);
    offerTap(false);
}

void SLPopoutIntro::offerTap(bool withContinueButton) {
    continueButton->setActive(withContinueButton);
    maskObjectButton->setActive(!withContinueButton);
    hintImage->setActive(!withContinueButton);
    if (withContinueButton) {
        continueButton->node().alpha = 0;
        fadeTo(continueButton->node(), 1, ratio);
    }
    canInteracte = true;
}

void SLPopoutIntro::MaskedButtonTapped() {
    if (canInteracte) startRoutine(IEEndCurrentTut());
}

void SLPopoutIntro::ContinueButtonTapped() {
    MaskedButtonTapped();
}

Routine SLPopoutIntro::IEEndCurrentTut() {
    canInteracte = false;
    if (continueButton->activeSelf()) {
        killTweens(continueButton->node());
        fadeTo(continueButton->node(), 0, 0.3F * ratio).onComplete([this] { continueButton->setActive(false); });
    }
    maskObjectButton->setActive(false);
    hintImage->setActive(false);
    if (currentEventIndex >= std::ssize(currentEvents)) co_return co_await IEEndAllTut();

    const Step step = currentEvents[currentEventIndex];
    const Ref<Button> button = step.invokeMaskedObjectEvent && target_ ? target_->getInParents<Button>() : nullptr;
    const int tutorial = tutorials_;
    if (step.onTouchedTarget) guard("onTouchedTarget", step.onTouchedTarget);
    const bool stepsRemain = tutorial == tutorials_ && ++currentEventIndex < std::ssize(currentEvents);
    if (tutorial == tutorials_ && !stepsRemain) startRoutine(IEEndAllTut());
    if (button) guard("the target's click", [&] { button->click(); });
    if (tutorial == tutorials_ && stepsRemain) startRoutine(IEShowTut(currentEventIndex));
}

Routine SLPopoutIntro::IEEndAllTut() {
    co_await IEDismiss();
}

Routine SLPopoutIntro::IEDismiss() {
    fadeTo(*maskedBackground, 0, ratio / 2);
    fadeTo(*canvasGroup, 0, ratio);
    park();
    co_await seconds(ratio / 2);
    setActive(false);
}

}  // namespace game
