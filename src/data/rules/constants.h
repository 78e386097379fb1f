/*
 * Holds the numbers, animation state names, battle colours, store products and enumerations that
 * the features share. The constants are inline and fixed at compile time, so sources that include
 * them refer to the same objects. The enumerations are scoped: a member needs its type's name and
 * does not become an int without a cast, which keeps apart types with like-named members but
 * different values. The battle controllers compare a unit's states with these members and tint
 * their floating numbers with these colours. ProductId is the one type with behaviour, building
 * its full id when it is converted.
 */
#pragma once

#include <string>

#include "engine/core/geometry.h"
#include "frame/rules/game_namespace.h"

/// The game's fixed tuning values and the enumerations that every feature shares.
namespace game::SDConstants {

// Slots and page sizes
inline constexpr int storeItemsNum = 14;
inline constexpr int maxKnightBattleNum = 6;
inline constexpr int npcsNum = 8;
inline constexpr int maxHireNumPerTime = 9;
inline constexpr int hollowrimHeroesNumPerPage = 60;
inline constexpr int equipNumPerPage = 100;
// The same value as equipNumPerPage, but a constant of its own: changing one leaves the other as
// it is.
inline constexpr int bagMaxNumPerPage = 100;
inline constexpr int elfStoreStoneNum = 50;
inline constexpr int bagItemsStartNum = 12;
// Equals materialTypeNum, yet nothing ties the two together, so a change to one does not reach the
// other.
inline constexpr int materialItemsStartNum = 100;
inline constexpr int bagItemUnlockedNumPerTime = 4;

// Prices and limits
inline constexpr int castleUpgradePricePerLevel = 20;
inline constexpr int hire5StarKnightGem = 200;
inline constexpr int hire3StarKnightCoin = 10000;
inline constexpr int materialTypeNum = 100;
inline constexpr float READ_CSV_TIME = 0.1F;  // seconds
// Close to the limit of a 32-bit int, 2147483647: adding more than 147483647 to it would overflow.
inline constexpr int chapterMaxNum = 2000000000;
inline constexpr int reqExpAfterLv60 = 15000;

// Battle
inline constexpr const char* HERO_TAG = "HERO";
// The name and the value are spelled differently; comparisons with text depend on the value.
inline constexpr const char* ENERMY_TAG = "ENEMY";
inline constexpr const char* AUTO_TARGET_TAG = "NONE";
inline constexpr int SKILL2_UNLOCK_REQ_STARNUM = 3;
inline constexpr int SKILL3_UNLOCK_REQ_STARNUM = 5;

// Animation states of the character models
inline constexpr const char* AnimName_IDLE = "idle";
inline constexpr const char* AnimName_DIE = "die";
// The HP controller plays this once on a hit, then returns the model to the looping idle state.
inline constexpr const char* AnimName_HURT = "hurt";
inline constexpr const char* AnimName_WALK = "walk";
inline constexpr const char* AnimName_JUMP = "jump";
inline constexpr const char* AnimName_ATTACK = "attack01";
// Differs from AnimName_ATTACK, whose state is attack01, so the two cannot stand in for each other
// on a model that has only one of them.
inline constexpr const char* AnimName_ATTACK_ENEMY = "attack";
inline constexpr const char* AnimName_CAST = "cast";
inline constexpr float AnimTime_ATTACK = 0.38F;  // seconds
inline constexpr float AnimTime_CAST = 0.5F;     // seconds

// Multiplies the gold that enemies drop
inline constexpr int goldRatio = 1;

// Battle numbers
inline constexpr Color color_orange = Color::rgb(0xffa600);
// Colour of the floating number for gained MP.
inline constexpr Color color_blue_dark = Color::rgb(0x068eff);
// Colour of healing numbers.
inline constexpr Color color_green = Color::rgb(0x18f300);
// Colour of the miss text, which stands for a damage of 0.
inline constexpr Color color_blue_light = Color::rgb(0x05eaf7);
// Colour of ordinary damage; critical hits use orange instead.
inline constexpr Color color_red = Color::rgb(0xe70000);

// Divides a buy price into the sell price
inline constexpr int sellPriceRatio = 50;

// Hiring and knight figures
inline constexpr int knightsRefreshSeconds = 600;
inline constexpr float KNIGHTS_MODLE_RATIO = 0.4F;
inline constexpr float KNIGHTS_BIG_MODLE_RATIO = 0.6F;

// Council quests
inline constexpr int trainMissionNum = 5;
inline constexpr int mainMissionNum = 12;
inline constexpr int missionRefreshDuration = 30;

// The layout of the saved data
inline constexpr const char* CURR_VERSION_CODE = "20180913";

// Multiply the gem rewards
inline constexpr int targetGemRatio = 1;
// A reward of 5 gems becomes 10, while targetGemRatio leaves it at 5.
inline constexpr int achieveGemRatio = 2;

/// A product of the phone's store. It converts to its id: the package id of the settings, a dot and the suffix.
struct ProductId {
    // Points to a string literal, which lives as long as the program, so the struct owns nothing
    // and can be constexpr.
    const char* suffix;

