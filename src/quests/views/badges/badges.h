#pragma once

#include "frame/views/panel.h"
#include "quests/views/badges/red_dot.h"

// The badges with a rule. Add one to its button's node; others reach it through `checkBadge` and `hideBadge`.
namespace game {

class HLCongressPanel;
class HLJobsPanel;
class HLSingleJob;

/// These do nothing in a scene without such a badge.
template <class Badge>
void checkBadge() {
    if (auto* badge = findPanel<Badge>()) badge->CheckRedDot();
}
template <class Badge>
void hideBadge() {
    if (auto* badge = findPanel<Badge>()) badge->hideRedDot();
}

/// Copies its parent's state, so it has to be checked after it.
class HLChildReddot : public HLBasicRedDotController {
public:
    explicit HLChildReddot(Ref<HLBasicRedDotController> parent = {}) : parentReddot(parent) {}

    Ref<HLBasicRedDotController> parentReddot;

    void CheckRedDot() override;
};

// Quests.

class HLRedDotAchievement : public HLBasicRedDotController {
public:
    void CheckRedDot() override;
};

/// The council has an offer or a finished quest. The check renews the offers when they are due.
class HLRedDotCongress : public HLBasicRedDotController {
public:
    Link<HLCongressPanel> congressPanel;

    static bool checkTargetDone(int id, int npcId);
    void CheckRedDot() override;
};

/// The guild hall: an achievement, or else the council.
class HLRedDotLeague : public HLBasicRedDotController {
public:
    Link<HLCongressPanel> congressPanel;

    static bool checkTargetDone(int id, int npcId);
    void CheckRedDot() override;
};

/// The number of accepted quests, or a tick once one of them is done.
class HLRedDotTarget : public HLBasicRedDotController {
public:
    Ref<Text> targetNumText;
    /// A caption for the first quest, which the holder may supply.
    Ref<Text> firstTargetNameText;
    Ref<Image> redotImg;

    static bool checkTargetDone(int id, int npcId);
    void CheckRedDot() override;

    void build(Node& root) override;
};

// The castle.

class HLRedDotAltar : public HLBasicRedDotController {
public:
    void CheckRedDot() override;
};

/// Shows on every second check, until the castle is complete.
class HLRedDotDeco : public HLBasicRedDotController {
public:
    void CheckRedDot() override;
};

class HLRedDotExchange : public HLBasicRedDotController {
public:
    void CheckRedDot() override;
};

class HLRedDotField : public HLBasicRedDotController {
public:
    void CheckRedDot() override { hideRedDot(); }
};

class HLRedDotHire : public HLBasicRedDotController {
public:
    void CheckRedDot() override;
};

/// Some gold job is full. The check sets the jobs panel up.
class HLRedDotJobs : public HLBasicRedDotController {
public:
    Link<HLJobsPanel> jobsPanel;

    void CheckRedDot() override;
};

class HLRedDotSingleJob : public HLBasicRedDotController {
public:
    /// Found among the parents when absent.
    Ref<HLSingleJob> job;

    void CheckRedDot() override;
};

/// Shows on one check in five, at random.
class HLReddotShare : public HLBasicRedDotController {
public:
    void CheckRedDot() override;
};

/// The merchant's free piece of equipment.
class HLRedDotStore : public HLBasicRedDotController {
public:
    void CheckRedDot() override;
};

// Rewards and offers. Child badges are optional.

/// A first-clear reward waits.
class HLReddotActivity : public HLBasicRedDotController {
public:
    Ref<HLBasicRedDotController> childReddot1;

    void CheckRedDot() override;
};

class HLReddotChargeConsume : public HLBasicRedDotController {
public:
    /// The charge rebate and the gem-spend rebate.
    Ref<HLBasicRedDotController> childReddot1;
    Ref<HLBasicRedDotController> childReddot2;

    void CheckRedDot() override;
};

/// Asks the backend, and shows once the answer is in.
class HLReddotInvite : public HLBasicRedDotController {
public:
    bool showReddotFlag = false;
    int inviteNum = 0;

    void CheckRedDot() override;

    void update() override;

private:
    static Routine IEAskInvites(Ref<HLReddotInvite> badge);
};

/// The check opens and closes the gifts' windows.
class HLRedDotNoviceGift : public HLBasicRedDotController {
public:
    void CheckRedDot() override;
};

/// The daily rewards. The check restarts the sign-in calendars when their time has come.
class HLRedDotSignUp : public HLBasicRedDotController {
public:
    /// The tabs of the seven days, the novice week, the growth fund and the daily gems; the panel supplies them.
    Ref<HLBasicRedDotController> childReddot1;
    Ref<HLBasicRedDotController> childReddot2;
    Ref<HLBasicRedDotController> childReddot3;
    Ref<HLBasicRedDotController> childReddot4;

    void CheckRedDot() override;
};

/// The online-time rewards. The check starts a new day's count. The home's is `panel<HLSignUpPanel>().redDotOnline`.
class HLRedodotOnline : public HLBasicRedDotController {
public:
    static void checkLastRefreshTime();
    void CheckRedDot() override;
};

}  // namespace game
