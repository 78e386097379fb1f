#pragma once

#include <vector>

#include "frame/views/panel.h"

namespace game {

class HLBasicRedDotController;
class HLSignUpItem;
class HLSingleFond;
class HLSingleOnline;

/// The daily rewards: the seven-day sign-in, the novice week, the growth fund, the daily gems and the online time.
class HLSignUpPanel : public Panel {
public:
    enum Tab { NoTab = -1, SevenDays, NoviceWeek, Fund, DailyGems, Online };

    std::vector<Ref<HLSignUpItem>> signUp7Items;
    std::vector<Ref<HLSignUpItem>> signUpItems;
    std::vector<Ref<HLSingleFond>> fondItems;
    std::vector<Ref<HLSingleOnline>> onlineItems;
    std::vector<Ref<Node>> signPanels;
    /// On the last tab. The home checks it before the panel's own badge.
    Ref<HLBasicRedDotController> redDotOnline;
    Ref<Node> fondBuyBtn;
    Ref<Text> todayOnlineText;

    int signType = NoTab;
    /// The seconds that the online tab shows, and the time until its next tick.
    float onlineTime = 0;
    float time = 1;

    void initSignUpPanel();
    void btnTappedByIndex(int index);
    void getSignUpReward();
    void refershGetrewardBtn(int index);
    void watchDailyGemAdsSuccess();
    void refreshOnline();
    void closeBtnTapped();

    static void FondInfoBtnTapped();
    static void buyFondBtnTapped();
    void buyFondSuccess();

    void build(Node& root) override;
    void update() override;

private:
    void buildPage(int index);
    void buildFund(ui::Box page);
    void buildDailyGems(ui::Box page);
    void buildOnline(ui::Box page);
    void setUpPage(int index);
    void checkBadges();

    Ref<ui::Tabs> tabs_;
    Ref<ui::PushButton> claimBtn_;
    /// Offers the day's gems once more for a video, once they have been claimed.
    Ref<Node> videoGemsBtn_;
    std::vector<Ref<HLBasicRedDotController>> tabBadges_;
};

}  // namespace game
