/*
 * Describes the pictures of skills, effects, projectiles and enemies. Most of them are contact
 * sheets: a page is laid over the active scene as a grid, and each cell holds one sprite, pose or
 * moment. Effects play in real game time and are started at staggered moments, so that one picture
 * catches five stages of each. Rig animations are simply stopped at a given point. The skill
 * detail pictures instead build a knight's skill strip and tap it.
 */
#include <set>

#include "data/rules/data_manager.h"
#include "gallery/entry.h"
#include "home/rules/skill_temples.h"
#include "skills/views/detail/skill_strip.h"
#include "skills/views/effects/effect_manager.h"
#include "skills/views/effects/projectiles.h"
#include "ui/kit.h"

namespace gallery {
namespace {

using namespace game;

constexpr Color dungeonFloor = Color::rgb(0x5f5288);
constexpr std::string_view enemyFolder = "Sprites/EnemyAnimImage/";

// The grid that is returned has the cells as its direct children, which showEffects counts on when
// it looks up the first cell of a row.
ui::Box addPage(int columns) {
    const ui::Box page = ui::Box(world().scenes().active()).group().fill();
    page.wash("floor", dungeonFloor);
    return page.grid(columns, 0).width(canvasWidth);
}

/// A stage for an effect, drawn at battle size, with monsters standing in for the fighters.
Node& addStage(const ui::Box& page, bool wholeField) {
    // The outer group keeps the cell's height and clips; only the inner one is scaled and shifted.
    // Scaling the outer one would shrink the cell itself.
    const ui::Box stage = page.group().height(158).clipped().group().scaled(wholeField ? 0.2F : 0.42F).offset({0, -14});
    const auto addFighter = [&](Vec2 at) {
        stage.image("fighter", cat(enemyFolder, "MonsterAnimImage/HeadImage/monster_head_4")).offset(at);
    };
    if (!wholeField) addFighter({});
    // Six fighters stand in two columns and three rows: i = 0 is at (-190, 150), i = 3 at (190, 0)
    // and i = 5 at (190, -150).
    for (int i = 0; wholeField && i < 6; ++i) addFighter({i % 2 ? 190.F : -190.F, static_cast<float>(1 - i / 2) * 150});
    // The effect gets a node of its own, so the caller can switch it off while the fighters stay
    // visible.
    return stage.group().node();
}

/// Eight effects, each as a row of five moments.
void showEffects(Driver& game, std::size_t first) {
    // Effects named here get the small stage with six fighters; the others get one fighter, drawn
    // larger.
    const std::set<std::string> onWholeField{"Lightning", "Heal",   "Sleep",    "Poison",       "Storm",
                                             "Bless",     "Purify", "AOEArrow", "FireArrow",    "Shield",
                                             "Hide",      "Revive", "Protect",  "BossLightning"};
    // Seconds since the start of the effect, in rising order, because the waits below are the
    // differences between neighbours.
    constexpr std::array moments{0.1, 0.25, 0.45, 0.7, 1.0};
    const auto& effects = SLEffectManager::Instance().allEffects();
    const ui::Box page = addPage(moments.size());
    std::array<std::vector<Ref<Node>>, moments.size()> columns;
    // The last page may hold fewer than eight rows, and a start beyond the end of the list gives
    // an empty page.
    for (std::size_t row = first; row < std::min(first + 8, effects.size()); ++row) {
        for (auto& column : columns) {
            Node& copy = addStage(page, onWholeField.contains(effects[row]->name));
            // Switched off before the effect is built, so that it does not begin to play until its
            // column's turn comes.
            copy.setActive(false);
            effects[row]->build(copy);
            copy.sortingOrder.reset();
            column.emplace_back(copy);
        }
        // The row's cells were the last to be added. After the second row there are 10 children,
        // so its first cell is number 10 - 5 = 5.
        const ui::Box firstCell = page.node().child(page.node().childCount() - static_cast<int>(columns.size()));
        firstCell.text("name", ui::Style::Small).fontSize(15).says(effects[row]->name).at(Anchor::TopLeft);
    }
    // Starts the columns from the last to the first, so that the longest-running one gets the head
    // start. The waits are 0.3, 0.25, 0.2, 0.15 and 0.1 seconds; at the end the last column has
    // run for 1 second and the first for 0.1.
    for (std::size_t column = columns.size(); column-- > 0;) {
        for (const auto& copy : columns[column]) copy->setActive(true);
        game.wait(moments[column] - (column ? moments[column - 1] : 0));
    }
    // Game time stops here, or the recipe's settling time would carry the effects past their
    // moments.
    world().time().scale = 0;
}

void showProjectiles(Driver& /*game*/) {
    using enum Projectile;
    const ui::Box page = addPage(1);
    for (const Projectile kind : {Fireball, EnergyBlast, Shoot, HeavenSword, Punish}) {
        addProjectile(page.group().height(200).node(), kind).alpha = 1;
    }
}

void showEnemies(std::string_view family, int columns, float height) {
    const ui::Box page = addPage(columns);
    for (const Sprite sprite : world().assets().spritesIn(cat(enemyFolder, family)))
        page.group().height(height).image("enemy", sprite).fill(3);
}

/// Big monsters in every animation, each as a row of five moments.
void showEnemyAnimations(Driver& /*game*/) {
    constexpr int moments = 5;
    // Each stem lacks its last digit, which is added per row. The first word is both the image's
    // name and the slot of the rig.
    const std::array<std::pair<const char*, const char*>, 5> parts{{{"head", "HeadImage/monster_head0"},
                                                                    {"body", "BodyImage/monster_body0"},
                                                                    {"leftHand", "LeftHandImage/monster_lefthand0"},
                                                                    {"rightHand", "RightHandImage/monster_righthand0"},
                                                                    {"leftEquip", "EquipImage/sword0"}}};
    const ui::Box page = addPage(moments);
    int row = 0;
    for (const char* animation : {"idle", "walk", "jump", "attack", "cast", "hurt", "die"}) {
        for (int moment = 1; moment <= moments; ++moment) {
            const auto figure =
                page.group().height(180).add<Armature>("figure", "Rigs/bigMonster").scaled(0.44F).offset({-12, -70});
            for (const auto& [slot, stem] : parts) {
                // Seven animations share five sets of sprites: rows 0 to 4 use sets 1 to 5, and
                // rows 5 and 6 use sets 1 and 2 again.
                const auto part = figure.box().image(slot, cat(enemyFolder, "BigMonsterAnimImage/", stem, row % 5 + 1));
                part->hangBySpritePivot();
                figure->slot(slot)->setDisplay(part.node());
            }
            // Stops at 1/6, 2/6 and so on up to 5/6, leaving out both ends of the animation. The
            // cast keeps the division from rounding down to 0.
            figure->stopAt(animation, static_cast<float>(moment) / (moments + 1));
        }
        ++row;
    }
}

void showDetail(Driver& game, int knightId) {
    const int career = static_cast<int>(careerOf(knightId));
    // The temple's level is set before the stats and the strip are made, so that both are built
    // with it in place.
    SDDataManager::getTempleByCareer(career).at(static_cast<int>(TempleType::Skill2)) = 3;
    StatBlock stats;
    stats.initHeroData(careerOf(knightId), 30, SDDataManager::GetHeroDataByID(knightId, 0), 0);
    // The names form one flat list with skillsPerCareer entries for each career, so career 1
    // begins at index skillsPerCareer. A career beyond the list throws here.
    const auto* first = &SkillId::names.at(career * skillsPerCareer);
    const auto strip =
        ui::Box(world().scenes().active()).add<SDSkillPanelController>("skills").at(Anchor::Bottom, {0, 60});
    strip->initSkillPanel({first, first + skillsPerCareer}, stats, knightId);
    game.play("tap skills");
}

const Entry detail("skills/detail", {.open = [](Driver& game) { showDetail(game, knightIdOf(2, 5, 7)); }});
const Entry specialDetail("skills/detail-special",
                          {.open = [](Driver& game) { showDetail(game, firstSpecialKnightId + 1); }});
// Each page covers eight effects, from 0, 8, 16 and 24. An effect at index 32 or later would need
// another entry.
const Entry effects1("skills/effects-1", {.open = [](Driver& game) { showEffects(game, 0); }});
const Entry effects2("skills/effects-2", {.open = [](Driver& game) { showEffects(game, 8); }});
const Entry effects3("skills/effects-3", {.open = [](Driver& game) { showEffects(game, 16); }});
const Entry effects4("skills/effects-4", {.open = [](Driver& game) { showEffects(game, 24); }});
const Entry projectiles("skills/projectiles", {.open = showProjectiles});
const Entry monsters("enemies/monsters", {.open = [](Driver&) { showEnemies("MonsterAnimImage", 7, 114); }});
const Entry bosses("enemies/bosses", {.open = [](Driver&) { showEnemies("Portrait", 2, 315); }});
const Entry enemyAnimations("enemies/animations", {.open = showEnemyAnimations});

}  // namespace
}  // namespace gallery
