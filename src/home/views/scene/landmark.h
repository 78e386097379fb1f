#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "frame/views/panel.h"
#include "home/rules/kingdom.h"

namespace game {

/// A building or a figure that stands in a picture and opens something.
struct LandmarkPlan {
    std::string name;
    Sprite picture;
    /// Where it stands, from the middle of the ground.
    Vec2 foot;
    std::string_view nameKey;
    Action onTap;
    /// Puts that feature's padlock on the name plate.
    std::optional<Feature> lock = {};
};

struct Landmark {
    ui::Widget<Button> button;
    /// A column that starts with the name, and the place for badges. A tap on it counts for the landmark.
    ui::Box plate;
    Ref<Text> name;
};

Landmark addLandmark(ui::Box ground, LandmarkPlan plan);
/// The name plate of a landmark's button.
Node& plateOf(const Node& landmark);
/// A picture with its pivot on a point of the ground.
ui::Widget<Image> addProp(ui::Box ground, std::string name, Sprite picture, Vec2 foot);

/// The ribbon and the close button of a panel that fills the screen with a picture. Gives the button, "closeBtn".
ui::Box addScreenHeader(ui::Box screen, std::string_view titleKey, Action onClose);

/// Tells the analytics service which entry the player used.
void reportClick(std::string_view label);

}  // namespace game
