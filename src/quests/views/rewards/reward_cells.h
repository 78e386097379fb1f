#pragma once

#include "quests/views/rewards/prizes.h"

namespace game {

/// A day of one of the two sign-in calendars.
class HLSignUpItem : public PrizeTile {
public:
    explicit HLSignUpItem(int day) : dayIndex(day) {}

    int dayIndex;
    bool isCurrGetRewardDay = false;

    // As a day of the seven-day sign-in.
    void initSignUp7Item();
    void getSignUpDays7Reawrd();

    // As a day of the novice week.
    void initSignUpItem();
    void getReawrd();
};

/// A row of the online-time rewards.
class HLSingleOnline : public Component {
public:
    explicit HLSingleOnline(int index) : onlineIndex(index) {}

    int onlineIndex;
    bool isRewardCanGet = false;

    Ref<Text> titleText;
    Ref<Text> gemText;
    Ref<Image> contentImg;
    Ref<ui::PushButton> rewardBtn;

    void initOnlineItem();
    void getRewardBtnTapped();

    void build(Node& root) override;
};

}  // namespace game
