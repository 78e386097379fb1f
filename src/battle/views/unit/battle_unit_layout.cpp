/*
 * Builds the node tree of a fighter and keeps handles to the parts that the rest of the class
 * shows, hides and moves. Every measure starts from the stature of the unit's template, so
 * knights, enemies and bosses share the same code. The figure comes first, because the status
 * panel hangs its controllers on a point that the figure sets. Some parts exist only for knights
 * and others only for enemies, so code that uses them has to ask which it has.
 */
#include "battle/views/battle_orders.h"
#include "battle/views/turns/action_panel.h"
#include "battle/views/unit/battle_unit.h"
#include "battle/views/unit/gold_controller.h"
#include "battle/views/unit/hp_controller.h"
#include "battle/views/unit/mp_controller.h"
#include "battle/views/unit/stat_sheets.h"
#include "knights/views/cards/knight_badges.h"
#include "skills/views/actions/skill_buttons.h"
#include "skills/views/models/character_model_controller.h"
#include "ui/kit.h"

namespace game {

using ui::Style;

namespace {

// The marks, the shadow and the foot ring are sized from the tap rectangle too, so changing it
// changes the whole look of the unit.
struct Stature {
    /// Of the rectangle that takes taps.
    Vec2 size;
    // Scales the character model alone.
    float figureScale;
    float barWidth;
};

Stature statureOf(SDBattleUnit::Template kind) {
    if (kind == SDBattleUnit::Template::Knight) return {{116, 136}, 0.72F, 96};
    if (kind == SDBattleUnit::Template::Enemy) return {{124, 140}, 0.84F, 96};
    // Whatever is neither Knight nor Enemy gets the boss's stature.
    return {{250, 300}, 1.1F, 220};
}

// Also the highest level that is shown in stars, since showKnightStars lights none above it.
constexpr int starCount = 5;

/// A point of the unit, `height` above its feet.
ui::Box spot(Node& unit, std::string name, float height = 0) {
    // The node has no size, so what is put in it is placed around that very point.
    return ui::Box(unit).group(std::move(name)).size(0).centredOn(Anchor::Bottom, {0, height});
}

void sway(Node& node, Property property, float from, float to, float period) {
    auto& animator = node.add<Animator>();
    // The first and last values are equal, so the loop closes without a jump. With a period of 2
    // the light behind a knight goes from 0.45 to 0.9 in the first second and back in the next.
    animator.define("sway", period).track(node, property, {{0, from}, {period / 2, to}, {period, from}}).loop();
    animator.defaultState = "sway";
    animator.realTime = true;
}

/// A picture that swells, fades and hides itself whenever it is shown.
Node& addWard(ui::Box body, const std::string& name) {
    constexpr float duration = 0.7F;
    Node& ward = body.image(name, "Hud/" + name).offset({-45, -10}).hidden().node();
    auto& animator = ward.add<Animator>();
    // It overshoots to 1.1 and settles by 0.25 s, stays opaque until 0.45 s and is gone at 0.7 s.
    // The event then switches the node off, so that the next showing plays from the start.
    animator.define("flash", duration)
        .track(ward, Property::Scale, {{0, 0.5F}, {0.12F, 1.1F}, {0.25F, 1}})
        .track(ward, Property::Alpha, {{0.45F, 1}, {duration, 0}})
        .event(duration, [&ward] { ward.setActive(false); });
    animator.defaultState = "flash";
    return ward;
}

// Loops once showTauntState has started it.
Emitter angerSparks() {
    return {.sprite = "Fx/sparkle",
            .rate = 8,
            .loop = true,
            .life = {0.4F, 0.7F},
            .speed = {40, 80},
            .size = {14, 22},
            .color = ui::colors::brightBad};
}

}  // namespace

void SDBattleUnit::build(Node& root) {
    // The pivot lies at the feet, so the unit's position is where it stands, and heights count up
    // from there.
    ui::Box(root).pivot(Anchor::Bottom).order(restingOrder).solid();
    root.setSize(statureOf(kind).size);
    root.tag = isHero() ? SDConstants::HERO_TAG : SDConstants::ENERMY_TAG;
    // A unit has just one of the two controllers, so isHero() must be asked before either is used.
    if (isHero()) {
        _heroController = root.add<SDHeroController>();
    } else {
        _enemyController = root.add<SDEnemyController>();
    }
    buildFigure(root);
    buildStatusPanel(root);
    buildMarks(root);
    buildActions(root);
}

void SDBattleUnit::buildFigure(Node& root) {
    const Stature stature = statureOf(kind);
    const ui::Box figure = spot(root, "unit_model").into(unit_model);
    // The shadow follows the width: 116 gives a scale of about 0.89 for a knight, 250 about 1.92
    // for a boss.
    shadowImg = figure.image("shadowImg", "Hud/shadow").scaled(stature.size.x / 130);
    if (isHero()) {
        lightBg = figure.image("lightBg", "Hud/lightBg").color(ui::colors::gold).offset({0, 75}).hidden();
        sway(*lightBg, Property::Alpha, 0.45F, 0.9F, 2);
        // Hangs on a spot of its own and not on the figure, so the mark neither moves nor fades
        // with unit_model.
        unit_die = spot(root, "grave").image("unit_die", "Hud/deathMark").at(Anchor::Bottom, {0, -10}).hidden();
    }
    // The model's own scale sits below unit_model, which leaves that node free to be moved and
    // faded by the blink.
    unit_character_model = figure.add<CharacterModelController>("figure").size(0).scaled(stature.figureScale);
    EffectPlayPos = spot(root, "EffectPlayPos", stature.size.y / 2);
}

void SDBattleUnit::buildStatusPanel(Node& root) {
    const Stature stature = statureOf(kind);
    const ui::Box panel = spot(root, "statusPanel").order(battle::orders::statusBars).into(statusPanel);
    const ui::Box below = panel.column(0).named("below").at(Anchor::Top, {0, -4}).width(stature.barWidth);
    const ui::Box bars = below.column(-2).named("HpMpStatus");
    // The controllers sit at the middle of the body, but are handed the column under the feet for
    // their bars.
    _hpController = ui::Box(*EffectPlayPos).add<SDHpController>("hp", bars.node());
    _mpController = ui::Box(*EffectPlayPos).add<SDMpController>("mp", bars.node());
    actionUnitStatusText = panel.text("status", Style::Small).fontSize(24).at(Anchor::Bottom, {0, -4});

    if (isHero()) {
        const ui::Box rank = below.row(-2).centred().named("rank");
        for (int star = 0; star < starCount; ++star) starImgs.push_back(rank.icon("Icons/star", 18));
        knightPromoteNum = rank.add<HLKnightGemController>("knightPromoteNum", 28.F);
        // Knights have no reduction icons, so the refs set below stay unset for them.
        return;
    }
    const ui::Box icons = below.row(4).centred();
    const auto addIcon = [&icons](const char* name, Ref<Node>& icon) {
        // The ref holds the pair, not the icon alone, so hiding it takes the percentage along.
        const ui::Box pair = icons.row(0).named(name).into(icon);
        pair.icon(cat("Hud/enemyIcon/", name), 28);
        return pair;
    };
    physReduceText = addIcon("physical", physIcon).text("percent", Style::Small).fontSize(16);
    magicReduceText = addIcon("magic", magicIcon).text("percent", Style::Small).fontSize(16);
    addIcon("magicShield", mshieldIcon);
    addIcon("skill", skillIcon);
    // Comes last, when all four icons and both texts are there.
    refreshIcons();
}

void SDBattleUnit::buildMarks(Node& root) {
    const Vec2 size = statureOf(kind).size;
    const ui::Box body = spot(root, "marks", size.y / 2).order(battle::orders::signs);
    unit_shield = body.image("unit_shield", "Hud/shieldMark").size(size.y * 1.15F).hidden();
    unit_taunt = body.image("unit_taunt", "Hud/tauntMark").size(48).offset({-size.x / 3, size.y / 3}).hidden();
    unit_taunt->add<ParticleSystem>(angerSparks());
    const auto sleep = body.image("unit_sleep", "Hud/sleepMark").size(52).offset({size.x / 3, size.y / 3}).hidden();
    unit_sleep = sleep;
    // A child of the sleep mark, so it appears and vanishes with it.
    sleepCountText = sleep.box().text("count", Style::Small).fontSize(18).centredOn(Anchor::Bottom, {0, -8});

    // Grows more slowly than the unit: 63 for a knight's width of 116, 96.5 for a boss's 250.
    optionSign = body.image("optionSign", "Hud/targetSign").size(size.x / 4 + 34).offset({0, -size.y / 6}).hidden();
    sway(*optionSign, Property::Scale, 0.9F, 1.1F, 0.9F);
    buildActionSign(root);

    ReduceText = body.text("ReduceText", Style::Small).offset({0, -size.y / 3}).hidden();
    if (isHero()) return;
    // From the weakest to the strongest, in the order of wardThresholds: showReduction picks a
    // ward by its index, and a shield takes the last one.
    physShiled = {addWard(body, "physicalWard50"), addWard(body, "physicalWard80"), addWard(body, "physicalWard100")};
    magicShiled = {addWard(body, "magicWard50"), addWard(body, "magicWard80"), addWard(body, "magicWard100")};
    _goldController = body.add<SDGoldController>("gold").offset({0, -20}).order(battle::orders::numbers);
}

/// Six names at once would bury the field, so a knight's is shown only on its turn.
void SDBattleUnit::buildActionSign(Node& root) {
    const Vec2 size = statureOf(kind).size;
    const ui::Box sign = spot(root, "actionSign").hidden().into(actionSign);
    // One below the order of the resting unit, so the ring is drawn under its feet.
    sign.image("ring", "Hud/footRing").color(ui::colors::gold).scaled(size.x / 125).order(restingOrder - 1);
    const ui::Box overhead = sign.group("overhead").offset({0, size.y + 10}).order(battle::orders::signs);
    // The post takes the lift for special knights and the arrow inside it sways, so neither
    // overwrites the other's position.
    const ui::Box arrowPost = overhead.group("arrowPost").into(actionArrow);
    sway(arrowPost.image("arrow", "Hud/actionSign").size(48).node(), Property::Y, 34, 46, 0.8F);
    // On its own feet, just over its bars: the formation's rows are packed so close that above its head the name
    // would lie on the bars of the knights in the row above, and under its rank on the heads of those below.
    if (isHero()) {
        nameText = sign.text("nameText", Style::Small)
                       .fontSize(22)
                       .centredOn(Anchor::Bottom, {0, 13})
                       .order(battle::orders::signs);
    }
}

// The panel must exist before the buttons, which are put on its node. Every unit gets the basic
// attack, and a boss its further actions on top.
void SDBattleUnit::buildActions(Node& root) {
    _apController = ui::Box(root).add<SDActionPanelController>("actionPanel");
    _apController->_defalutSkill = addBasicAttackButton(_apController->node(), _battleUnitType);
    if (kind == Template::Boss) addBossActions(_apController->node());
}

}  // namespace game
