/*
 * Runs what every figure shares: the art node and its armature, animations and death, facing, and
 * the hanging of part images on slots. `build` makes the nodes, then a kind's `initCharacterModel`
 * scales the figure, finds its slots and dresses them. After that, animations enter through
 * `changeModelAnim`, which hands a single death animation to the routine `IEDie`. `_isDead` is the
 * state between them: once it is set, further requests are dropped until the figure is revived.
 */
#include "skills/views/models/character_model.h"

#include "data/rules/data_manager.h"
#include "engine/engine.h"
#include "knights/rules/base_stats.h"

namespace game {
namespace {

constexpr float hurtSpeed = 0.5F;
constexpr float shakeTime = 0.3F;
constexpr float shakeStrength = 20;
constexpr float bossFadeTime = 0.5F;
constexpr float dyingTime = 0.5F;
constexpr float enemyLingerTime = 0.8F;
constexpr float bossLingerTime = 2;
constexpr int bodyCycle = 5;

bool shakesFinalBoss(std::string_view animName) {
    using namespace SDConstants;
    return animName == AnimName_HURT || animName == AnimName_ATTACK || animName == AnimName_ATTACK_ENEMY ||
           animName == AnimName_DIE;
}

}  // namespace

void CharacterModel::build(Node& root) {
    artNode_ = root.addChild("art");
    // Cancels what `applyScale` puts on the outer node. At scale 0.6 and ratio 5 that node gets 3
    // and the art 1/3, so the drawings appear at their own size. `scaleRatio` is read only here
    // and in `applyScale`, so changing it between the two calls alters the figure's size.
    artNode_->setScale(1 / (scaleRatio * drawnScale));
    if (!rigPath_.empty()) _armatureComp = artNode_->add<Armature>(rigPath_);
}

void CharacterModel::onEnable() {
    // Only an empty container is dropped. Clearing the reference lets `callbackSuitSetupCompleted`
    // make a new one.
    if (!headContainer || headContainer->childCount() > 0) return;
    headContainer->destroy();
    headContainer = nullptr;
}

void CharacterModel::update() {
    if (!_armatureComp) return;
    const auto developerKey = [](Key key) { return world().input().keyPressed(key) && settings().IsDebug; };
    if (developerKey(Key::Space)) changeRandomSuit();
    if (developerKey(Key{'h'})) changeRandomHead();
    if (developerKey(Key{'b'})) changeRandomBody();
}

void CharacterModel::initCharacterModel(int /*headId*/, int /*bodyId*/, int /*hand1Id*/, int /*hand2Id*/,
                                        int /*foot1Id*/, int /*foot2Id*/, int /*equip1Id*/, int /*equip2Id*/,
                                        float /*scale*/) {}

void CharacterModel::changeModelAnim(std::string_view animName, bool isLoop) {
    if (_isDead) return;
    if (isFinalBossModel) {
        // This branch returns before the death routine, so the death of a final boss never sets
        // `_isDead` here.
        if (shakesFinalBoss(animName)) shake(node(), shakeTime, shakeStrength);
        return;
    }
    if (!_armatureComp) return;

    // Set on every request, so that the half speed of a hurt animation does not carry over into
    // the next one.
    _armatureComp->speed = animName == SDConstants::AnimName_HURT ? hurtSpeed : 1;
    if (!isLoop && animName == SDConstants::AnimName_DIE) {
        // The routine outlives this call, so it gets its own copy of the name instead of the view.
        startRoutine(IEDie(std::string(animName)));
    } else {
        _armatureComp->play(animName, isLoop ? Armature::endless : 1);
    }
}

Routine CharacterModel::IEDie(std::string animName) {
    _isDead = true;
    setReplaceImgsState(false);
    _armatureComp->play(animName, 1);
    co_await seconds(dyingTime);
    // A knight is frozen in its last pose after 0.5 s, an ordinary enemy after 0.5 + 0.8 = 1.3 s.
    // A boss is frozen after 0.5 s, and its routine ends 2 s later.
    if (isEnemy && !isBoss) co_await seconds(enemyLingerTime);
    // A figure that was revived meanwhile is on its feet again.
    if (_isDead) _armatureComp->stopAt(animName, 1);
    if (isEnemy && isBoss) co_await seconds(bossLingerTime);
}

void CharacterModel::setFaceDir(bool isFacingRight) {
    // The x scale is mirrored only when the direction really changes, so repeated calls do no
    // harm. This holds as long as `_facingRight` agrees with the sign of the scale.
    if (std::exchange(_facingRight, isFacingRight) != isFacingRight) node().scale.x = -node().scale.x;
}

void CharacterModel::setReplaceImgsState(bool state) {
    for (const Ref<Image>& part :
         {_replaceHeadImg, _replaceBodyImg, _replaceHandLeftImg, _replaceHandRightImg, _replaceFootLeftImg,
          _replaceFootRightImg, _replaceEquipLeftImg, _replaceEquipRightImg}) {
        if (part) part->setActive(state);
    }
}

void CharacterModel::playBossFadeAnim() {
    for (const Ref<Image>& part : {_replaceHeadImg, _replaceBodyImg}) {
        if (part) fadeTo(*part, 0, bossFadeTime);
    }
}

void CharacterModel::replaceSlotDisplay(Image& img, Slot& slot) const {
    // With the usual ratio of 100 the scale is 1; a ratio of 200 would show the picture at half
    // size.
    img.node().setScale(artUnitsPerWorldUnit / PixelImgToImgRatio);
    slot.setDisplay(img.node());
}

std::string CharacterModel::getHandheldImageName(int id) {
    const Row row = SDDataManager::ReadFromCSV("handheld").findById(id);
    return row ? row["image"] : std::string();
}

void CharacterModel::changeRandomBody() {
    // Steps by two through 1 to 5: from the initial -1 it gives 1, then 3, 5, 2, 4 and 1 again.
    _bodyIndex = (_bodyIndex + 1) % bodyCycle + 1;
    SetupSuit();
}

int CharacterModel::seededDraw(int min, int max, int key) const {
    // The id is the seed, so it must be linked before the figure is dressed.
    return SDDataManager::Rand(min, max, linkedCharacterId, key);
}

void CharacterModel::applyScale(float scale) {
    node().setScale(scaleRatio * scale);
    // `setScale` has just undone any mirroring. With a stale flag the next `setFaceDir` would turn
    // the figure the wrong way.
    _facingRight = true;
}

void CharacterModel::playIdle() {
    changeModelAnim(SDConstants::AnimName_IDLE, true);
}

Ref<Slot> CharacterModel::findSlot(std::string_view name) const {
    return _armatureComp ? _armatureComp->slot(name) : nullptr;
}

void CharacterModel::findAllSlots() {
    _headSlot = findSlot("head");
    _bodySlot = findSlot("body");
    _leftHandSlot = findSlot("leftHand");
    _rightHandSlot = findSlot("rightHand");
    _leftWeaponSlot = findSlot("leftEquip");
    _rightWeaponSlot = findSlot("rightEquip");
    _leftFootSlot = findSlot("leftFoot");
    _rightFootSlot = findSlot("rightFoot");
}

Image& CharacterModel::showPart(Ref<Image>& part, std::string_view spritePath) {
    if (!part) {
        part = artNode_->addChild("part").add<Image>();
        part->hangBySpritePivot();
    }
    part->setSprite(spritePath);
    return *part;
}

void CharacterModel::dress(Ref<Image>& part, const Ref<Slot>& slot, std::string_view spritePath) {
    // The slot is dereferenced unchecked, so the kind must have looked it up on its armature
    // before it dresses a part.
    replaceSlotDisplay(showPart(part, spritePath), *slot);
}

void SelfDressingModel::initCharacterModel(int /*headId*/, int /*bodyId*/, int /*hand1Id*/, int /*hand2Id*/,
                                           int /*foot1Id*/, int /*foot2Id*/, int /*equip1Id*/, int /*equip2Id*/,
                                           float scale) {
    setUp(scale);
}

void SelfDressingModel::setUp(float scale) {
    applyScale(scale);
    changeRandomSuit();
}

}  // namespace game
