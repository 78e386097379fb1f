#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "knights/rules/base_stats.h"

namespace game {

struct QVRHeroData;

/// The live fighting values of a knight, an enemy or an item. A plain value: panels that show stats derive from it.
struct StatBlock {
    /// A knight's star number, not its level.
    int LEVEL = 1;
    Number HP;
    Number STR;
    int DEF = 0;
    int SPEED = 0;
    int CRI = 0;
    int CRIDmg = 0;
    int DODGE = 0;
    int DmgReduction = 0;
    int DmgReflection = 0;
    Number GoldRate;
    Number MGDamage;
    int MGRate = 0;
    Number MP;
    Number HPRegenPerTurn;
    int ID = 1000;
    std::string Name;
    /// Every so many levels the level multiplier takes a step.
    int upLevelGap = 3;

    /// Takes the values as they are, for items, relics and enemies: `initData(1, {.hp = 20, .str = 3}, id, name)`.
    void initData(int level, const BaseStats& stats, int id, std::string_view name);
    void initDataEmpty();

    /// A knight of level `grade`: its career's growth, then the level, wake, star and temple multipliers.
    void initHeroData(SDConstants::CareerType type, int grade, const ROHeroData& base, int wakeNum);
    /// The same for an owned knight, with the boosts of its potions.
    void initHeroData(const QVRHeroData& knight);

    // The careers' bodies of `initHeroData`. They leave the name a text key.
    void initSoldierData(int grade, const ROHeroData& base, int wakeNum);
    void initMageData(int grade, const ROHeroData& base, int wakeNum);
    void initPriestData(int grade, const ROHeroData& base, int wakeNum);
    void initArcherData(int grade, const ROHeroData& base, int wakeNum);
    void initPaladinData(int grade, const ROHeroData& base, int wakeNum);
    void initThiefData(int grade, const ROHeroData& base, int wakeNum);
    void initTrampData(int grade, const ROHeroData& base, int wakeNum);
    void initElfData(int grade, const ROHeroData& base, int wakeNum);
    void initAngelData(int grade, const ROHeroData& base, int wakeNum);

    /// Applies the party's percentages to HP, strength, MP and magic damage.
    void addRelicEffect();
    /// Adds every fighting value of `other`.
    void addStats(const StatBlock& other);

private:
    void initCareerData(SDConstants::CareerType type, int grade, const ROHeroData& base, int wakeNum);
    void addGrowth(SDConstants::CareerType type, int grade);
    void AddGradeMultiplier(int grade);
    void AddWakeMultiplier(int wakeNum);
    void AddStarNumMultiplier(int starNum);
    void AddSkillTempleMultiplier(SDConstants::CareerType careerType);
    void scaleMainStats(float factor);
};

/// An owned knight's base stats with the boosts of its potions.
ROHeroData boostedBaseStats(const QVRHeroData& knight);

/// A stat block on a node.
class SDBasicProperty : public Component, public StatBlock {};

class SDHero : public SDBasicProperty {};
class SDEnemy : public SDBasicProperty {};
class SDBasicRelic : public SDBasicProperty {};

class SDArmor : public SDBasicProperty {
public:
    SDConstants::ArmorType armorType{};
};

class SDMasterHand : public SDBasicProperty {
public:
    SDConstants::HandheldType handheldType{};
};

class SDSlaveHand : public SDBasicProperty {
public:
    SDConstants::HandheldType handheldType{};
};

class SDStone : public SDBasicProperty {
public:
    SDConstants::StoneType stoneType{};
};

}  // namespace game
