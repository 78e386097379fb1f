/*
 * Builds picture paths from part numbers and hangs the pictures on a knight's rig. For a career
 * knight, initCharacterModel stores the numbers and SetupSuit then finds the slots, starts the
 * idle animation and dresses head, body, shield and weapon. The rare knights run the same entry
 * points but leave their rig's pictures alone, and CMTemplate dresses eight parts at random. The
 * slots and numbers are shared member state, so both must be filled before anything is dressed.
 */
#include "skills/views/models/knight_models.h"

#include "engine/core/strings.h"
#include "engine/scene/world.h"

namespace game {
namespace {

constexpr const char* knightRig = "Rigs/knight";
constexpr const char* sharedBodyStem = "Sprites/AnimationImage/body/b";
constexpr int variantCount = 5;
/// A weapon number above this is the id of a handheld item.
constexpr int lastWeaponNumber = 500;
/// Item pictures lie along the diagonal of their cell; this many degrees stand them up.
constexpr float itemTilt = 45;
constexpr float itemScale = 1.1F;
constexpr float rareKnightScale = 0.8F;

/// From 0.
int randomVariant() {
    // The 100 possible draws split evenly over 5 variants, 20 each; a draw of 37 gives 2.
    return world().random().range(0, 100) % variantCount;
}

}  // namespace

// Number 7 after the stem "sword" gives "sword07", 12 gives "sword12".
std::string twoDigitPath(std::string_view stem, int number) {
    return cat(stem, number < 10 ? "0" : "", number);
}

void KnightModel::setupSlot() {
    _headSlot = findSlot("head");
    _bodySlot = findSlot("body");
    _leftWeaponSlot = findSlot("leftEquip");
    _rightWeaponSlot = findSlot("rightEquip");
}

void KnightModel::keepPartNumbers(int headId, int bodyId, int equip1Id, int equip2Id) {
    _headIndex = headId;
    _bodyIndex = bodyId;
    _leftWeaponIndex = equip1Id;
    _rightWeaponIndex = equip2Id;
}

// Root and stems are kept as views, so their text must outlive the model; the careers pass string
// literals.
CareerModel::CareerModel(std::string_view fileRoot, CareerLook look)
    : KnightModel(knightRig), fileRoot_(fileRoot), look_(look) {}

void CareerModel::initCharacterModel(int headId, int bodyId, int /*hand1Id*/, int /*hand2Id*/, int /*foot1Id*/,
                                     int /*foot2Id*/, int equip1Id, int equip2Id, float scale) {
    applyScale(scale);
    keepPartNumbers(headId, bodyId, equip1Id, equip2Id);
    SetupSuit();
    callbackSuitSetupCompleted();
}

void CareerModel::changeRandomSuit() {
    // Pictures count from 1, hence the + 1. The results 1 to 5 stay below lastWeaponNumber, so a
    // random suit holds a career weapon and not an item.
    for (int* number : {&_headIndex, &_bodyIndex, &_leftWeaponIndex, &_rightWeaponIndex}) *number = randomVariant() + 1;
    SetupSuit();
}

void CareerModel::SetupSuit() {
    setupSlot();
    playIdle();
    dress(_replaceHeadImg, _headSlot, partPath("HeadImage/", look_.head, _headIndex));
    dress(_replaceBodyImg, _bodySlot, bodyPath());
    dress(_replaceEquipLeftImg, _leftWeaponSlot, partPath("EquipImage/", look_.shield, _leftWeaponIndex));
    showWeapon();
}

std::string CareerModel::partPath(std::string_view folder, std::string_view stem, int number) const {
    return stem.empty() ? EMPTY_FILE_ROOT : twoDigitPath(cat(fileRoot_, folder, stem), number);
}

std::string CareerModel::bodyPath() const {
    const int number = seededDraw(1, look_.bodyCount + 1, knightLookKey);
    // The shared wardrobe's numbers have no leading zero: 7 gives "b7" there, but "vampire_body07"
    // for a career with its own bodies.
    return look_.body.empty() ? cat(sharedBodyStem, number) : partPath("BodyImage/", look_.body, number);
}

void CareerModel::showWeapon() {
    // 500 is still a career weapon and 501 an item. A career without a weapon stem shows no item
    // either, whatever the number.
    const bool holdsItem = !look_.weapon.empty() && _rightWeaponIndex > lastWeaponNumber;
    dress(_replaceEquipRightImg, _rightWeaponSlot,
          holdsItem ? EQUIP_FILE_ROOT + getHandheldImageName(_rightWeaponIndex)
                    : partPath("EquipImage/", look_.weapon, _rightWeaponIndex));
    Node& weapon = _replaceEquipRightImg->node();
    // Written in both cases, so that a plain weapon shown after an item loses the tilt.
    weapon.rotation = holdsItem ? itemTilt : 0;
    if (holdsItem) weapon.scale = weapon.scale * itemScale;
}

void CMRareKnight::initCharacterModel(int headId, int bodyId, int /*hand1Id*/, int /*hand2Id*/, int /*foot1Id*/,
                                      int /*foot2Id*/, int equip1Id, int equip2Id, float scale) {
    // A requested scale of 1.5 becomes 1.2.
    applyScale(scale * rareKnightScale);
    keepPartNumbers(headId, bodyId, equip1Id, equip2Id);
    SetupSuit();
}

// Dresses nothing, so the stored part numbers do not change how this knight looks.
void CMRareKnight::SetupSuit() {
    setupSlot();
    playIdle();
}

CMTemplate::CMTemplate() : SelfDressingModel(knightRig) {}

void CMTemplate::changeRandomSuit() {
    setupSlot();
    playIdle();
    const auto pick = [this](int& number, Ref<Image>& part, const Ref<Slot>& slot, std::string_view stem) {
        // The stored number runs from 0 to 4 and the picture is one higher: 2 shows
        // "warrior_head03". CareerModel stores the picture's number itself.
        number = randomVariant();
        dress(part, slot, twoDigitPath(cat(FILE_ROOT, stem), number + 1));
    };
    pick(_headIndex, _replaceHeadImg, _headSlot, "HeadImage/warrior_head");
    pick(_bodyIndex, _replaceBodyImg, _bodySlot, "BodyImage/warrior_body");
    pick(_leftHandIndex, _replaceHandLeftImg, _leftHandSlot, "LeftHandImage/lefthand");
    pick(_rightHandIndex, _replaceHandRightImg, _rightHandSlot, "RightHandImage/righthand");
    pick(_leftWeaponIndex, _replaceEquipLeftImg, _leftWeaponSlot, "EquipImage/shield");
    pick(_rightWeaponIndex, _replaceEquipRightImg, _rightWeaponSlot, "EquipImage/sword");
    pick(_leftFootIndex, _replaceFootLeftImg, _leftFootSlot, "LeftFootImage/leftfoot");
    pick(_rightFootIndex, _replaceFootRightImg, _rightFootSlot, "RightFootImage/rightfoot");
}

}  // namespace game
