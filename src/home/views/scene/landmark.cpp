/*
 * Places pictures on a ground by their sprite's pivot and turns them into tappable landmarks with
 * a name plate. It also supplies the ribbon and close button for full-screen panels, and passes
 * click labels to analytics.
 */
#include "home/views/scene/landmark.h"

#include "frame/rules/device.h"
#include "frame/rules/sound_manager.h"
#include "home/views/scene/feature_lock.h"

namespace game {

ui::Widget<Image> addProp(ui::Box ground, std::string name, Sprite picture, Vec2 foot) {
    const auto prop = ground.image(std::move(name), picture).at(Anchor::Centre, foot);
    prop->hangBySpritePivot();
    return prop;
}

Landmark addLandmark(ui::Box ground, LandmarkPlan plan) {
    const auto button = addProp(ground, std::move(plan.name), plan.picture, plan.foot).box().tappable(plan.onTap);
    button->pressedScale = 0.97F;
    button->greyWhenDisabled = false;

    // The pivot's share of the picture's height is the foot's distance from the bottom edge. With
    // a height of 200 and a pivot at 0.1 that is 20, so the plate's top edge hangs at 24, just
    // above the foot.
    const float footHeight = plan.picture.size().y * button.node().layout().pivot.y;
    const ui::Box plate =
        button.box().group("plate").asColumn(-4).on(Surface::Wood).padding({26, 7}).minWidth(140).solid();
    plate.at(Anchor::Bottom, {0, footHeight + 4}).pivot(Anchor::Top);
    const auto name = plate.label(plan.nameKey, Style::Small).fontSize(24);
    if (plan.lock) plate.node().add<HLSingleLock>(*plan.lock);
    return {button, plate, name};
}

Node& plateOf(const Node& landmark) {
    // The search goes by the name that `addLandmark` gives the plate, so the two strings must stay
    // equal.
    return *landmark.find("plate");
}

ui::Box addScreenHeader(ui::Box screen, std::string_view titleKey, Action onClose) {
    constexpr float top = ui::metrics::topBarHeight + 16;
    const ui::Box ribbon = screen.stack().at(Anchor::Top, {0, -top}).height(88).minWidth(400).padding({62, 4, 62, 14});
    ribbon.background("Kit/ribbon");
    ribbon.label(titleKey, Style::Title).fontSize(38).named("title");
    return screen.button("closeBtn", "", Tone::Danger, std::move(onClose))
        .icon("Icons/close")
        .sound(static_cast<int>(Sound::Close))
        .padding({0, 0, 0, 8})
        .size(72, 74)
        .at(Anchor::TopRight, {-18, -top})
        .box();
}

void reportClick(std::string_view label) {
    device().analytics->event("ClickEvent", label);
}

}  // namespace game
