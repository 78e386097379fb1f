#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/rules/constants.h"
#include "engine/scene/input.h"
#include "frame/rules/game_namespace.h"
#include "frame/rules/number.h"

namespace engine {
class Text;
}

namespace game {

class CharacterModel;
class CharacterModelController;
class HLKnightGemController;
class SDActionPanelController;
class SDBasicProperty;
class SDBattleManager;
class SDEnemyController;
class SDGoldController;
class SDHeroController;
class SDHpController;
class SDMpController;

/// One fighter, knight or enemy. Its node's pivot is at its feet, and its rectangle is what the player taps.
class SDBattleUnit : public Component, public TapHandler {
public:
    enum class Template { Knight, Enemy, Boss };
    /// The node's sorting order at rest, and while the fighter stands beside its target.
    static constexpr int restingOrder = 10;
    static constexpr int strikingOrder = 12;

    explicit SDBattleUnit(Template kind);

    SDConstants::CharacterType _battleUnitType;
    Ref<SDActionPanelController> _apController;
    /// One of the two sheets exists.
    Ref<SDHeroController> _heroController;
    Ref<SDEnemyController> _enemyController;
    Ref<SDHpController> _hpController;
    Ref<SDMpController> _mpController;
    Ref<SDGoldController> _goldController;
    Ref<SDBattleManager> _battleManager;
    Ref<CharacterModelController> unit_character_model;
    /// The middle of the body, where effects play.
    Ref<Node> EffectPlayPos;
    Ref<Node> actionSign;
    /// Over the head of the fighter whose turn it is.
    Ref<Node> actionArrow;
    Ref<Node> lightBg;
    Ref<Node> mshieldIcon;

    int unitHashcode = 0;
    int unitId = 0;
    /// The seat of a knight; 6 and up for enemies.
    int posIndex = 0;
    bool isBoss = false;
    bool isDead = false;
    bool isFacingRight = true;
    std::vector<std::string> skills;
    bool showEnemyBlood = false;
    bool openAllBonus = false;
    bool alwaysGoodEvent = false;
    bool immuneNegtiveEffect = false;
    bool isInvisibleToEnemy = false;
    bool isOptionTarget = false;

    // The stats at set-up, which a state restores when it ends.
    Number originalSTR;
    Number originalMgDamage;
    Number originalHpRegen;
    int originalDEF = 0;

    Number poisonDamagePerTurn;
    // In percent.
    int blindDegree = 0;
    int physReduce = 0;
    int magicReduce = 0;
    bool hasMagicShield = false;

    // Timed states with their remaining turns. Whoever starts one writes both and calls its `show` operation.
    SDConstants::HealthType _currentHealthState{};
    int healthStateLastTimes = 0;
    SDConstants::BlindType _currentBlindState{};
    int blindStateLastTimes = 0;
    SDConstants::RageType _currentRageState{};
    int rageStateLastTimes = 0;
    SDConstants::TauntType _currentTauntState{};
    int tauntStateLastTimes = 0;
    SDConstants::DefenseType _currentDefenseState{};
    int defenseStateLastTimes = 0;
    SDConstants::SleepType _currentSleepState{};
    int sleepStateLastTimes = 0;
    SDConstants::HideType _currentHideState{};
    int hideStateLastTimes = 0;
    SDConstants::HpAddType _currentHpAddState{};
    int hpAddStateLastTimes = 0;
    SDConstants::MpAddType _currentMpAddState{};
    int mpAddStateLastTimes = 0;

    void initHeroController(int heroHashcode);
    void initEnemyController(int heroId);

    bool isHero() const { return _battleUnitType == SDConstants::CharacterType::Hero; }
    bool isAsleep() const { return _currentSleepState == SDConstants::SleepType::Sleep; }
    /// The figure that plays the animations.
    CharacterModel& model() const;

    int getUnitLEVEL() const;
    /// HP and MP are the maximum; the bars have the current values.
    Number getUnitHP() const;
    Number getUnitMP() const;
    Number getUnitSTR() const;
    void setUnitSTR(const Number& value);
    int getUnitDEF() const;
    void setUnitDEF(int value);
    int getUnitCRI() const;
    int getUnitCRIDmg() const;
    int getUnitDODGE() const;
    int getUnitDmgReduction() const;
    int getUnitDmgReflection() const;
    Number getUnitGoldRate() const;
    Number getUnitMGDamage() const;
    void setUnitMGDamage(const Number& value);
    int getUnitMGRate() const;
    Number getUnitHPRegenPerTurn() const;
    void setUnitHpRegen(const Number& value);
    /// Enemies never regain MP.
    Number getUnitMPRegenPerTurn() const;
    void setUnitMpRegen(const Number& value);
    int getUnitID() const;
    std::string getUnitName() const;
    int getUnitSpeed() const;
    bool getUnitIsFacingRight() const { return isFacingRight; }
    Number getPoisonDamage() const { return poisonDamagePerTurn; }
    void setPoisonDamage(const Number& damage) { poisonDamagePerTurn = damage; }

