/*
 * Small components that drive the look of pictures from code: fading with a parent, treating a
 * group of graphics as one, stepping through frames, picking a random sprite and advancing
 * particles.
 */
#include "skills/views/effects/sprite_helpers.h"

#include "engine/scene/world.h"
#include "engine/widgets/text.h"

namespace game {

void SpriteAlphaHelper::awake() {
    sp = node().get<SpriteRenderer>();
    // A parent assigned beforehand is kept.
    if (!parentCg) parentCg = node().parent();
}

void SpriteAlphaHelper::update() {
    if (sp && parentCg) sp->color = color.withAlpha(parentCg->alpha);
}

// Collected afresh on each call, so children added later are included. Sprite renderers come
// first, which decides whose values alpha and color report.
std::vector<Graphic*> SpriteRendererGroup::members() const {
    std::vector<Graphic*> found;
    for (auto* picture : node().getAllInChildren<SpriteRenderer>()) found.push_back(picture);
    if (effectUIImages) {
        for (auto* image : node().getAllInChildren<Image>()) found.push_back(image);
    }
    if (effectUITexts) {
        for (auto* text : node().getAllInChildren<Text>()) found.push_back(text);
    }
    return found;
}

float SpriteRendererGroup::alpha() const {
    // With no members, the value last set is returned.
    const auto graphics = members();
    return graphics.empty() ? _alpha : graphics.front()->color.a;
}

void SpriteRendererGroup::setAlpha(float alpha) {
    _alpha = alpha;
    for (Graphic* graphic : members()) graphic->color.a = alpha;
}

Color SpriteRendererGroup::color() const {
    const auto graphics = members();
    return graphics.empty() ? Color::white() : graphics.front()->color;
}

void SpriteRendererGroup::setColor(Color color) {
    for (Graphic* graphic : members()) graphic->color = color;
}

Tween SpriteRendererGroup::DOColor(SpriteRendererGroup& gp, Color c, float duration) {
    // The starting colour is read once, when the tween is made; each step then overwrites the
    // whole group, alpha included.
    return tween(gp, duration, [&gp, from = gp.color(), c](float t) { gp.setColor(mix(from, c, t)); });
}

void HLLightAnim::build(Node& root) {
    image = root.get<Image>();
}

void HLLightAnim::update() {
    if (sprites.empty()) return;
    const int last = static_cast<int>(sprites.size()) - 1;
    // The step is per update, not per second. With four sprites and a Speed of 15, count goes 1.5,
    // 3, 4.5; the last is held to index 3, and the next update starts over from 0.
    if (count > static_cast<float>(last)) count = 0;
    count += Speed * 0.1F;
    const int index = std::min(static_cast<int>(count), last);
    if (index == currIndex) return;
    currIndex = index;
    image->setSprite(sprites.at(index));
}

void HLDIamondHeroAnim::awake() {
    sprites = world().assets().spritesIn("Sprites/ShareImage/animation_zuanshi_xing");
}

void RandomSprite::randomSp() {
    const Ref<Image> image = node().get<Image>();
    image->setSprite(sps.at(world().random().range(0, static_cast<int>(sps.size()))));
}

void ParticleSystemManager::createParticleAhead() {
    constexpr float headStart = 30;
    // Runs each system ahead, so that it appears already filled with particles.
    for (const auto& system : particleSystems) system->simulate(headStart);
}

}  // namespace game
