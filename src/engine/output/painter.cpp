#include "engine/output/painter.h"

#include "engine/scene/stage.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

std::uint8_t byteOf(float channel) {
    return static_cast<std::uint8_t>(clamp01(channel) * 255 + 0.5F);
}

}  // namespace

void DrawList::record(World& world) {
    vertices.clear();
    batches.clear();
    screen = {{}, world.screenSize()};
    frame = world.time().frame;
    background = {0, 0, 0, 255};
    ahead.clear();
    keepsCovered = world.state<PicturesAhead>().underCover;
    world.assets().fonts().trim();
    const float zoom = world.pixelsPerUnit();
    const Transform toScreen{{zoom, 0}, {0, -zoom}, world.screenSize() / 2};
    world.state<Recorded>().frame = frame;
    const Stage stage(world.root(), true);
    for (const StagedNode& staged : stage.nodes()) {
        if ((staged.alpha <= 0 && !staged.preparing) || staged.aheadClip.empty() || staged.node->components().empty())
            continue;
        Painter painter(*this, toScreen * staged.transform, toScreen.bounds(staged.clip), staged.rect, staged.alpha,
                        staged.grey, toScreen * staged.atRest, staged.comesToRest);
        painter.asksAheadWithin(toScreen.bounds(staged.aheadClip));
        for (const auto& component : staged.node->components()) {
            if (component->live()) component->guard("paint", [&] { component->paint(painter); });
        }
    }
}

float Painter::pixelScale() const {
    return std::sqrt(std::abs(toScreen_.determinant()));
}

float Painter::restingScale() const {
    return std::sqrt(std::abs(atRest_.determinant()));
}

float Painter::sizingScale() const {
    // Drawn from more than twice its size, with no smaller one to blend in between, a picture would shimmer.
    constexpr float mostShrunk = 2;
    return std::min(restingScale(), pixelScale() * mostShrunk);
}

TextureKey Painter::textureFor(Sprite sprite, float magnification, float scale) const {
    // Each level is two thirds or three quarters of the one before; a sprite is drawn from the smallest that is about
    // as large as it is shown, or larger.
    constexpr float mostMagnified = 1.04F;
    int reduction = 0;
    for (float shown = magnification * scale / sprite.info()->density; reduction < mostReductions; ++reduction) {
        const float step = reduction % 2 == 0 ? 1.5F : 4.F / 3;
        if (shown * step > mostMagnified) break;
        shown *= step;
    }
    return {sprite.info(), reduction, grey_};
}

void Painter::fill(Rect area, Color color, bool additive) const {
    quad({}, area, {}, color, additive);
}

void Painter::sprite(Sprite sprite, Rect area, Color color, bool additive, Rect part) const {
    if (!sprite || part.empty()) return;
    const Vec2 natural = sprite.size() * part.size();
    const float magnification = std::max(area.width() / natural.x, area.height() / natural.y);
    quad(textureFor(sprite, magnification, sizingScale()), area, part, color, additive);
    aheadAtRest(sprite, area, magnification);
}

void Painter::ahead(Sprite sprite, Rect area, Rect part) const {
    if (!sprite || part.empty() || area.empty() || !sees(area)) return;
    const Vec2 natural = sprite.size() * part.size();
    list_.ahead.push_back(
        textureFor(sprite, std::max(area.width() / natural.x, area.height() / natural.y), sizingScale()));
}

void Painter::aheadAtRest(Sprite sprite, Rect area, float magnification) const {
    // Where it is seen now, or, while it is too small for that, where it comes to rest: the clip is as it is now, and
    // what lies in a corner of a clipping node popping in may be seen within it, though not there.
    if (!comesToRest_ || restingScale() <= sizingScale() || area.empty() ||
        (!sees(area) && atRest_.bounds(area).intersect(clip_).empty()))
        return;
    const TextureKey resting = textureFor(sprite, magnification, restingScale());
    if (resting != textureFor(sprite, magnification, sizingScale())) list_.ahead.push_back(resting);
}

