#pragma once

#include <vector>

#include "battle/views/turns/battle_manager.h"

namespace engine {
class Image;
}

namespace game {

/// One fighter's icon on the action bar.
class SDActionUnit : public Component {
public:
    SDActionUnit(SDBattleUnit& unit, float speed);

    Ref<SDBattleUnit> _battleUnit;
    float speed;
    bool isEnemy;
    /// It has had its turn in this cycle.
    bool isActed = false;
    /// From the start line, in world units.
    float travelled = 0;
    /// The battle manager's step for the turn that it handed out last.
    StepHandle turn;

    /// Also when the fighter has left the field.
    bool isDead() const;
    void refreshState();
    /// What the portrait is built with: `Enemy`, or the career of the knight.
    SDConstants::CharacterAnimType portraitAnimType() const;

    void build(Node& root) override;

private:
    Ref<Image> stateBgImage;
    Ref<Node> sleepMark;
};

/// The strip on which the fighters' icons race. An icon that reaches the end hands out a turn and stops the bar.
class SDActionBarManager : public Component {
public:
    /// In the order of the units given to `ActionInit`.
    std::vector<Ref<SDActionUnit>> allActionUnit;
    bool isWaitingAction = true;

    /// An icon's speed depends only on its place in `units`, fastest first.
    void ActionInit(const BattleUnits& units);
    void startAction();
    void stopAction() { isWaitingAction = true; }
    void refreshAllUnitStates();

    void build(Node& root) override;
    void update() override;

private:
    void arrive(SDActionUnit& icon);
    void place(SDActionUnit& icon, float travelled);
    void resetAction();
    void resetLastActionUnit();
    void resetActionUnitPos(SDActionUnit& unit);

    Ref<SDBattleManager> _battleManager;
    Ref<SDActionUnit> _currentActionUnit;
    Ref<Node> ActionUnitParent;
};

}  // namespace game
