#pragma once

#include <string>
#include <string_view>

#include "skills/views/models/character_model.h"

namespace game {

/// Face, hair, body and weapon are all drawn with this one key.
inline constexpr int knightLookKey = 9;

/// `stem` and the number, which gets a leading zero below 10.
std::string twoDigitPath(std::string_view stem, int number);

/// What all knights share: the rig's four replaceable slots, and a look made by `SetupSuit`.
class KnightModel : public CharacterModel {
public:
    using CharacterModel::CharacterModel;

    void setupSlot() override;

protected:
    void keepPartNumbers(int headId, int bodyId, int equip1Id, int equip2Id);
};

/// The pictures of a career: the stems of their names, below the career's folder. An empty stem leaves the hand empty.
struct CareerLook {
    std::string_view head;
    std::string_view weapon;
    std::string_view shield = {};
    /// Empty for the careers that share one wardrobe.
    std::string_view body = {};
    int bodyCount = 30;
};

/// An ordinary knight, dressed from the pictures of its career.
class CareerModel : public KnightModel {
public:
    void initCharacterModel(int headId, int bodyId, int hand1Id, int hand2Id, int foot1Id, int foot2Id, int equip1Id,
                            int equip2Id, float scale) override;
    void changeRandomSuit() override;
    void SetupSuit() override;

protected:
    CareerModel(std::string_view fileRoot, CareerLook look);

private:
    std::string partPath(std::string_view folder, std::string_view stem, int number) const;
    std::string bodyPath() const;
    void showWeapon();

    std::string_view fileRoot_;
    CareerLook look_;
};

struct CMSoldier : CareerModel {
    static constexpr const char* FILE_ROOT = "Sprites/AnimationImage/SoldierAnimImage/";
    CMSoldier() : CareerModel(FILE_ROOT, {.head = "warrior_head", .weapon = "sword", .shield = "shield"}) {}
};

struct CMMage : CareerModel {
    static constexpr const char* FILE_ROOT = "Sprites/AnimationImage/MageAnimImage/";
    CMMage() : CareerModel(FILE_ROOT, {.head = "mage_head", .weapon = "rod"}) {}
};

struct CMPriest : CareerModel {
    static constexpr const char* FILE_ROOT = "Sprites/AnimationImage/PriestAnimImage/";
    CMPriest() : CareerModel(FILE_ROOT, {.head = "priest_head", .weapon = "magic_book"}) {}
};

struct CMArcher : CareerModel {
    static constexpr const char* FILE_ROOT = "Sprites/AnimationImage/ArcherAnimImage/";
    CMArcher() : CareerModel(FILE_ROOT, {.head = "archer_head", .weapon = "bow_"}) {}
};

struct CMPaladin : CareerModel {
    static constexpr const char* FILE_ROOT = "Sprites/AnimationImage/PaladinAnimImage/";
    CMPaladin() : CareerModel(FILE_ROOT, {.head = "paladin_head", .weapon = "hammer", .shield = "shield"}) {}
};

struct CMThief : CareerModel {
    static constexpr const char* FILE_ROOT = "Sprites/AnimationImage/VampireAnimImage/";
    CMThief()
        : CareerModel(FILE_ROOT, {.head = "vampire_hand", .weapon = "", .body = "vampire_body", .bodyCount = 10}) {}
};

struct CMTramp : CareerModel {
    static constexpr const char* FILE_ROOT = "Sprites/AnimationImage/TrampAnimImage/";
    CMTramp() : CareerModel(FILE_ROOT, {.head = "tramp_head", .weapon = "sticks_"}) {}
};

struct CMElf : CareerModel {
    static constexpr const char* FILE_ROOT = "Sprites/AnimationImage/ElfAnimImage/";
    CMElf()
        : CareerModel(FILE_ROOT, {.head = "elf_head", .weapon = "magic_wand_", .body = "elf_body", .bodyCount = 9}) {}
};

struct CMAngel : CareerModel {
    static constexpr const char* FILE_ROOT = "Sprites/AnimationImage/AngelAnimImage/";
    CMAngel()
        : CareerModel(FILE_ROOT,
                      {.head = "angel_head", .weapon = "angle_staff_", .body = "angel_body", .bodyCount = 10}) {}
};

/// A special knight. Its rig carries its own pictures.
class CMRareKnight : public KnightModel {
public:
    static constexpr const char* FILE_ROOT = CMSoldier::FILE_ROOT;

    using KnightModel::KnightModel;

    void initCharacterModel(int headId, int bodyId, int hand1Id, int hand2Id, int foot1Id, int foot2Id, int equip1Id,
                            int equip2Id, float scale) override;
    void changeRandomSuit() override { SetupSuit(); }
    void SetupSuit() override;
};

/// For trying out a rig: all eight parts, picked at random. No model type uses it.
class CMTemplate : public SelfDressingModel {
public:
    static constexpr const char* FILE_ROOT = CMSoldier::FILE_ROOT;

    CMTemplate();

    void setupSlot() override { findAllSlots(); }
    void changeRandomSuit() override;
};

}  // namespace game
