#pragma once

#include <optional>

#include "engine/core/geometry.h"

namespace engine {

/// How a node places its children. With `None` each child is placed by its own anchors.
enum class Flow { None, Row, Column, Grid, Stack };

enum class Align { Start, Centre, End, Stretch };
enum class Justify { Start, Centre, End, SpaceBetween, SpaceEvenly };

/// Points of a rectangle, as fractions from its bottom left.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1};
inline constexpr Vec2 Top{0.5F, 1};
inline constexpr Vec2 TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5F};
inline constexpr Vec2 Centre{0.5F, 0.5F};
inline constexpr Vec2 Right{1, 0.5F};
inline constexpr Vec2 BottomLeft{0, 0};
inline constexpr Vec2 Bottom{0.5F, 0};
inline constexpr Vec2 BottomRight{1, 0};
}  // namespace Anchor

/// A node's wishes about its rectangle. A side with no fixed length takes it from the node's content.
struct Layout {
    std::optional<float> width;
    std::optional<float> height;
    Vec2 minSize;
    std::optional<float> maxWidth;
    std::optional<float> maxHeight;
    Vec2 pivot = Anchor::Centre;

    // Outside a flow. On an axis where the anchors differ the node spans them, less its margin.
    Vec2 anchorMin = Anchor::Centre;
    Vec2 anchorMax = Anchor::Centre;
    Insets margin;
    /// Placed by its anchors although the parent has a flow.
    bool floating = false;

    // Inside the parent's flow. Inactive nodes take no room.
    /// Its share of the room that the other children of a row or a column leave.
    float grow = 0;
    std::optional<Align> alignSelf;

    // For its own children.
    Flow flow = Flow::None;
    int columns = 1;
    float gap = 0;
    Insets padding;
    /// Across the flow. A child with a fixed length that is asked to stretch is centred.
    Align align = Align::Stretch;
    Justify justify = Justify::Start;
};

}  // namespace engine
