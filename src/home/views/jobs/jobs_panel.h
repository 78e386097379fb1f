#pragma once

#include <vector>

#include "frame/views/panel.h"

namespace game {

class HLBasicRedDotController;
class HLJobsPanel;
class KeepTip;

/// One gold job's card. It counts down while it is shown; the device clock settles the rest at each refresh.
class HLSingleJob : public Component {
public:
    static constexpr int maxLevel = 50;

    explicit HLSingleJob(SDConstants::JobsType type) : jobsType(type) {}

    SDConstants::JobsType jobsType;
    int jobUnlockLv = 0;
    int goldNumAddDuration = 10;
    int unlockPrice = 50;
    int upgradePrice = 1000;
    /// A locked job shows those of level 1.
    Number goldNumAddPerTime;
    Number goldMaxNum;
    Number goldCurrNum;
    /// Seconds left of the running period.
    float remainT = 0;

    void initJob();
    void initJobData();
    Number getGoldNumAddPerTimeByLevel(int lv) const;
    Number getGoldMaxNumAddPerTimeByLevel(int lv) const;
    int getUpgradePriceByLevel(int lv) const { return unlockPrice * (lv + 1); }

    void upgradeBtnTapped();
    void collectBtnTapped();

    void build(Node& root) override;
    void update() override;
    void onDisable() override { hideFreeCoin(); }

private:
    int index() const { return static_cast<int>(jobsType); }
    void addJobsLv() const;
    void showCountdown();
    void refreshProgressBar(float scale);
    static void showMaxLevelPopout();
    void showUpgradeAnim();
    void showFreeCoinAnim();
    void hideFreeCoin();
    Routine IEshowFreeCoinAnim();
    Routine IEShowCoinAnim(Ref<Node> coin);

    Number goldNumAddPerLevel;
    Number goldMaxNumPerLevel;

    Ref<Image> bgImg;
    Ref<Node> lockImg;
    Ref<Image> upgradeImage;
    Ref<Text> levelText;
    Ref<Text> goldAddPerTimeNumText;
    Ref<Text> goldAddRemainTimeText;
    Ref<Text> capacityText;
    Ref<Image> progressBarForeImg;
    Ref<ui::PushButton> upgradeBtn;
    Ref<ui::PushButton> collectBtn;
    Ref<Node> freeCoin;
    Ref<HLBasicRedDotController> redDotController;
};

/// The six idle gold jobs. `initJobsPanel` also works while the panel is hidden.
class HLJobsPanel : public Panel {
public:
    std::vector<Ref<HLSingleJob>> jobs;

    void initJobsPanel();
    void ShowCrossInfoTip();
    void resetScollViewPosition();
    void closeBtnTapped() { hide(); }

    void build(Node& root) override;

private:
    Ref<ScrollView> scrollRect;
    Ref<KeepTip> keepTip;
};

}  // namespace game