    // The marks of the states. Each `hide` also clears its state, but not its remaining turns.
    void showShield();
    void hideShield();
    void showUnhealthState();
    void hideUnhealthState();
    void showBlindState();
    void hideBlindState();
    void showRageState();
    void hideRageState();
    void showHpAddState();
    void hideHpAddState();
    void showMpAddState();
    void hideMpAddState();
    void showHideState();
    void hideHideState();
    void showTauntState();
    void hideTauntState();
    void showSleepState();
    void hideSleepState();
    void showDead();
    void hideDead();
    void hideAllState();
    void showStatusAndShadow();
    void hideStatusAndShadow();
    void setOptionSignState();
    void showName();
    void hideName();

    /// At the start of the fighter's turn: counts every state down, then regenerates.
    void checkStates();
    void checkHpRegenStates();
    void checkMpRegenStates();
    /// Ends poison and sleep.
    void PurifyStates();

    void showPhysReduceAnim(bool hasShield);
    void showMagicReduceAnim();
    void showResistMsg();

    // Positions are on the canvas.
    /// `targetPos` is where the target stands: `target.node().worldPosition()`.
    void playMoveTowardAnimation(Vec2 targetPos);
    void playMoveBackAnimation();
    void playBulletCastAnimation(Node& bullet, Vec2 startPos, Vec2 targetPos);
    /// In degrees, from -90 to 90: a direction and its opposite give the same.
    static float getRotationBetweenAAndB(Vec2 a, Vec2 b);
    /// Walks for a while: from `distance` behind the fighter's place, or on the spot.
    void playWalkAnimation(float distance, float duration);

    /// For a dead knight.
    void revive(const Number& hp, const Number& mp);
    void playDieAnimation();

    void build(Node& root) override;

private:
    static constexpr float modelScale = 0.6F;

    /// The pictures of a weak, a strong and a full resistance.
    using Wards = std::array<Ref<Node>, 3>;

    SDBasicProperty& sheet() const;
    void buildFigure(Node& root);
    void buildStatusPanel(Node& root);
    void buildMarks(Node& root);
    void buildActionSign(Node& root);
    void buildActions(Node& root);

    void finishSetUp(int templateId);
    void initHero(int heroHashcode);
    void addSkillByCareerType(SDConstants::CareerType career, int starNum);
    void initArmor();
    void initMasterHand();
    void initSlaveHand();
    void initStone(bool isSecondStone);
    void showKnightStars();
    void initEnemy(int heroId);
    void refreshIcons();

    void showGlyph(std::string_view glyph);
    void hideGlyph(std::string_view glyph);
    void checkSleepState();
    void checkHealthState();
    void checkDefenseState();
    void checkBlindState();
    void checkRageState();
    void checkTauntState();
    void checkHpAddState();
    void checkHideState();
    void checkMpAddState();

    void showReduction(const Wards& wards, int percent, const char* resistedKey, const char* reducedKey);
    Routine IEShowReduceText(std::string message);
    Routine IEBlink(Vec2 destination);
    Routine IEBulletCast(Ref<Node> bullet, Vec2 startPos, Vec2 targetPos);
    Routine IEWalk(float distance, float duration);
    Routine IEDie();
    Routine IEEnemyDie(bool wasLast);
    void knightDie();

    Template kind;
    Vec2 modelOriginLocalPos;
    int resistCount = 0;
    StepHandle dying;

    Ref<Node> unit_model;
    Ref<Node> shadowImg;
    Ref<Node> statusPanel;
    Ref<Node> optionSign;
    Ref<Node> unit_shield;
    Ref<Node> unit_sleep;
    Ref<Node> unit_taunt;
    Ref<Node> unit_die;
    Ref<Text> sleepCountText;
    Ref<Text> actionUnitStatusText;
    Ref<Text> nameText;
    std::vector<Ref<Node>> starImgs;
    Ref<HLKnightGemController> knightPromoteNum;
    Ref<Text> physReduceText;
    Ref<Text> magicReduceText;
    Ref<Text> ReduceText;
    Wards physShiled;
    Wards magicShiled;
    Ref<Node> physIcon;
    Ref<Node> magicIcon;
    Ref<Node> skillIcon;
};

}  // namespace game
