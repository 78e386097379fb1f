/*
 * Picks the pictures of each kind of enemy and hangs them on its rig. `setUp` scales the model and
 * then leads to the kind's suit method, which draws an index seeded by id and dimension and
 * dresses the slots with it. Small monsters first choose a range of pictures by floor. Indices
 * count from 0 and picture files from 1, hence the `+ 1` in the paths. The last two kinds draw
 * nothing: one keeps the pictures of its rig, the other gets a single picture in `build`.
 */
#include "skills/views/models/enemy_models.h"

#include <array>

#include "engine/core/strings.h"
#include "frame/rules/game_manager.h"
#include "home/rules/progress.h"

namespace game {
namespace {

/// From this floor of each hundred up, pictures are drawn from [first, end).
struct FloorBand {
    int fromFloor;
    int first;
    int end;
};

constexpr int floorsPerCycle = 100;
// Used by `CMEnemy1`: floors 0 to 39 of a cycle draw 0 to 14, floors 40 to 69 draw 15 to 29, and
// floors from 70 up draw 0 to 9 out of a different folder.
constexpr FloorBand lowMonsters{0, 0, 15};
constexpr FloorBand middleMonsters{40, 15, 30};
constexpr FloorBand highMonsters{70, 0, 10};
constexpr Vec2 highMonsterLift{0, 20};

// Ordered from the highest floor down, because the search takes the first band that fits. Floor 85
// would satisfy all three and must get 10 to 24; floor 75 gets 0 to 9 and floor 60 gets 25 to 34.
constexpr std::array<FloorBand, 3> newMonsterBands{{{81, 10, 25}, {71, 0, 10}, {50, 25, 35}}};
constexpr int newMonstersPerLift = 5;
// One lift for every five pictures: 7 x 5 = 35 covers the indices 0 to 34 that the bands can draw.
// A wider band needs more entries here, or `at` throws.
constexpr std::array<Vec2, 7> newMonsterLifts{
    {{0, 40.116F}, {-15.5F, 43.101F}, {0, 78}, {0, 69.15F}, {0, 64.2F}, {0, 36}, {0, 36}}};

constexpr int bigMonsterSets = 5;
constexpr int bossSets = 3;

int floorInCycle() {
    // Level 145 counts as floor 45, and level 100 as floor 0, which is back in the lowest band.
    return gameManager().currentLevel % floorsPerCycle;
}

int lookKey() {
    return SDDataManager::GetDimension();
}

}  // namespace

void MonsterModel::setupSlot() {
    _headSlot = findSlot("head");
    _bodySlot = findSlot("body");
}

// `_headIndex` must be chosen before the call. The body slot is given the empty sprite, as the
// head picture already shows the whole creature.
void MonsterModel::showCreature(std::string_view stem, Vec2 lift) {
    setupSlot();
    playIdle();
    dress(_replaceHeadImg, _headSlot, cat(FILE_ROOT, stem, _headIndex + 1));
    dress(_replaceBodyImg, _bodySlot, EMPTY_FILE_ROOT);
    // Without bottom alignment the position is left alone, so whoever placed the node keeps
    // control of it.
    if (isModelAlignBottom) node().position = lift;
}

void CMEnemy1::setUp(float scale) {
    applyScale(scale);
    // This kind dresses in `SetupSuit`. The inherited `setUp` would call `changeRandomSuit`, which
    // does nothing here.
    SetupSuit();
}

void CMEnemy1::SetupSuit() {
    const int floor = floorInCycle();
    if (floor >= highMonsters.fromFloor) {
        _headIndex = seededDraw(highMonsters.first, highMonsters.end, lookKey());
        return showCreature("AllImage/monster_head_", highMonsterLift);
    }
    const FloorBand& band = floor >= middleMonsters.fromFloor ? middleMonsters : lowMonsters;
    _headIndex = seededDraw(band.first, band.end, lookKey());
    _bodyIndex = seededDraw(band.first, band.end, lookKey() + 1);
    showCreature("HeadImage/monster_head_", {});
}

void CMEnemy2::setupSlot() {
    _headSlot = findSlot("head");
    _bodySlot = findSlot("body");
    _leftHandSlot = findSlot("leftHand");
    _rightHandSlot = findSlot("rightHand");
    _rightWeaponSlot = findSlot("leftEquip");
}

void CMEnemy2::changeRandomSuit() {
    setupSlot();
    playIdle();
    const int set = seededDraw(0, bigMonsterSets, lookKey());
    // One draw serves all the parts, so that they belong to the same monster: a draw of 2 gives
    // `monster_head03`, `monster_body03` and so on.
    _headIndex = _bodyIndex = _leftHandIndex = _rightHandIndex = _leftWeaponIndex = _rightWeaponIndex = set;
    const auto path = [set](std::string_view stem) { return cat(FILE_ROOT, stem, set + 1); };
    dress(_replaceHeadImg, _headSlot, path("HeadImage/monster_head0"));
    dress(_replaceBodyImg, _bodySlot, path("BodyImage/monster_body0"));
    dress(_replaceHandLeftImg, _leftHandSlot, path("LeftHandImage/monster_lefthand0"));
    dress(_replaceHandRightImg, _rightHandSlot, path("RightHandImage/monster_righthand0"));
    dress(_replaceEquipRightImg, _rightWeaponSlot, path("EquipImage/sword0"));
}

void CMEnemy3::setUp(float scale) {
    // The whole figure shrinks to three quarters: a requested 0.6 becomes 0.45.
    MonsterModel::setUp(scale * scaleSize);
}

void CMEnemy3::changeRandomSuit() {
    const int floor = floorInCycle();
    const auto band =
        std::ranges::find_if(newMonsterBands, [floor](FloorBand each) { return floor >= each.fromFloor; });
    if (band != newMonsterBands.end()) _headIndex = seededDraw(band->first, band->end, lookKey());
    // Below the lowest band the model keeps its picture; one that has none yet takes the first.
    _headIndex = std::max(_headIndex, 0);

    // Index 12 falls in the third group of five, 12 / 5 = 2, so its lift is 78, which `scaleSize`
    // reduces to 58.5.
    const Vec2 lift = newMonsterLifts.at(_headIndex / newMonstersPerLift);
    showCreature("NewMonsterImage/newMonster", {lift.x, lift.y * scaleSize});
    // These pictures are drawn at the size they are to have in battle.
    _replaceHeadImg->node().scale = _replaceHeadImg->node().scale / scaleSize;
}

void CMBoss1::changeRandomSuit() {
    setupSlot();
    playIdle();
    const int set = seededDraw(0, bossSets, lookKey());
    _headIndex = _bodyIndex = _leftHandIndex = _rightHandIndex = set;
    _rightWeaponIndex = _leftFootIndex = _rightFootIndex = set;
    const auto path = [set](std::string_view stem) { return cat(FILE_ROOT, stem, set + 1); };
    dress(_replaceHeadImg, _headSlot, path("HeadImage/boss_head0"));
    dress(_replaceBodyImg, _bodySlot, path("BodyImage/boss_body0"));
    dress(_replaceHandLeftImg, _leftHandSlot, path("LeftHandImage/boss_lefthand0"));
    dress(_replaceHandRightImg, _rightHandSlot, path("RightHandImage/boss_righthand0"));
    showPart(_replaceEquipLeftImg, EMPTY_FILE_ROOT);
    dress(_replaceEquipRightImg, _rightWeaponSlot, path("EquipImage/knife0"));
    dress(_replaceFootLeftImg, _leftFootSlot, path("LeftFootImage/boss_leftfoot0"));
    dress(_replaceFootRightImg, _rightFootSlot, path("RightFootImage/boss_rightfoot0"));
}

void CMBoss2::setUp(float scale) {
    applyScale(scale);
    playIdle();
}

// The empty rig path means there is no armature, and the flag makes `changeModelAnim` shake the
// node instead of playing anything.
CMFinalBoss::CMFinalBoss(std::string_view picture) : SelfDressingModel(""), picture_(picture) {
    isFinalBossModel = true;
}

void CMFinalBoss::build(Node& root) {
    // The base must build first, since `showPart` adds the picture below the art node that is made
    // there.
    SelfDressingModel::build(root);
    showPart(_replaceBodyImg, picture_);
}

}  // namespace game
