#pragma once

#include <vector>

#include "engine/core/assets.h"
#include "engine/widgets/graphic.h"

namespace engine {

/// Shows a sprite in its node's rectangle, which by default has the sprite's size.
/// A sprite with a border is always stretched as a nine-slice.
class Image : public Graphic {
public:
    enum class Fit { Contain, Cover, Stretch };
    enum class Fill { FromLeft, FromRight, FromBottom, FromTop };

    Image() = default;
    explicit Image(Sprite sprite) : sprite_(sprite) {}
    /// A plain rectangle.
    explicit Image(Color plain) : plain_(true) { color = plain; }

    Fit fit = Fit::Contain;
    Fill fill = Fill::FromLeft;
    /// The fraction that is shown. A nine-slice is shortened, any other picture is cut off.
    float fillAmount = 1;
    float borderScale = 1;
    bool additive = false;

    /// The pictures that it will show next, which a window reads ahead and keeps while this one is shown, at the size
    /// that this one is shown.
    std::vector<Sprite> upcoming;

    Sprite sprite() const { return sprite_; }
    /// With none, nothing is drawn.
    void setSprite(Sprite sprite);
    /// From now on the node's pivot is that of its sprite, as for the parts of a figure.
    void hangBySpritePivot();

    Vec2 preferredSize(float availableWidth) const override;
    void paint(Painter& painter) const override;

private:
    Rect filledPart() const;
    /// Where the picture is shown, and which part of it.
    std::pair<Rect, Rect> placeOf(Sprite sprite, Rect area) const;

    Sprite sprite_;
    bool plain_ = false;
    bool followsPivot_ = false;
};

}  // namespace engine
