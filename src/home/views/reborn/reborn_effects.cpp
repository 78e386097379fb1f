/*
 * Plays two full-screen effects from nodes made once in `build`: a door that grows into a white
 * flash, and coloured bands that jump about. Their routines only move, scale and fade those nodes,
 * so they have to set the starting values themselves.
 */
#include "home/views/reborn/reborn_effects.h"

#include <array>

#include "frame/views/widgets/ornaments.h"

namespace game {

void RebornAnimation::build(Node& root) {
    const ui::Box stage = ui::Box(root).group().fill().into(stage_);
    stage.wash("night", ui::colors::night);
    const ui::Box door = stage.group().into(door_);
    // The sign of `secondsPerTurn` gives the direction: 14 turns by 360 degrees in 14 seconds, -8
    // turns by -360 in 8.
    const auto spin = [&](Sprite picture, float side, Color color, float secondsPerTurn) {
        Node& disc = door.image("light", picture).size(side).color(color).additive().node();
        rotateTo(disc, secondsPerTurn > 0 ? 360 : -360, std::abs(secondsPerTurn))
            .ease(Ease::Linear)
            .loops(Tween::forever);
    };
    spin("Fx/rays", 900, ui::colors::brightInfo.withAlpha(0.5F), 14);
    spin("Fx/magicCircle", 520, ui::colors::gold, -8);
    door.image("door", "Home/rebornDoor");
    addMotes(stage, {700, 1200});
    // The flash hangs on the root and not on the stage, so it can still fade after the stage is
    // switched off.
    flash_ = ui::Box(root).wash("flash", Color::white());
}

Routine RebornAnimation::IEPlay() {
    constexpr float flashTime = 0.6F;
    // An earlier run leaves the stage switched off and the door large, so both are reset here.
    stage_->setActive(true);
    stage_->alpha = flash_->alpha = 0;
    door_->setScale(0.7F);
    fadeTo(*stage_, 1, 0.5F);
    scaleTo(*door_, 3.2F, climax).ease(Ease::InCubic);
    // Waits 3 - 0.6 = 2.4 seconds, so that the flash is fully white exactly at `climax`.
    co_await seconds(climax - flashTime);
    fadeTo(*flash_, 1, flashTime).ease(Ease::InQuad);
    co_await seconds(flashTime);
    // The stage goes while the white hides it, and the clearing flash uncovers what lies behind.
    stage_->setActive(false);
    fadeTo(*flash_, 0, 1.4F).ease(Ease::InQuad);
}

void Glitch::build(Node& root) {
    constexpr int bandCount = 14;
    constexpr std::array tints{ui::colors::brightInfo, ui::colors::brightBad, ui::colors::night};
    // Bands share three tints in turn: bands 0, 3 and 6 get the first.
    for (int band = 0; band < bandCount; ++band) {
        bands_.push_back(ui::Box(root).add<Image>("band", tints.at(band % tints.size()).withAlpha(0.4F)));
    }
}

Routine Glitch::IEFlicker() {
    Random& dice = world().cosmeticRandom();
    while (true) {
        // Read again in each round, so the bands follow a change of the canvas size.
        const Vec2 canvas = world().canvasSize();
        for (const Ref<Image>& band : bands_) {
            band->node().setSize({canvas.x * dice.range(0.4F, 1.6F), dice.range(4.F, 60.F)});
            band->node().position = canvas * Vec2{dice.range(-0.3F, 0.3F), dice.range(-0.5F, 0.5F)};
        }
        co_await seconds(0.12F);
    }
}

}  // namespace game
