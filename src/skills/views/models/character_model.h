#pragma once

#include <string>
#include <string_view>

#include "data/rules/constants.h"
#include "engine/animation/armature.h"
#include "engine/widgets/image.h"
#include "frame/rules/game_namespace.h"

namespace game {

/// An animated figure, knight or enemy. Its kind hangs part images on the slots of an armature, chosen by draws that
/// are seeded with the figure's id, so that one id always has one look. Made and set up by `CharacterModelController`.
class CharacterModel : public Component {
public:
    static constexpr const char* EMPTY_FILE_ROOT = "Sprites/empty";
    static constexpr const char* EQUIP_FILE_ROOT = "Sprites/EquipImage/";
    /// The requested scale at which the art has the size it was drawn in.
    static constexpr float drawnScale = 0.6F;
    static constexpr float artUnitsPerWorldUnit = 100;

    /// With an empty `rigPath` the model has no armature.
    explicit CharacterModel(std::string_view rigPath) : rigPath_(rigPath) {}

    SDConstants::CharacterModelType modelType{};
    bool isFinalBossModel = false;
    /// Absent on a final boss. Its `stop()` turns the figure into a still picture.
    Ref<Armature> _armatureComp;
    Ref<Slot> _headSlot, _bodySlot, _leftHandSlot, _rightHandSlot;
    Ref<Slot> _leftWeaponSlot, _rightWeaponSlot, _leftFootSlot, _rightFootSlot;
    int _headIndex = -1, _bodyIndex = -1, _leftHandIndex = -1, _rightHandIndex = -1;
    int _leftWeaponIndex = -1, _rightWeaponIndex = -1, _leftFootIndex = -1, _rightFootIndex = -1;
    bool _facingRight = true;
    /// To revive a figure: clear this, call `setReplaceImgsState(true)` and play the idle animation.
    bool _isDead = false;
    /// Only those that the kind uses are set.
    Ref<Image> _replaceHeadImg, _replaceBodyImg, _replaceHandLeftImg, _replaceHandRightImg;
    Ref<Image> _replaceFootLeftImg, _replaceFootRightImg, _replaceEquipLeftImg, _replaceEquipRightImg;
    Ref<Node> headContainer;
    int linkedCharacterId = 0;
    /// 0 unless the figure is an owned knight.
    int linkedCharacterHashcode = 0;
    int helmetIndex = 0;
    bool isModelAlignBottom = false;
    float scaleRatio = 5;
    float PixelImgToImgRatio = 100;
    float hairPixelImgToImgRatio = 100;
    /// The battle sets these two before it asks for the death animation.
    bool isEnemy = false;
    bool isBoss = false;

    virtual void setupSlot() {}
    virtual void initCharacterModel(int headId, int bodyId, int hand1Id, int hand2Id, int foot1Id, int foot2Id,
                                    int equip1Id, int equip2Id, float scale);
    virtual void changeRandomSuit() {}
    virtual void SetupSuit() {}

    /// Takes one of `SDConstants::AnimName_*`. A dead model ignores it, and a final boss only shakes.
    void changeModelAnim(std::string_view animName, bool isLoop);
    void setFaceDir(bool isFacingRight);
    void setReplaceImgsState(bool state);
    void playBossFadeAnim();
    void replaceSlotDisplay(Image& img, Slot& slot) const;
    /// Empty for an unknown item.
    static std::string getHandheldImageName(int id);

    /// Gives a knight its face and hair.
    void callbackSuitSetupCompleted();
    void changeRandomHead();
    void changeRandomBody();
    // Where a hair picture hangs from the middle of the face, in world units.
    static Vec2 getVampireHeadOffset(int randInx);
    static Vec2 getElfHeadOffset(int randInx);
    static Vec2 getAngelHeadOffset(int randInx);
    static Vec2 getMaleHeadOffset(int randInx);
    static Vec2 getFemaleHeadOffset(int randInx);

    void build(Node& root) override;
    void onEnable() override;
    void update() override;

protected:
    /// The number in [min, max) that this figure's id always draws for `key`.
    int seededDraw(int min, int max, int key) const;
    /// Also turns the figure to the right.
    void applyScale(float scale);
    void playIdle();
    Ref<Slot> findSlot(std::string_view name) const;
    void findAllSlots();
    /// Shows a sprite on a part image, which is made on first use.
    Image& showPart(Ref<Image>& part, std::string_view spritePath);
    void dress(Ref<Image>& part, const Ref<Slot>& slot, std::string_view spritePath);

private:
    struct HairSet;

    Routine IEDie(std::string animName);
    HairSet hairSet() const;
    void showHair(const HairSet& set, int number);

    std::string rigPath_;
    /// Below this node lengths are those of the drawings.
    Ref<Node> artNode_;
};

/// A kind that ignores the part numbers it is given and picks its whole look in `changeRandomSuit`.
class SelfDressingModel : public CharacterModel {
public:
    using CharacterModel::CharacterModel;

    void initCharacterModel(int headId, int bodyId, int hand1Id, int hand2Id, int foot1Id, int foot2Id, int equip1Id,
                            int equip2Id, float scale) override;

protected:
    virtual void setUp(float scale);
};

}  // namespace game