    // Implicit, so that a product can be passed wherever a std::string is expected. The id is put
    // together at conversion, because the package id comes from the settings and the constants are
    // fixed earlier.
    operator std::string() const;  // NOLINT(google-explicit-constructor)
};

inline constexpr ProductId product_1{"gem50"};
inline constexpr ProductId product_2{"gem300"};
inline constexpr ProductId product_3{"gem800"};
inline constexpr ProductId product_4{"gift1"};
inline constexpr ProductId product_5{"gift2"};
inline constexpr ProductId product_6{"gift3"};
inline constexpr ProductId product_7{"gift4"};
inline constexpr ProductId product_8{"gift5"};
inline constexpr ProductId product_9{"gift6"};
inline constexpr ProductId product_10{"doublecoin"};
inline constexpr ProductId product_11{"fond"};
inline constexpr ProductId product_12{"summon"};
inline constexpr ProductId product_13{"giftdaily"};
// The numbering does not follow the amounts: this is gem68, while product_3 is gem800. Go by the
// suffix, not by the number.
inline constexpr ProductId product_14{"gem68"};
inline constexpr ProductId product_15{"gem98"};
inline constexpr ProductId product_16{"gem328"};
inline constexpr ProductId product_17{"gem648"};
inline constexpr ProductId product_18{"star5"};

// Saves and tables hold these enumerations as numbers: append members, never reorder them.
enum class ChannelType { IOS, OFFICIAL, DOVIVI, GP, ADSONLY, VESKAR };
enum class ShareType { ALL, WeiBo, WechatMoments };
// Mage is 0 and Soldier 1 here, the reverse of CareerType, so a number of one type must not be
// cast to the other.
enum class HeroType { Mage, Soldier, Thief, Healer, Knight };
// The HP and MP controllers hold Hero until build copies the unit's real type.
enum class CharacterType { Hero, Enemy };
enum class StateType { Idle, Action, Hurt, Die };
// Poisoning makes the HP controller add poison damage after each unshielded direct hit that the
// unit survives.
enum class HealthType { Normal, Poisoning };
enum class BlindType { None, Blind };
// The HP controller applies the unit's defence percentage in the Defense state.
enum class DefenseType { None, Defense, SuperDefense };
enum class RageType { None, Rage };
// Taunt multiplies the direct damage that the unit takes by a skill temple value.
enum class TauntType { None, Taunt };
enum class SleepType { None, Sleep };
enum class HideType { None, Hide };
enum class HpAddType { None, AddHp };
enum class MpAddType { None, AddMp };
enum class EquipType { Armor, Handheld, Stone };
// Splits hand-held gear in two, so Stone is 3 here but 2 in EquipType.
enum class StoreEquipType { Armor, Sword, Shield, Stone };
enum class ArmorType { LightArmor, HeavyArmor, LeatherArmor };
// UnEquiped holds the value 7; a new kind goes after it, or saved empty hands would change their
// meaning.
enum class HandheldType { Sword, Knife, Wand, Bow, Gun, Shield, MagicBall, UnEquiped };
enum class StoneType { Stone1, Stone2, Stone3 };
enum class ForgeType { Armor, Handheld, Stone, Potion, Material, Gem, WakeStone };
enum class ItemsType { Hero, Armor, Sword, Shield, Stone };
// Potion is 4 here but 3 in ForgeType, as Gold comes before it.
enum class BonusType { Armor, Handheld, Stone, Gold, Potion, Gem, SpeedX5 };
enum class SignUpType { Gold, Gem, Knight, ElfStone };
enum class NovinceGiftType { NovinceGiftType1, NovinceGiftType2, NovinceGiftType3 };
enum class KnightSelectType {
    Battle,
    Dispatch,
    Mission,
    Recruit,
    All,
    UsePotion,
    Train,
    TrainConsume,
    PromoteConsume,
    StarUp,
    Wake,
    Replace,
    Promote
};
enum class MineType { WoodMine, StoneMine, CopperMine };
enum class JobsType { JobsType1, JobsType2, JobsType3, JobsType4, JobsType5, JobsType6 };
enum class BagItemsType { Equip, Armor, Handheld, Sword, Shield, Stone, Prop, Material, Keys };
enum class NPCState { Idle, MissionCanDispatch, MissionDispatched, MissionDone };
// The first nine members match CharacterAnimType in order, but value 9 is NONE here and Enemy
// there.
enum class CareerType { Soldier, Mage, Priest, Archer, Paladin, Thief, Tramp, Elf, Angel, NONE };
// The numbers in the names start at 1 and the values at 0: CharacterModelType1 is 0 and
// CharacterModelType23 is 22.
enum class CharacterModelType {
    CharacterModelType1,
    CharacterModelType2,
    CharacterModelType3,
    CharacterModelType4,
    CharacterModelType5,
    CharacterModelType6,
    CharacterModelType7,
    CharacterModelType8,
    CharacterModelType9,
    CharacterModelType10,
    CharacterModelType11,
    CharacterModelType12,
    CharacterModelType13,
    CharacterModelType14,
    CharacterModelType15,
    CharacterModelType16,
    CharacterModelType17,
    CharacterModelType18,
    CharacterModelType19,
    CharacterModelType20,
    CharacterModelType21,
    CharacterModelType22,
    CharacterModelType23
};
enum class CharacterAnimType { Soldier, Mage, Priest, Archer, Paladin, Thief, Tramp, Elf, Angel, Enemy };
// Handheld comes before Armor, the other way round from EquipType.
enum class UnlockItemType { Handheld, Armor, Stone, Potion, Material };
enum class KnightStatusType { Idle, Battle };
enum class BuildingType {
    Wall,
    Garden,
    CongressHall,
    KnightResidence,
    KnightRestaurant,
    Altar,
    Stable,
    UtilityRoom,
    MageHall,
    Theater
};
// Gem20 is 15 and stands apart from the other gem rewards, because the order follows the stored
// numbers and not the amounts.
enum class AdsRewardType {
    REVIVE,
    DOUBLECOIN,
    COIN500,
    Gem5,
    Gem10,
    Gem100,
    Gem500,
    Gem1000,
    KnightsRefresh,
    GoodsRefresh,
    RandomEquip,
    FreeCoin,
    UpgadeEquip,
    DiaKnights,
    LuckyWheel,
    Gem20,
    Gem20Store
};
enum class InterstitialAdsType { BackToHomeScene };
enum class BannerAdsType { BackToHomeScene };
enum class GameType { Normal, Hut, Mountain, DimensionBoss };

}  // namespace game::SDConstants
