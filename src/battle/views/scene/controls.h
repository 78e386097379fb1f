#pragma once

#include "frame/rules/game_namespace.h"
#include "ui/kit.h"

namespace game {

class SDBattleManager;

/// The row of buttons under the battle: auto battle, speed and home. The speed is the world's time scale.
class SDGameUIController : public Component {
public:
    /// 0 is x1, 1 is x2 and 2 is x4.
    int currentSpeed = 0;
    /// Points at the auto-battle button until it is first used.
    Ref<Node> autoBattleHint;

    void autoBattleBtnTapped();
    void speedBtnTapped();
    void homeBtnTapped();
    /// Applies the chosen speed.
    void refreshSpeedBtn();
    /// Grants x4 for twenty minutes of battle.
    void enableSpeed3ModeSuccess();
    /// Grants x4 for good.
    void purchaseVipSuccess();

    void debugBtnTapped();
    void quickPass1LvBtnTapped();
    void quickPass3LvBtnTapped();
    /// Moves on by a whole chapter.
    void quickPass9LvBtnTapped();
    void quickPass10LvBtnTapped();
    void quickPassBattleBtnTapped() {}

    void build(Node& root) override;
    void awake() override;
    void update() override;

private:
    void buildDebugPanel(Node& root);
    void refreshAutoBtn();
    void chooseSpeed(int speed);
    void normalSpeedBtnTapped() { applySpeed(0); }
    void twoSpeedBtnTapped() { applySpeed(1); }
    void threeSpeedBtnTapped() { applySpeed(2); }
    void applySpeed(int speed);
    void countFastSpeedDown();

    Ref<SDBattleManager> _battleManager;
    Ref<ui::PushButton> autoBattleBtn;
    Ref<ui::PushButton> speedBtn;
    Ref<Text> speed3ModeLeftTimeText;
    Ref<Node> debugPanel;
    /// Real seconds to the countdown's next tick.
    float TIME = 1;
};

/// A flag that moves along ten marks: the floor's place in its block.
class LevelBarManager : public Component {
public:
    int currLv = 1;

    void setUpLevelAnim();

    void build(Node& root) override;
    void update() override;

private:
    std::vector<Ref<Image>> levelPos;
    Ref<Node> levelFlag;
    bool startActionFlag = false;
};

}  // namespace game
