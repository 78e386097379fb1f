#include "frame/views/widgets/ornaments.h"

#include "frame/rules/localization.h"
#include "frame/views/widgets/frame_anim.h"
#include "ui/kit.h"

namespace game {

ui::Widget<Image> addShowpiece(ui::Box column, Sprite picture, float side) {
    constexpr float turnTime = 24;
    const ui::Box stage = column.group().height(side);
    const auto rays = stage.image("rays", "Fx/rays").size(side * 1.45F).color(ui::colors::gold);
    rotateTo(rays.node(), -360, turnTime).ease(Ease::Linear).loops(Tween::forever).realTime();
    return stage.image("picture", picture).size(side * 1.5F, side);
}

// These move slowly, most by less than a pixel a frame: they move by whole pixels, so that the frames in between show
// nothing new and need not be drawn again.

void bob(Node& node, float height, float period) {
    const auto rise = [&node, height, from = std::optional<Vec2>()](float t) mutable {
        if (!from) from = node.position;
        const Node* space = node.parent();
        const float pixels = space ? space->pixelsPerUnit() : 0;
        const float offset = height * t;
        node.position = *from + Vec2{0, pixels > 0 ? std::round(offset * pixels) / pixels : offset};
    };
    tween(node, period / 2, rise).ease(Ease::InOutSine).loops(Tween::forever, Loop::Yoyo);
}

void breathe(Node& node, float largest, float period) {
    // Its pictures are those of its largest size all the while, rather than read again in each size it passes through.
    const Vec2 sizing{std::max(largest, node.scale.x), std::max(largest, node.scale.y)};
    node.sizingScale = sizing;
    node.growsToSizing = true;
    const auto swell = [&node, largest, from = std::optional<Vec2>()](float t) mutable {
        if (!from) from = node.scale;
        const Vec2 grown = mix(*from, Vec2{largest, largest}, t);
        // The pixels that the longer side spans at a scale of 1: it grows by one of them at a time.
        const Node* space = node.parent();
        const float pixels = std::max(node.size().x, node.size().y) * (space ? space->pixelsPerUnit() : 0);
        const auto step = [pixels](float growth) { return pixels > 0 ? std::round(growth * pixels) / pixels : growth; };
        node.scale = *from + Vec2{step(grown.x - from->x), step(grown.y - from->y)};
    };
    const auto stopped = [&node, sizing] {
        if (node.sizingScale == sizing) node.sizingScale = {};
    };
    world().tweens().add(node, period / 2, swell, stopped).ease(Ease::InOutSine).loops(Tween::forever, Loop::Yoyo);
}

ui::Widget<Image> addFlipbook(ui::Box parent, std::string name, std::string_view folder) {
    constexpr float eightSpritesASecond = 1.33F;
    std::vector<Sprite> frames = world().assets().spritesIn(folder);
    const auto image = parent.image(std::move(name), frames.at(0));
    // The player shows the last sprite of a sequence for one frame only.
    frames.push_back(frames.front());
    image.node().add<HLFrameAnim>(std::move(frames)).Speed = eightSpritesASecond;
    return image;
}

ui::Widget<Component> addMotes(ui::Box parent, Vec2 area) {
    const auto motes = parent.add<ParticleSystem>("motes", Emitter{.sprite = "Fx/sparkle",
                                                                   .burst = 8,
                                                                   .rate = 5,
                                                                   .loop = true,
                                                                   .life = {2, 4},
                                                                   .area = area,
                                                                   .direction = {70, 110},
                                                                   .speed = {15, 45},
                                                                   .size = {10, 26},
                                                                   .spin = {-60, 60},
                                                                   .color = ui::colors::gold,
                                                                   .fadeIn = 0.3F,
                                                                   .additive = true});
    return ui::Widget<Component>(*motes);
}

Sprite gameLogo() {
    if (!isChinese()) return "Start/logo_english";
    return isTraditionalChinese() ? "Start/logo_traditional" : "Start/logo_simplified";
}

}  // namespace game
