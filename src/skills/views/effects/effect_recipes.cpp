/*
 * Describes each battle effect as a set of pictures and particle emitters placed around the
 * origin. Small private helpers each add one visual idea, such as a flash, a ring or a bank of
 * clouds, and the public recipes combine them with their own colours, sizes and delays. The
 * functions keep no state: all they produce goes into the BattleEffect through show and emit.
 * Delays count from the start of the effect, so the timing between the parts of a recipe lies only
 * in these numbers.
 */
#include "skills/views/effects/effect_recipes.h"

namespace game::effects {
namespace {

constexpr Color gold = Color::rgb(0xffd95e);
constexpr Color ember = Color::rgb(0xff8a30);
constexpr Color blood = Color::rgb(0xff4d6a);
constexpr Color life = Color::rgb(0x8ff58a);
constexpr Color mana = Color::rgb(0x5fb8ff);
constexpr Color frost = Color::rgb(0xa6efff);
constexpr Color arcane = Color::rgb(0xc391ff);
constexpr Color shadow = Color::rgb(0x4b3a78);
constexpr Color mist = Color::rgb(0xd9d2ee);

// Points relative to the origin. For an effect on one fighter that is the middle of the body, so
// the feet lie below it and the head above; for one on a side it is the middle of the field, with
// knights to the left and enemies to the right.
constexpr Vec2 feet{0, -85};
constexpr Vec2 overhead{0, 120};
constexpr Vec2 knightSide{-190, 0};
constexpr Vec2 enemySide{190, 0};
// These three are extents for an emitter's area, not positions.
constexpr Vec2 oneFighter{110, 90};
constexpr Vec2 oneSide{270, 380};
constexpr Vec2 wholeField{600, 380};
/// Squashes a circle so that it lies on the ground.
constexpr Vec2 flat{1, 0.38F};

// clang-format off

void flash(BattleEffect& effect, Vec2 at, Color color, float size, float delay = 0, float lasts = 0.35F) {
    // The five alpha values are spread evenly, so full brightness comes a quarter of the way
    // through: about 0.09 seconds into the default 0.35. The rest is a slow fade.
    effect.show({.piece = "glow", .at = at, .delay = delay, .life = lasts, .color = color,
                 .scale = {size * 0.7F, size}, .alpha = {0, 1, 0.7F, 0.3F, 0}});
}

void ripple(BattleEffect& effect, Vec2 at, Color color, float size, float delay = 0, Vec2 stretch = {1, 1}) {
    // The ring spreads from a fifth of its size. The default stretch makes it face the viewer,
    // while flat lays it on the ground.
    effect.show({.piece = "ring", .at = at, .delay = delay, .life = 0.45F, .color = color,
                 .scale = {size * 0.2F, size}, .alpha = {0, 1, 1, 0.6F, 0}, .stretch = stretch});
}

void sparks(BattleEffect& effect, Vec2 at, Color color, int count, float delay = 0) {
    // All sparks leave in one burst, as no rate is given. Strong drag turns their fast start into
    // a short scatter, and only the end colour is set, so they take on the hue as they die.
    effect.emit(at, {.sprite = effectPiece("spark"), .burst = count, .delay = delay, .life = {0.25F, 0.45F},
                     .speed = {260, 620}, .drag = 5, .size = {22, 44}, .endScale = 0.3F, .endColor = color});
}

// One size drives all three parts. The spark count is cut to a whole number, so size 0.75 gives 7
// sparks. The picture itself is not tinted; the colour shows in the flash and the sparks.
void impact(BattleEffect& effect, Vec2 at, Color color, float size, float delay = 0) {
    flash(effect, at, color, size * 1.8F, delay);
    effect.show({.piece = "impact", .at = at, .delay = delay, .life = 0.25F,
                 .scale = {size * 0.4F, size, size * 1.1F}, .rotation = {0, 20}, .alpha = {0, 1, 1, 0.6F, 0}});
    sparks(effect, at, color, static_cast<int>(size * 10), delay);
}

void runeCircle(BattleEffect& effect, Vec2 at, Color color, float size, float lasts = 1.1F) {
    // Of five scale steps the middle three are equal, so the circle holds its full size for half
    // of its life, from about 0.28 to 0.83 seconds when it lasts 1.1.
    effect.show({.piece = "runes", .at = at, .life = lasts, .color = color,
                 .scale = {size * 0.3F, size, size, size, size * 1.1F}, .rotation = {0, 140}, .stretch = flat});
}

void lightShaft(BattleEffect& effect, Vec2 at, Color color, float size, float delay = 0) {
    // The delay is taken off the life, so the shaft ends 1.05 seconds into the effect however late
    // it starts. The delay must stay below that.
    effect.show({.piece = "pillar", .at = at, .delay = delay, .life = 1.05F - delay, .color = color.withAlpha(0.65F),
                 .scale = {size * 0.3F, size, size, size}});
}

/// A sign that pops up, hangs for a moment and fades.
void emblem(BattleEffect& effect, std::string_view piece, Vec2 at, float size, float rise = 16) {
    // The sign overshoots to 1.2 of its size a sixth of the way through, settles, and swells again
    // as it fades. A rise of 0 keeps it in place.
    effect.show({.piece = piece, .at = at, .life = 1.1F,
                 .scale = {0, size * 1.2F, size, size, size, size, size * 1.15F}, .rise = {0, rise}});
}

void rising(BattleEffect& effect, std::string_view piece, Vec2 at, Vec2 area, float rate, Color color = {}) {
    // Particles start 40 below the given point and climb almost straight up, so that they pass
    // through the area instead of leaving it at once.
    effect.emit(at + Vec2{0, -40}, {.sprite = effectPiece(piece), .burst = 2, .rate = rate, .duration = 0.7F,
                                    .life = {0.5F, 0.7F}, .area = area, .direction = {85, 95}, .speed = {110, 210},
                                    .size = {34, 58}, .color = color});
}

void drifting(BattleEffect& effect, std::string_view piece, Vec2 at, Vec2 area) {
    // Negative gravity pulls the pieces down while they spin either way. The burst and the rate
    // together give about 17 of them: 6 at once and 11 over half a second.
    effect.emit(at, {.sprite = effectPiece(piece), .burst = 6, .rate = 22, .duration = 0.5F, .life = {0.6F, 0.9F},
                     .area = area, .speed = {40, 130}, .gravity = {0, -160}, .size = {28, 42},
                     .rotation = {0, 360}, .spin = {-200, 200}});
}

void smoke(BattleEffect& effect, Vec2 at, Vec2 area, Color color, int count) {
    // The count serves as both burst and rate. A count of 24 gives 24 puffs at once and about 10
    // more during the 0.4 seconds of emission. Gravity is positive here, so the smoke lifts.
    effect.emit(at, {.sprite = effectPiece("smoke"), .burst = count, .rate = static_cast<float>(count),
                     .duration = 0.4F, .life = {0.5F, 0.8F}, .area = area, .speed = {40, 170}, .gravity = {0, 90},
                     .drag = 3, .size = {60, 105}, .endScale = 1.4F, .rotation = {0, 360}, .spin = {-70, 70},
                     .color = color, .fadeOut = 0.6F});
}

void cloudBank(BattleEffect& effect, std::string_view piece, Vec2 at, float size) {
    // The offsets scale with the size, but the rise does not: the two outer clouds float up by 12
    // and 18 while the middle one sinks by 10, whatever the size.
    for (const Vec2 offset : {Vec2{-62, 12}, Vec2{64, 18}, Vec2{0, -10}}) {
        effect.show({.piece = piece, .at = at + offset * size, .life = 1.2F,
                     .scale = {size * 0.4F, size, size * 0.95F, size * 1.05F, size}, .rise = {0, offset.y}});
    }
}

void strike(BattleEffect& effect, std::string_view piece, Vec2 at, float cloudHeight, Color color, float delay) {
    constexpr float boltLength = 400;
    // Stretches a bolt 400 long so that it spans from the struck point to the clouds: with clouds
    // at 300, a point at -190 gives 490 / 400, about 1.23. The cloud height must be above the
    // point, or the bolt turns over. It is mirrored when x is not positive, and the dip in the
    // alpha list makes it flicker.
    effect.show({.piece = piece, .at = at, .delay = delay, .life = 0.32F, .alpha = {0, 1, 1, 0.4F, 1, 1, 0},
                 .stretch = {at.x > 0 ? 1.F : -1.F, (cloudHeight - at.y) / boltLength}});
    impact(effect, at, color, 0.9F, delay);
    ripple(effect, at, color, 1, delay, flat);
}

void thunderstorm(BattleEffect& effect, Vec2 side, std::string_view bolt, std::string_view cloud, Color color) {
    constexpr float cloudHeight = 300;
    float delay = 0.15F;
    // The six strikes start 0.14 apart, from 0.15 to 0.85. The last bolt is gone at 1.17, just
    // before the clouds end at 1.2, so more strikes or a longer step would leave bolts without a
    // cloud.
    for (const Vec2 spot : {Vec2{-60, 40}, Vec2{70, -90}, Vec2{-50, -190}, Vec2{80, 70}, Vec2{-80, -60}, Vec2{40, -170}}) {
        strike(effect, bolt, side + spot, cloudHeight, color, delay);
        delay += 0.14F;
    }
    // Strikes measure the height from the origin and the clouds from the side, which agree because
    // both sides have y = 0.
    cloudBank(effect, cloud, side + Vec2{0, cloudHeight}, 1);
}

void volley(BattleEffect& effect, std::string_view piece, Color color) {
    constexpr float heading = -52;
    constexpr float flight = 0.34F;
    constexpr float speed = 1400;
    // Starts the arrows one flight back along their heading, 1400 * 0.34 = 476 units, so that they
    // reach the enemies as their life ends. The starting area is centred near (-103, 375). Adding
    // drag would make them fall short.
    effect.emit(enemySide - Vec2::polar(heading) * (speed * flight),
                {.sprite = effectPiece(piece), .rate = 46, .duration = 0.7F, .life = {flight}, .area = oneSide,
                 .direction = {heading - 2, heading + 2}, .speed = {speed}, .size = {100, 125}, .facesMotion = true,
                 .fadeIn = 0.25F, .fadeOut = 0.1F});
    // Waits for one flight, so the first hits appear when the first arrows land. The two rates are
    // independent: a hit does not belong to a particular arrow.
    effect.emit(enemySide, {.sprite = effectPiece("impact"), .rate = 30, .duration = 0.7F, .delay = flight,
                            .life = {0.2F}, .area = oneSide, .size = {40, 70}, .endScale = 1.5F,
                            .rotation = {0, 360}, .endColor = color});
}

void flames(BattleEffect& effect, Vec2 at, Vec2 area, float rate, float delay) {
    // There is no burst, so the fire builds up gradually.
    effect.emit(at, {.sprite = effectPiece("flame"), .rate = rate, .duration = 0.6F, .delay = delay,
                     .life = {0.35F, 0.55F}, .area = area, .direction = {80, 100}, .speed = {50, 130},
                     .size = {70, 125}, .endScale = 0.5F});
}

void dome(BattleEffect& effect, Vec2 at, Color color, Vec2 size) {
    // Width and height differ, so the size goes into the stretch. That leaves the scale list free
    // to overshoot and wobble around 1 in the same way for every dome.
    effect.show({.piece = "dome", .at = at, .life = 1.15F, .color = color,
                 .scale = {0.2F, 1.08F, 0.97F, 1.02F, 1, 1.05F}, .stretch = size});
}

void cut(BattleEffect& effect, float angle, Color color, float delay) {
    // A single rotation value holds the angle for the whole life.
    effect.show({.piece = "cut", .delay = delay, .life = 0.32F, .color = color, .scale = {0.2F, 1.1F, 1.2F, 1.25F},
                 .rotation = {angle}, .alpha = {0, 1, 1, 1, 0}});
}

// Common base of localHeal, localAddMp and localBless, which differ in the rising piece and the
// colour.
void restore(BattleEffect& effect, std::string_view piece, Color color) {
    runeCircle(effect, feet, color, 0.85F);
    lightShaft(effect, feet, color, 0.85F);
    rising(effect, piece, {}, oneFighter, 12);
}

}  // namespace

void normalAttack(BattleEffect& effect) {
    cut(effect, -35, Color::white(), 0);
    impact(effect, {}, gold, 0.7F, 0.06F);
}

void criticalAttack(BattleEffect& effect) {
    // Two cuts cross at 80 degrees, and the impact comes only after both have begun.
    cut(effect, -40, gold, 0);
    cut(effect, 40, gold, 0.06F);
    impact(effect, {}, ember, 1.6F, 0.1F);
    ripple(effect, {}, ember, 1.5F, 0.1F);
}

void slash(BattleEffect& effect) {
    // A larger gold crescent and a smaller white one share place and timing. Each swings 90
    // degrees in the first half of its life and only 14 in the second; the impact at 0.17 falls
    // within the fast half, which ends at 0.25.
    for (const auto& [color, size] : {std::pair{gold, 1.3F}, std::pair{Color::white(), 1.05F}}) {
        effect.show({.piece = "crescent", .at = {-20, 0}, .delay = 0.04F, .life = 0.42F, .color = color,
                     .scale = {size * 0.7F, size, size}, .rotation = {70, -20, -34}, .alpha = {0, 1, 1, 1, 0}});
    }
    impact(effect, {}, gold, 1.2F, 0.17F);
}

void sneak(BattleEffect& effect) {
    smoke(effect, {}, oneFighter, shadow, 4);
    cut(effect, -42, arcane, 0.06F);
    cut(effect, 42, blood, 0.16F);
    sparks(effect, {}, blood, 12, 0.18F);
}

void hurt(BattleEffect& effect) {
    impact(effect, {}, ember, 0.75F);
}

void burn(BattleEffect& effect) {
    flash(effect, {}, ember, 2, 0, 1);
    flames(effect, {0, -35}, oneFighter, 24, 0);
}

void cast(BattleEffect& effect) {
    runeCircle(effect, feet, frost, 0.95F, 0.7F);
    flash(effect, {}, mana, 1.7F, 0.1F, 0.55F);
    // Sparks appear on a ring around the centre, and their negative speed draws them inward. They
    // cover about 96 units in 0.32 seconds and vanish just short of the middle.
    effect.emit({}, {.sprite = effectPiece("spark"), .burst = 5, .rate = 40, .duration = 0.25F, .life = {0.32F},
                     .radius = {100, 125}, .speed = {-300}, .size = {24, 42}, .endScale = 0.5F, .color = frost});
}

void lightning(BattleEffect& effect) {
    thunderstorm(effect, enemySide, "bolt", "thundercloud", frost);
}

void bossLightning(BattleEffect& effect) {
    thunderstorm(effect, knightSide, "redBolt", "darkCloud", blood);
}

void localLightning(BattleEffect& effect) {
    constexpr float cloudHeight = 250;
    // Offsets of -8 and 8 put the two bolts on opposite sides of zero, so strike mirrors one of
    // them. Both must get the height that the cloud bank uses.
    strike(effect, "bolt", {-8, -30}, cloudHeight, frost, 0.25F);
    strike(effect, "bolt", {8, -50}, cloudHeight, frost, 0.7F);
    cloudBank(effect, "thundercloud", {0, cloudHeight}, 0.65F);
}

void storm(BattleEffect& effect) {
    // Stacks six swirls into a funnel: y goes from -150 to 140 and the scale from 0.6 to 1.6. Each
    // starts 0.04 later and 40 degrees further round than the one below, then makes two and a half
    // turns.
    for (int turn = 0; turn < 6; ++turn) {
        const auto level = static_cast<float>(turn);
        effect.show({.piece = "swirl", .at = enemySide + Vec2{0, level * 58 - 150}, .delay = level * 0.04F,
                     .color = frost, .scale = {0.6F + level * 0.2F}, .rotation = {level * 40, level * 40 + 900},
                     .stretch = flat});
    }
    drifting(effect, "leaf", enemySide, oneSide);
}

void aoeArrow(BattleEffect& effect) {
    volley(effect, "arrow", gold);
}

void fireArrow(BattleEffect& effect) {
    flash(effect, enemySide, ember, 5, 0.3F, 1);
    // The ground catches fire at 0.4, just after the first arrows land at 0.34.
    flames(effect, enemySide, oneSide, 40, 0.4F);
    volley(effect, "fireArrow", ember);
}

// Touches both sides: sparks rise from the knights, while the rings, the shaft and the cross
// appear over the enemies.
void purify(BattleEffect& effect) {
    rising(effect, "spark", knightSide, oneSide, 20, frost);
    for (const float delay : {0.15F, 0.4F, 0.65F}) ripple(effect, enemySide, frost, 2.4F, delay);
    lightShaft(effect, enemySide + Vec2{0, -200}, frost, 1.9F);
    emblem(effect, "holyCross", enemySide + Vec2{0, 30}, 1.5F);
}

void heal(BattleEffect& effect) {
    flash(effect, {}, life, 5, 0, 1.1F);
    // Each ring lives 0.45 seconds and the next starts after 0.25, so the waves overlap.
    for (const float delay : {0.F, 0.25F, 0.5F}) ripple(effect, feet, life, 3.6F, delay, flat);
    rising(effect, "plus", {}, {460, 320}, 40);
}

void localHeal(BattleEffect& effect) {
    restore(effect, "plus", life);
}

void localAddMp(BattleEffect& effect) {
    restore(effect, "drop", mana);
}

void revive(BattleEffect& effect) {
    runeCircle(effect, feet, gold, 1.7F);
    lightShaft(effect, feet, gold, 1.7F);
    drifting(effect, "feather", overhead, {340, 220});
    // A rise of 130 instead of the usual 16 makes the wings visibly lift off.
    emblem(effect, "wings", {}, 1.3F, 130);
}

void bless(BattleEffect& effect) {
    // The circle for a whole side lies at -150, lower than the feet of a single fighter.
    runeCircle(effect, knightSide + Vec2{0, -150}, gold, 1.7F);
    lightShaft(effect, knightSide + Vec2{0, -150}, gold, 1.8F);
    rising(effect, "chevron", knightSide, oneSide, 26);
    emblem(effect, "sword", knightSide + overhead, 1.5F, 60);
}

void localBless(BattleEffect& effect) {
    restore(effect, "chevron", ember);
    emblem(effect, "sword", overhead, 0.8F, 30);
}

void block(BattleEffect& effect) {
    dome(effect, {0, 40}, blood, {1.6F, 1.6F});
    emblem(effect, "darkShield", {0, 30}, 1.4F, 0);
    sparks(effect, {0, 30}, blood, 16, 0.15F);
}

void localBlock(BattleEffect& effect) {
    ripple(effect, {}, frost, 1.4F, 0.15F);
    ripple(effect, {}, frost, 1.4F, 0.5F);
    emblem(effect, "shield", {}, 1.05F, 0);
    sparks(effect, {}, frost, 12, 0.15F);
}

void shield(BattleEffect& effect) {
    // Taller than wide, to cover a column of knights; protect uses the same dome in another
    // colour.
    dome(effect, knightSide, gold, {1.6F, 2.4F});
    emblem(effect, "shield", knightSide, 1.3F);
}

void localShield(BattleEffect& effect) {
    dome(effect, {}, gold, {1.05F, 1.1F});
    rising(effect, "spark", {}, oneFighter, 12, gold);
    emblem(effect, "shield", overhead, 0.55F);
}

void protect(BattleEffect& effect) {
    dome(effect, knightSide, life, {1.6F, 2.4F});
    drifting(effect, "leaf", knightSide + Vec2{0, 50}, oneSide);
    emblem(effect, "leafShield", knightSide, 1.3F);
}

void localTaunt(BattleEffect& effect) {
    flash(effect, {}, blood, 2.2F, 0, 1);
    for (const float delay : {0.F, 0.25F, 0.5F}) ripple(effect, {}, blood, 1.9F, delay);
    // The scale alternates between 1.1 and a smaller value, so the sign throbs three times.
    effect.show({.piece = "anger", .at = {52, 84}, .life = 1.1F, .scale = {0, 1.1F, 0.7F, 1.1F, 0.7F, 1.1F, 0.8F},
                 .rotation = {-12}});
}

void sleep(BattleEffect& effect) {
    effect.show({.piece = "moon", .at = {20, 220}, .life = 1.2F, .scale = {0.3F, 1.2F, 1.2F, 1.2F},
                 .rotation = {-14, 12, -10}});
    cloudBank(effect, "dreamCloud", {0, 150}, 0.8F);
    effect.emit({}, {.sprite = effectPiece("snore"), .burst = 3, .rate = 22, .duration = 0.6F, .life = {0.7F, 0.9F},
                     .area = wholeField, .direction = {55, 80}, .speed = {50, 100}, .size = {26, 46},
                     .endScale = 1.6F, .rotation = {-18, 18}});
}

void blind(BattleEffect& effect) {
    smoke(effect, {0, 30}, {110, 30}, shadow, 7);
    emblem(effect, "shutEye", {0, 40}, 1);
}

void poison(BattleEffect& effect) {
    // The low alpha lets the fighters show through smoke that covers the whole field.
    smoke(effect, {}, wholeField, life.withAlpha(0.45F), 18);
    rising(effect, "bubble", {}, wholeField, 26);
    cloudBank(effect, "poisonCloud", {0, 60}, 0.9F);
    emblem(effect, "skull", {0, 90}, 1.1F, 40);
}

void hide(BattleEffect& effect) {
    smoke(effect, knightSide, oneSide, mist, 24);
}

void localHide(BattleEffect& effect) {
    smoke(effect, {}, oneFighter, mist, 9);
    // The swirl takes the default life of one second, and the sparks at 0.8 mark the moment when
    // it has nearly closed.
    effect.show({.piece = "swirl", .color = shadow, .scale = {1.3F, 0.3F}, .rotation = {0, 620}});
    sparks(effect, {}, arcane, 10, 0.8F);
}

// clang-format on

}  // namespace game::effects