void Painter::nineSlice(Sprite sprite, Rect area, Color color, bool additive, float borderScale) const {
    if (!sprite || area.empty()) return;
    const Insets border = sprite.info()->border;
    const Vec2 size = sprite.size();
    // A rectangle too small for its border gets a smaller border, with the corners still round.
    const float scale = std::min(
        {borderScale, area.width() / std::max(border.total().x, 1.F), area.height() / std::max(border.total().y, 1.F)});
    const std::array xs{area.min.x, area.min.x + border.left * scale, area.max.x - border.right * scale, area.max.x};
    const std::array ys{area.min.y, area.min.y + border.bottom * scale, area.max.y - border.top * scale, area.max.y};
    const std::array us{0.F, border.left / size.x, 1 - border.right / size.x, 1.F};
    const std::array vs{0.F, border.bottom / size.y, 1 - border.top / size.y, 1.F};
    const TextureKey texture = textureFor(sprite, scale, sizingScale());
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            quad(texture, {{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}},
                 {{us[column], vs[row]}, {us[column + 1], vs[row + 1]}}, color, additive);
        }
    }
    aheadAtRest(sprite, area, scale);
}

void Painter::glyph(const GlyphImage& image, Vec2 pen, float rasterScale, Color color) const {
    const Vec2 topLeft = pen + Vec2{image.offset.x, -image.offset.y} / rasterScale;
    const Vec2 size = image.source.size() / rasterScale;
    constexpr float side = AtlasPage::side;
    const Rect part{{image.source.min.x / side, 1 - image.source.max.y / side},
                    {image.source.max.x / side, 1 - image.source.min.y / side}};
    // A baseline on a whole pixel keeps letters crisp; rounding across would make their spacing uneven.
    const float baseline = toScreen_(pen).y;
    const Vec2 nudge{0, toScreen_.xAxis.y == 0 ? std::round(baseline) - baseline : 0};
    quad({.glyphPage = image.page}, {topLeft - Vec2{0, size.y}, topLeft + Vec2{size.x, 0}}, part, color, false, nudge);
}

bool Painter::hides(Rect screen, const TextureKey& texture, Rect area, Color color, bool additive) const {
    const bool upright = toScreen_.xAxis.y == 0 && toScreen_.yAxis.x == 0;
    const Rect covered = toScreen_.bounds(area);
    // Every pixel whose centre it covers is drawn over.
    constexpr Vec2 centre{0.5F, 0.5F};
    return !texture.sprite && texture.glyphPage < 0 && !additive && byteOf(color.a * alpha_) == 255 && upright &&
           clip_.intersect(screen) == screen && covered.contains(screen.min + centre) &&
           covered.contains(screen.max - centre);
}

void Painter::quad(const TextureKey& texture, Rect area, Rect part, Color color, bool additive, Vec2 nudge) const {
    if (area.empty() || color.a <= 0) return;
    if (!sees(area)) {
        // Cut off, but about to come into sight.
        if (texture.sprite && !toScreen_.bounds(area).intersect(aheadClip_).empty()) list_.ahead.push_back(texture);
        return;
    }
    // An invisible node that is being prepared draws nothing, and asks for what it would draw.
    if (alpha_ <= 0) {
        if (texture.sprite) list_.ahead.push_back(texture);
        return;
    }
    if (grey_) color = {color.luminance(), color.luminance(), color.luminance(), color.a};

    auto& batches = list_.batches;
    if (hides(list_.screen, texture, area, color, additive)) {
        if (list_.keepsCovered) {
            for (const DrawList::Batch& batch : batches) {
                if (batch.texture.sprite) list_.ahead.push_back(batch.texture);
            }
        } else {
            // What is covered now is not coming soon either.
            list_.ahead.clear();
        }
        batches.clear();
        list_.vertices.clear();
        list_.background = {byteOf(color.r), byteOf(color.g), byteOf(color.b), 255};
        return;
    }
    if (batches.empty() || batches.back().texture != texture || batches.back().clip != clip_ ||
        batches.back().additive != additive) {
        batches.push_back({texture, clip_, additive, static_cast<int>(list_.vertices.size())});
    }
    const std::array bytes{byteOf(color.r), byteOf(color.g), byteOf(color.b), byteOf(color.a * alpha_)};
    for (const Vec2 corner : {Anchor::BottomLeft, Anchor::BottomRight, Anchor::TopRight, Anchor::TopLeft}) {
        const Vec2 uv = part.min * (Vec2{1, 1} - corner) + part.max * corner;
        const Vec2 point = area.min * (Vec2{1, 1} - corner) + area.max * corner;
        list_.vertices.push_back({toScreen_(point) + nudge, bytes, {uv.x, 1 - uv.y}});
    }
    batches.back().vertexCount += 4;
}

}  // namespace engine
