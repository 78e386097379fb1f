#include "playtest/campaign/campaign.h"

#include <iostream>

#include "battle/rules/run.h"
#include "forge/rules/forge_level.h"
#include "home/rules/buildings.h"
#include "home/rules/progress.h"
#include "knights/rules/fight_force.h"
#include "knights/rules/levels.h"
#include "playtest/campaign/climb.h"
#include "playtest/campaign/errands.h"
#include "playtest/campaign/judgement.h"

namespace playtest {
namespace {

using namespace campaign;
using namespace game;
using namespace SDDataManager;

constexpr int secondsPerMinute = 60;
/// Without a new floor in this many minutes of play, the player gives up.
constexpr int longestWall = 120;
/// An errand that is blocked this many times running is no accident.
constexpr int mostSetbacks = 3;
/// A run that wins fewer floors earns too little, and the next one starts ten floors lower.
constexpr int fewestFloorsWon = 3;
/// Seconds of battle between two rounds of errands, unless a run gets further than any before.
constexpr double shortestOuting = 240;
/// A run that goes on winning is left after this many seconds, so that its gold trains the knights for the floors
/// above.
constexpr double longestOuting = 1800;

// Income first, then what to spend it on, the most useful first.
constexpr std::array errands{levelKingdom,      claimFirstClears, challengeDimensionBoss,
                             reincarnate,       buyRelics,        claimDailyRewards,
                             claimAchievements, claimQuests,      acceptPetitions,
                             claimMainTargets,  workJobs,         buySeat,
                             summonKnights,     hireKnights,      seatKnights,
                             trainKnights,      hireKnights,      seatKnights,
                             raiseStars,        raiseBuildings,   workMines,
                             forgeEquipment,    equipKnights,     sellSpares,
                             visitMerchant,     claimMainTargets};

int firstOfTen(int floor) {
    return (floor - 1) / battle::floorsPerBlock * battle::floorsPerBlock + 1;
}

std::string teamText() {
    std::string text;
    for (const Knight& knight : bestKnights())
        text += cat(' ', starsOf(*knight), '*', getLevelByExp(knight->n_exp.number()));
    return text;
}

class Campaign {
public:
    Campaign(Driver& driver, int goal) : hands_(driver), goal_(goal) {}

    void play() {
        while (!hasArrived()) {
            runErrands();
            huntBoss();
            fight();
        }
    }

private:
    static double now() { return world().time().real; }
    static int minutes() { return static_cast<int>(now()) / secondsPerMinute; }

    void runErrands() {
        for (std::size_t index = 0; index < errands.size(); ++index) {
            hands_.goHome();
            try {
                errands.at(index)(hands_);
                setbacks_.at(index) = 0;
            } catch (const Blocked& blocked) {
                if (++setbacks_.at(index) == mostSetbacks) throw;
                std::cout << "put off: " << blocked.what() << '\n';
            }
        }
    }

    /// Goes back for a boss that the main target asks for.
    void huntBoss() {
        hands_.goHome();
        if (!targetAsksFor("killBoss")) return;
        const int bossFloor = openMission()->id;
        if (bossFloor >= player().maxPassLevel) return;
        climb(hands_, firstOfTen(bossFloor), [=] { return gameManager().currentLevel > bossFloor; });
    }

    void fight() {
        const double began = now();
        const int floorBefore = player().maxPassLevel;
        // The first floors are quick, and their gold buys a seat.
        const double outing = GetNewBestLevel() > battle::floorsPerBlock ? shortestOuting : 0;
        int start = firstOfTen(std::min(floorBefore, lastOpenFloor()));
        do {
            hands_.goHome();
            const int won =
                climb(hands_, start, [this, began] { return hasArrived() || now() - began > longestOuting; });
            if (won < fewestFloorsWon) start = std::max(1, start - battle::floorsPerBlock);
        } while (player().maxPassLevel == floorBefore && now() - began < outing);
    }

    /// Also reports the progress, and fails when there has been none for too long.
    bool hasArrived() {
        const int floor = player().maxPassLevel;
        if (floor < floor_) floor_ = 0;  // a new life
        if (floor > floor_) lastAdvance_ = minutes();
        while (floor_ < floor) {
            if (++floor_ % battle::floorsPerBlock == 0) report();
        }
        if (minutes() - lastAdvance_ > longestWall) {
            report();
            throw std::runtime_error(cat("no floor above ", floor, " in ", longestWall, " minutes"));
        }
        return GetNewBestLevel() >= goal_;
    }

    void report() const {
        std::cout << cat("life ", GetDimension() + 1, ", floor ", floor_, ": ", minutes(), " min; force ",
                         GetHeroTeamFightForce().ToString(), ", gold ", GetCoin().ToString(), ", gems ",
                         player().gem.get(), ", castle ", getMainCastleLevel(), ", forge ", getForgeLevel(),
                         ", target ", player().mainTargetID.get(), ", stars*levels", teamText())
                  << std::endl;
    }

    Hands hands_;
    int goal_;
    /// The best of this life, as far as it has been reported. The floors won before the campaign began are not news.
    int floor_ = player().maxPassLevel;
    int lastAdvance_ = minutes();
    std::array<int, errands.size()> setbacks_{};
};

}  // namespace

void runCampaign(Driver& driver, int floor) {
    Campaign(driver, floor).play();
}

}  // namespace playtest
