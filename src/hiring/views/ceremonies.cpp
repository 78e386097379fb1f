/*
 * Stages the full-screen effects for knights that arrive or grow, and supplies the card, pop and
 * burst motions used around them. Both effects build on one stage, start through begin(), and run
 * a coroutine that ends in flash(). The scene then stays up until finish() is called: IEAnnounce()
 * does so itself, while whoever calls play() must do it after `duration`. `playing_` and `fade_`
 * together tell update() when the node can be switched off.
 */
#include "hiring/views/ceremonies.h"

#include "engine/animation/particles.h"
#include "frame/rules/sound_manager.h"
#include "knights/rules/base_stats.h"
#include "knights/rules/roster.h"
#include "skills/views/models/character_model_controller.h"

namespace game {
namespace {

// Measured from the middle of the stage. The circle lies here, and the cards and the lifted knight
// start from here.
constexpr float floorY = -230;
constexpr float fadeTime = 0.25F;
constexpr float figureScale = 1.1F;
// Degrees a second
constexpr float raysSpeed = 14;
constexpr float circleSpeed = 120;

}  // namespace

void Radiance::build(Node& root) {
    const auto middle = ui::Box(root).size(side_).at(Anchor::Centre);
    root.takesInput = false;
    rays_ = middle.image("rays", "Fx/rays").fill().additive();
    glow_ = middle.image("glow", "Fx/glow").fill(side_ * 0.1F).additive();
    middle
        .add<ParticleSystem>("sparkles", Emitter{.sprite = "Fx/sparkle",
                                                 .burst = 8,
                                                 .rate = 12,
                                                 .loop = true,
                                                 .life = {0.9F, 1.6F},
                                                 .area = {side_ * 0.7F, side_ * 0.45F},
                                                 .direction = {80, 100},
                                                 .speed = {20, 70},
                                                 .size = {16, 40},
                                                 .color = ui::colors::cream,
                                                 .additive = true})
        .at(Anchor::Centre);
    setTint(ui::colors::gold);
}

void Radiance::setTint(Color tint) const {
    rays_->color = tint.withAlpha(0.75F);
    glow_->color = tint.withAlpha(0.6F);
}

// Scaled by the frame time, so the speed doesn't depend on the frame rate: at 14 degrees a second
// a turn takes about 26 seconds. The rays turn against the magic circle, which adds to its
// rotation.
void Radiance::update() {
    rays_->node().rotation -= raysSpeed * world().time().delta;
}

ui::Box Ceremony::buildStage(Node& root) {
    ui::Box(root).fill().order(ui::orders::blocker);
    ui::backdrop(root).color(ui::colors::night);
    const auto stage = ui::Box(root).group().size(0).at(Anchor::Centre);
    radiance_ = stage.add<Radiance>("radiance", 1100.F);
    // Squashed after it is turned, so that it lies on the floor.
    const auto floor = stage.group().size(0).at(Anchor::Centre, {0, floorY});
    // The circle, 600 wide, comes out 204 high. The squash has to sit on this parent, since
    // popIn() overwrites the circle's own scale.
    floor.node().scale = {1, 0.34F};
    circle_ = floor.image("circle", "Fx/magicCircle").size(600).at(Anchor::Centre).additive();
    beam_ = stage.image("beam", "Fx/beam").size(560, 1100).stretched().additive().at(Anchor::Centre, {0, 200});
    // A child of the root, added after the stage, so it also comes after the cards or the figure
    // that a subclass puts into the stage later.
    flash_ = ui::Box(root).image("flash", "Fx/glow").size(2600).at(Anchor::Centre).additive();
    return stage;
}

void Ceremony::begin(Color tint) {
    constexpr float swellTime = 0.9F;
    setActive(true);
    playing_ = true;
    // A fade-out from an earlier finish() may still be running, and would pull the alpha back to 0
    // against the new fade-in.
    fade_.kill();
    node().alpha = 0;
    fade_ = fadeTo(node(), 1, fadeTime);

    // flash() leaves the light standing at 0.8, so a replay has to stop its tweens and clear it
    // first.
    killTweens(*flash_);
    flash_->alpha = 0;
    radiance_->setTint(tint);
    radiance_->node().setScale(0.2F);
    scaleTo(radiance_->node(), 1, swellTime);
    circle_->color = tint;
    popIn(circle_->node());
    beam_->color = tint.withAlpha(0.5F);
    beam_->node().scale = {0, 1};
    scaleTo(beam_->node(), 1, swellTime).ease(Ease::InQuad);
}

// Relies on begin() having set the alpha to 0. The light grows to 0.8 and stays there; it goes
// away with the whole scene when finish() fades the root.
void Ceremony::flash() {
    flash_->setScale(0.1F);
    scaleTo(*flash_, 1, fadeTime).ease(Ease::InQuad);
    fadeTo(*flash_, 0.8F, fadeTime);
}

// playing() is false from here on, although the node remains active for the 0.25 seconds of the
// fade.
void Ceremony::finish() {
    playing_ = false;
    fade_.kill();
    fade_ = fadeTo(node(), 0, fadeTime);
}

void Ceremony::update() {
    circle_->node().rotation += circleSpeed * world().time().delta;
    // Without the test of `fade_`, the node would go off on the next frame and cut the fade-out
    // short.
    if (!playing_ && !fade_.running()) setActive(false);
}

// Leaves the scene at rest however it was switched off, so that playing() doesn't stay true for a
// scene that was hidden halfway.
void Ceremony::onDisable() {
    playing_ = false;
    fade_.kill();
    node().alpha = 0;
}

void SummonEffect::build(Node& root) {
    fan_ = buildStage(root).group("fan").size(0).at(Anchor::Centre);
}

void SummonEffect::play(int cards) {
    // The tint tells one card from several; it says nothing about the rarity that was drawn.
    begin(cards > 1 ? ui::colors::gold : ui::colors::rarity(4));
    sound().PlayButtonSound(Sound::GameResult);
    startRoutine(IEPlay(cards));
}

// Keeps time beside IEPlay(), which play() starts as a routine of its own. It takes 1.1 + 0.3 =
// 1.4 seconds; the pause must stay longer than `fadeTime`, or the next card would appear before
// the screen is clear.
Routine SummonEffect::IEAnnounce() {
    constexpr float pauseBeforeCard = 0.3F;
    play();
    co_await seconds(duration);
    finish();
    co_await seconds(pauseBeforeCard);
}

Routine SummonEffect::IEPlay(int cards) {
    constexpr float riseTime = 0.45F;
    constexpr float degreesApart = 6.5F;
    // The fan is kept between plays, so the cards of the last one have to go first.
    fan_->destroyChildren();
    for (int i = 0; i < cards; ++i) {
        const auto card = ui::Box(*fan_).image("card", "Hiring/cardBack").size(250, 350);
        // The pivot lies 0.4 * 350 = 140 below the card's lower edge. Turning about it swings the
        // card along an arc, as in a hand of cards.
        card.at(Anchor::Centre, {0, -280}).pivot({0.5F, -0.4F});
        // Spreads the cards evenly about the upright: ten of them run from 6.5 * 4.5 = 29.25
        // degrees to -29.25, and a single one stays at 0. The division is done in floats to keep
        // the half step of an even count.
        rotateTo(card.node(), degreesApart * (static_cast<float>(cards - 1) / 2 - static_cast<float>(i)), riseTime)
            .delay(riseTime / 3);
    }
    fan_->position = {0, floorY};
    fan_->setScale(0.1F);
    moveTo(*fan_, {0, 40}, riseTime);
    scaleTo(*fan_, 1, riseTime).ease(Ease::OutBack);
    co_await seconds(riseTime);
    shake(*fan_, duration - riseTime, 14, 24);
    // The flash starts at 0.45 + 0.4 = 0.85 seconds and takes 0.25, so it is at its brightest just
    // as `duration` runs out and finish() is due.
    co_await seconds(duration - riseTime - fadeTime);
    flash();
}

void GrowthEffect::build(Node& root) {
    figure_ = buildStage(root).add<CharacterModelController>("figure").size(0).at(Anchor::Centre);
}

void GrowthEffect::play(const QVRHeroData& knight) {
    begin(ui::colors::rarity(starsOf(knight)));
    figure_->initCharacterModel(knight.hashCode, animTypeOf(careerOf(knight.id)), figureScale);
    sound().PlayButtonSound(Sound::Magic);
    startRoutine(IEPlay());
}

Routine GrowthEffect::IEPlay() {
    constexpr int pulses = 3;
    // The lift takes 1.5 - 0.25 = 1.25 seconds, with a burst about every 0.42. The third burst
    // meets the end of the lift, and the flash fills the time that is left.
    constexpr float liftTime = duration - fadeTime;
    Node& knight = figure_->node();
    knight.position = {0, floorY};
    moveTo(knight, {0, floorY + 110}, liftTime).ease(Ease::InOutSine);
    for (int pulse = 0; pulse < pulses; ++pulse) {
        co_await seconds(liftTime / pulses);
        // Placed in the stage rather than in the figure, so the burst keeps to the middle and
        // doesn't rise with the knight.
        burstAt(*figure_->node().parent(), ui::colors::gold);
    }
    sound().PlayButtonSound(Sound::Upgrade);
    flash();
}

ui::Box addShowcase(ui::Box parent, float height) {
    const auto ground = parent.group().height(height).on(Surface::Pill).padding(0).clipped();
    ground.node().clipInset = 6;
    return ground;
}

void flipIn(Node& card, float delay) {
    // A card may be flipped again while it is still turning, and two tweens would then fight over
    // its scale. The zero width set next also keeps the card unseen during `delay`.
    killTweens(card);
    card.scale = {0, 1.15F};
    scaleTo(card, 1, 0.4F).delay(delay).ease(Ease::OutBack).realTime();
}

void popIn(Node& node, float delay) {
    killTweens(node);
    node.setScale(0);
    scaleTo(node, 1, 0.35F).delay(delay).ease(Ease::OutBack).realTime();
}

void burstAt(Node& place, Color tint) {
    constexpr float life = 0.8F;
    const auto burst = ui::Box(place).group("burst").size(0).at(Anchor::Centre);
    burst.node().takesInput = false;
    const auto ring = burst.image("ring", "Fx/ring").size(420).at(Anchor::Centre).additive().color(tint).scaled(0.2F);
    scaleTo(ring.node(), 1, life / 2);
    fadeTo(ring.node(), 0, life / 2).ease(Ease::InQuad);
    burst
        .add<ParticleSystem>("sparkles", Emitter{.sprite = "Fx/sparkle",
                                                 .burst = 22,
                                                 .life = {life / 2, life},
                                                 .speed = {260, 620},
                                                 .drag = 0.9F,
                                                 .size = {26, 60},
                                                 .endScale = 0.3F,
                                                 .spin = {-200, 200},
                                                 .color = ui::colors::cream,
                                                 .endColor = tint,
                                                 .additive = true})
        .at(Anchor::Centre);
    Node& whole = burst.node();
    // An empty tween serves as the timer. After 0.8 seconds, the longest life of a sparkle, it
    // destroys the group with the ring and the particles. `whole` refers to the node itself and
    // not to a local copy, so the capture may outlive this call.
    tween(whole, life, [](float) {}).onComplete([&whole] { whole.destroy(); });
}

}  // namespace game
