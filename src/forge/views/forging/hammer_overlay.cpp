/*
 * Draws the anvil scene and plays a strike of three blows. The swing, the sparks and the wait
 * before the sound are all built from the same time constants, so a change to one of them moves
 * the picture and the start of the sound together. Callers await `play`, which returns after the
 * fade.
 */
#include "forge/views/forging/hammer_overlay.h"

#include "frame/rules/sound_manager.h"

namespace game {
namespace {

/// The sound starts with the first blow, and has one every half second.
constexpr float firstBlow = 0.2F;
// Must stay above 0.45 s: the hammer is back up 0.35 s after a blow and starts down 0.1 s before
// the next, and the keys have to stay in order of time.
constexpr float blowInterval = 0.5F;
constexpr int blowCount = 3;
constexpr float shownFor = 1.6F;
constexpr float fadeOutTime = 0.3F;
constexpr float raisedAngle = -70;

}  // namespace

void HammerOverlay::build(Node& root) {
    ui::backdrop(root);
    const auto smithy = ui::Box(root).group("forgeAnim").offset({-30, -40}).scaled(1.4F);
    const auto part = [&smithy](const char* name, Vec2 place) -> Node& {
        const auto image = smithy.image(name, cat("Forge/", name)).offset(place);
        image->hangBySpritePivot();
        return image.node();
    };
    smithy.image("glow", "Fx/glow").size(560).color(ui::colors::gold.withAlpha(0.5F)).additive();
    part("anvil", {});
    part("hotBlade", {0, 10});
    Node& hammer = part("hammer", {140, 42});
    Node& sparks = part("sparks", {0, 16});

    Curve swing{{0, raisedAngle}};
    Curve flash{{0, 0}};
    for (int i = 0; i < blowCount; ++i) {
        // The blows land at 0.2, 0.7 and 1.2 s.
        const float blow = firstBlow + blowInterval * static_cast<float>(i);
        swing.insert(swing.end(),
                     {{blow - 0.1F, raisedAngle}, {blow, 0}, {blow + 0.06F, 0}, {blow + 0.35F, raisedAngle}});
        // The sparks are dark until just before the blow, brightest 0.04 s after it and gone at
        // 0.3 s.
        flash.insert(flash.end(), {{blow - 0.01F, 0}, {blow + 0.04F, 1}, {blow + 0.3F, 0}});
    }
    auto& animator = root.add<Animator>();
    animator.defaultState = "strike";
    animator.define("strike", shownFor).track(hammer, Property::Rotation, swing).track(sparks, Property::Alpha, flash);
}

Routine HammerOverlay::play() {
    panel<HammerOverlay>().show();
    co_await seconds(firstBlow);
    sound().PlayButtonSound(Sound::Forge);
    co_await seconds(shownFor - firstBlow);
    panel<HammerOverlay>().hide();
    // Waits out the fade, so that a result opens only when the overlay has gone.
    co_await seconds(fadeOutTime);
}

}  // namespace game
