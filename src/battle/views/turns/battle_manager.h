#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "frame/rules/game_namespace.h"
#include "frame/rules/number.h"

namespace game {

class CharacterModel;
class HLPotionDetail;
class HLPotionFunctions;
class SDActionBarManager;
class SDActionPanelController;
class SDBasicSkillController;
class SDBattleUnit;
class SDGameController;
class SDGameUIController;

using BattleUnits = std::vector<Ref<SDBattleUnit>>;

/// Runs the turns of a floor, and decides what follows it.
///
/// The action bar says when a turn is due, and the rotation `allUnits` says whose it is. The two stay in step because
/// both go through the same list in the same order and both pass over the dead.
class SDBattleManager : public Component {
public:
    Ref<SDBattleUnit> currentActionUnit;
    std::string currentActionUnitTag;
    Ref<SDActionPanelController> currentActionPanel;
    Ref<SDBasicSkillController> currentSkill;
    Ref<SDBattleUnit> targetUnit;
    std::string targetUnitTag;

    /// The next to act comes first.
    BattleUnits allUnits;
    BattleUnits allHeroUnits;
    BattleUnits allEnermyUnits;
    /// The living. A fighter leaves its list the moment it dies, so walk a copy when dealing damage.
    BattleUnits remainingHeroUnits;
    BattleUnits remainingEnermyUnits;

    bool isWaitingPlayerAction = false;
    bool isCurrSKillOnlyUseForself = false;

    // The chosen potion.
    std::string potionTarget;
    std::string potionFuncionName;
    Number param1 = 1;
    Number param2 = 1;
    Ref<SDBattleUnit> potionTargetUnit;
    Ref<HLPotionFunctions> f;

    // Parts of the scene.
    Ref<SDGameController> gameManager;
    Ref<SDGameUIController> gameUIController;
    Ref<SDActionBarManager> actionBarManager;
    /// Only presses that land within it choose a target.
    Ref<Node> mask;
    Ref<Node> actionPanelPos;
    Ref<Node> actionPanelHidePos;
    /// The middle of the field.
    Ref<Node> skilCastCenterPos;
    Ref<Node> potionButton;
    Ref<Node> cancelButton;
    Ref<Node> skillDetailPanel;
    Ref<Node> freeCoin;
    Ref<Node> coinImg;
    Ref<Node> goldTarget;

    // Turns.
    /// Gathers the fighters on the field and starts the bar.
    void BattleInit();
    StepHandle showNextActionUnit();
    void NextActionUnit();
    /// Every action ends with this. The bar stays stopped when the floor is no longer `currentActionLevel`.
    void startActionBar(int currentActionLevel);

    // Targets and potions.
    void showKnightSkillTarget(bool showDieTarget);
    void showKnightSkillTargetSelf();
    void showPotionTarget(bool showDieTarget);
    void hideOptionalTarget();
    /// A negative index hides the window.
    void showSkillDetail(int skillIndex, int mpConsume);
    void hideSkillDetail();
    void potionBtnTapped();
    /// Gives a chosen potion back, if there is one.
    void cancelPotion();
    void startUsePotion(const std::string& functionName);

    // The end of a floor.
    bool checkGameLose();
    void BattleFail();
    bool checkBattleSuccess() const { return remainingEnermyUnits.empty(); }
    void BattleSuccess();
    void NextBattle();
    void GameSuccess();
    void reviveAllKnights();
    /// For developers: wins the floor `extraFloors` above this one, as soon as no action is under way.
    void quickPass(int extraFloors);

    // The coin that drifts across the screen.
    void showFreeCoin();
    void showFreeCoinAnim();
    void hideFreeCoin();
    Number getRandomEnemyCoin(int ratio) const;

    void awake() override;
    void update() override;
    void onApplicationQuit() override { cancelPotion(); }
    void onDisable() override { cancelPotion(); }

private:
    void enlist(SDBattleUnit& unit);
    void ListUnitActionOrder();
    void swapTwoUnit(int i, int j);
    void cancelTurnSteps();
    StepHandle startTurnStep(Routine step);
    Routine IEShowNextActionUnit();
    Routine IEStartActionBar(int currentActionLevel);
    void beginTurn();
    void checkCurrentUnitTag();
    void actAutomatically();
    void chooseAutoBattleTarget();
    void chooseRandomHeroToAttack();
    void HandleAction();

    /// Takes the turn away from the player.
    void endWaiting();
    void markTargets(const std::string& side, bool showDieTarget);
    /// Takes this frame's press on the field, and gives the fighter under it.
    SDBattleUnit* takeTappedUnit();
    void choosePotionTarget();
    void chooseSkillTarget();
    void playJumpAnim(SDBattleUnit& unit);
    Routine IEJumpAnim(Ref<CharacterModel> model);

    bool isBetweenActions() const;
    Routine IEQuickPass(int extraFloors);
    Routine IEReviveAllKnights();
    Routine IEShowFreeCoinAnim();

    /// Seconds for which taps are ignored.
    float countDownTime = 0;
    Ref<HLPotionDetail> potionDetail;
    std::vector<StepHandle> turnSteps;
    StepHandle quickPassing;
};

}  // namespace game
