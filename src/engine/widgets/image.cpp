/*
 * Sizes and draws a picture, or a plain colour, inside its node's rectangle. Painting takes one of
 * three paths: a plain fill, a nine-slice for a sprite with a border, or a fitted picture. All of
 * them apply the fraction from filledPart(), and placeOf() does the fitting both for the current
 * sprite and for those read ahead.
 */
#include "engine/widgets/image.h"

#include "engine/output/painter.h"

namespace engine {
namespace {

Rect partOf(Rect whole, Rect fractions) {
    return {whole.at(fractions.min), whole.at(fractions.max)};
}

}  // namespace

void Image::setSprite(Sprite sprite) {
    // The exchange stores the new sprite before the comparison with the old one, so the pivot
    // below is already taken from the new sprite.
    if (sprite == std::exchange(sprite_, sprite)) return;
    node().invalidateLayout();
    if (followsPivot_) hangBySpritePivot();
}

void Image::hangBySpritePivot() {
    // The flag is kept even without a sprite; the pivot then follows once setSprite() brings one.
    followsPivot_ = true;
    if (sprite_) node().editLayout().pivot = sprite_.info()->pivot;
}

Vec2 Image::preferredSize(float /*availableWidth*/) const {
    const Vec2 natural = sprite_.size();
    const Layout& wish = node().layout();
    if (!sprite_ || sprite_.info()->border != Insets{}) return natural;
    // Keeps the proportions: a 200 by 100 sprite with a wished width of 50 becomes 50 by 25. A
    // wished width wins over a wished height.
    if (wish.width) return natural * (*wish.width / natural.x);
    return wish.height ? natural * (*wish.height / natural.y) : natural;
}

Rect Image::filledPart() const {
    const float amount = clamp01(fillAmount);
    switch (fill) {
        case Fill::FromLeft: break;
        // In fractions of the rectangle: an amount of 0.25 leaves x from 0.75 to 1.
        case Fill::FromRight: return {{1 - amount, 0}, {1, 1}};
        case Fill::FromBottom: return {{0, 0}, {1, amount}};
        case Fill::FromTop: return {{0, 1 - amount}, {1, 1}};
    }
    return {{0, 0}, {amount, 1}};
}

void Image::paint(Painter& painter) const {
    const Rect area = painter.rect();
    const Rect filled = filledPart();
    if (!sprite_) {
        if (plain_) painter.fill(partOf(area, filled), color, additive);
        return;
    }
    if (sprite_.info()->border != Insets{})
        return painter.nineSlice(sprite_, partOf(area, filled), color, additive, borderScale);

    const auto [shown, source] = placeOf(sprite_, area);
    painter.sprite(sprite_, shown, color, additive, source);
    for (const Sprite next : upcoming) {
        if (!next || next == sprite_ || next.info()->border != Insets{}) continue;
        const auto [place, part] = placeOf(next, area);
        painter.ahead(next, place, part);
    }
}

// For a 200 by 100 sprite in a 100 by 100 area the ratios are 0.5 and 1. Contain scales by the
// smaller and shows 100 by 50 in the middle; Cover fills the area with the middle half of the
// sprite's width. The fill then cuts target and source alike, so the picture is not squeezed.
std::pair<Rect, Rect> Image::placeOf(Sprite sprite, Rect area) const {
    const Rect filled = filledPart();
    const Vec2 ratios{area.width() / sprite.size().x, area.height() / sprite.size().y};
    Rect shown = area;
    Rect source{{0, 0}, {1, 1}};
    if (fit == Fit::Contain) shown = Rect::around(area.centre(), sprite.size() * std::min(ratios.x, ratios.y));
    if (fit == Fit::Cover && !area.empty())
        source = Rect::around(Anchor::Centre, ratios / std::max(ratios.x, ratios.y));
    return {partOf(shown, filled), partOf(source, filled)};
}

}  // namespace engine
