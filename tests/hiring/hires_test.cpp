/*
 * Exercises the ways to gain knights: the candidate board, its half-hour variant, gem and daily
 * summons, medals, the streak reward and the special offer. The open helpers bring up a board or
 * panel, taps or handler calls make the hire, and the results are read from the roster, the purses
 * and the saved settings. Summons deliver only after a delay, so tests wait before counting, and
 * some tap again or close the panel within it. Clock tests move the game's time, which starts at
 * noon.
 */
#include "guild_test.h"
#include "hiring/views/hire/hero_info.h"
#include "hiring/views/hire/hire_half_hour.h"
#include "hiring/views/hire/hire_panel.h"
#include "hiring/views/hire/hire_ten_panel.h"
#include "hiring/views/hire/medal_hire.h"
#include "hiring/views/hire/special_hire.h"
#include "inventory/views/cells/single_item.h"

namespace game {
namespace {

using Hire = HLHirePanel::Hire;

class Hires : public GuildTest {
protected:
    template <class Board = HLHirePanel>
    Board& openBoard() {
        // Showing alone is not relied on to load the candidates: initHirePanel follows each time,
        // also when a test reopens the board after moving the clock.
        panel<Board>().show();
        panel<Board>().initHirePanel();
        return panel<Board>();
    }

    HLHirePanel& openSummons() {
        openBoard().showRareKnightHirePanel();
        return panel<HLHirePanel>();
    }

    HLHireTenDiaKnights& openMedalHire(int bestStars, int medals) {
        // This veteran takes a place in the guild, so the knight counts in the medal and streak
        // tests start from one.
        addVeteran(1, bestStars);
        SDDataManager::addMedalNum(medals);
        panel<HLHireTenDiaKnights>().DiaHireBtnTapped();
        return panel<HLHireTenDiaKnights>();
    }

    // The id in a slot, comparable with the id of a hired knight, so a test can tell a new roll
    // from the old one.
    static int candidate(int slot) { return SDDataManager::getEmployer(slot)->employerId; }
};

TEST_F(Hires, OnlyTheFirstHireIsFreeWhenGoldIsShort) {
    settings().tut_hire = 0;
    // With tut_hire at 0, opening the board lifts the 5 coins to 1000, still too little for a
    // two-star candidate at full price.
    SDDataManager::SetCoin(5);
    HLHirePanel& board = openBoard();
    EXPECT_EQ(SDDataManager::GetCoin(), 1000);

    // Fixed candidates replace the random ones, so both hires concern two-star knights. The
    // records change behind the board's back, hence the update call that follows.
    for (const int slot : {4, 5}) SDDataManager::setEmployer(slot, knightIdOf(0, 2, slot), 2, 0, false);
    board.updateEmployersState();
    game.play("tap employer4/employerBtn\n tap hireBtn\n tap employer5/employerBtn\n tap hireBtn");
    expectMessage("CoinsNotEnough");
    EXPECT_EQ(knights(), 1);
    EXPECT_EQ(newest()->id, knightIdOf(0, 2, 4));
    EXPECT_EQ(SDDataManager::GetCoin(), 1000);
    EXPECT_TRUE(SDDataManager::getEmployer(4)->isHired);
    EXPECT_FALSE(SDDataManager::getEmployer(5)->isHired);
}

TEST_F(Hires, AFullGuildRefusesEachFurtherCandidate) {
    SDDataManager::setMaxKnightHireNum(2);
    SDDataManager::SetCoin(1'000'000);
    // With two places and ample coins, the automatic hire takes slots 0 and 1 and must stop at
    // slot 2.
    openBoard().autoHireBtnTapped();
    EXPECT_EQ(knights(), 2);
    EXPECT_FALSE(SDDataManager::getEmployer(2)->isHired);
    EXPECT_TRUE(shows(T("GuildFull") + T("UpgradeMainCastleHint")));
}

TEST_F(Hires, ARollHidesTheCardAndOnlyTheFreeOneRestartsTheCountdown) {
    HLHirePanel& board = openBoard();
    // Copied into a string, because the setting itself is read again after the paid roll.
    const std::string rolledAt = settings().employersRefreshTime;
    game.play("tap employer0/employerBtn\n wait 2");
    const int before = candidate(0);
    board.refreshKnights();
    EXPECT_NE(candidate(0), before);
    EXPECT_FALSE(board.heroInfo->activeSelf());

    // A paid roll costs 2 gems: the first tap leaves 1, and the second can only raise a question,
    // which is cancelled. The saved refresh time must stay as it was.
    player().gem = 3;
    game.play("tap gemRefreshBtn\n tap gemRefreshBtn\n tap cancelButton");
    EXPECT_EQ(player().gem, 1);
    EXPECT_EQ(settings().employersRefreshTime.get(), rolledAt);

    // The free roll comes every ten minutes, so 594 seconds leave about six to wait. Until then
    // the button for the advertisement stands in its place.
    game.advanceClock(594);
    openBoard();
    // While this flag is off, the free roll is refused with a message. It has to be on again
    // before the retry, which starts a new countdown of ten minutes.
    HLTimeManager::Instance().flag = false;
    game.play("expect adsRefreshBtn\n until freeRefreshBtn 7\n tap freeRefreshBtn");
    expectMessage("MatchTime");
    HLTimeManager::Instance().flag = true;
    game.play("tap okayButton\n tap freeRefreshBtn\n expect \"00:09:59\"");
}

TEST_F(Hires, EachGemHireTakesItsPriceOnceHoweverOftenItIsTapped) {
    struct Case {
        Hire hire;
        int gems;
        int knights;
        int leastStars;
    };
    HLHirePanel& board = openSummons();
    for (const Case& offer : {Case{Hire::Rare, 120, 1, 3},
                              {Hire::Star5, 200, 1, 5},
                              {Hire::TenRare, 800, 10, 3},
                              {Hire::TenStar5, 1888, 10, 5}}) {
        const int before = knights();
        // The purse holds exactly the price, so zero shows that it was taken in full, and the
        // knight count shows that the second tap half a second later delivered nothing more. All
        // four offers together add 22 knights, which fit into the 40 places.
        player().gem = offer.gems;
        board.hireBtnTapped(offer.hire);
        game.wait(0.5);
        board.hireBtnTapped(offer.hire);
        game.wait(2);
        EXPECT_EQ(player().gem, 0);
        EXPECT_EQ(knights(), before + offer.knights);
        EXPECT_GE(starsOf(*newest()), offer.leastStars);
    }
}

TEST_F(Hires, AnInterruptedOrRefusedHireCostsNothingAndBlocksNoLaterOne) {
    player().gem = 800;
    // Nine free places are one too few for a ten pull, which is refused as a whole instead of
    // being filled in part.
    SDDataManager::setMaxKnightHireNum(9);
    HLHirePanel& board = openSummons();
    board.hireBtnTapped(Hire::TenRare);
    expectMessage("GuildFull");
    board.hireBtnTapped(Hire::Rare);
    // Closing before the delivery cancels the hire: unlike the growth pages, a summons has not yet
    // taken its price at the tap.
    board.closeBtnTapped();
    game.wait(2);
    EXPECT_EQ(player().gem, 800);
    EXPECT_EQ(knights(), 0);

    // The cancelled hire must not leave the panel locked, so the same offer has to work after
    // reopening.
    openSummons();
    game.play("tap rareKnightBtn\n until okBtn 2");
    EXPECT_EQ(knights(), 1);
}

TEST_F(Hires, TheDailyHireComesOnceADay) {
    HLHirePanel& board = openSummons();
    SDDataManager::SetCoin(20'000);
    game.play("tap dailyHireBtn\n tap okBtn\n tap dailyHireBtn");
    expectMessage("DAILY_HIRE_DONE");
    // Twelve hours from noon reach the next date, which is enough for another daily hire although
    // no full day has passed. Two hires at 10,000 coins each empty the purse, so the repeated tap
    // takes nothing.
    game.advanceClock(12 * 3600);
    board.hireBtnTapped(Hire::Daily);
    board.hireBtnTapped(Hire::Daily);
    game.wait(2);
    EXPECT_EQ(knights(), 2);
    EXPECT_EQ(SDDataManager::GetCoin(), 0);
}

TEST_F(Hires, TheTenPullDropsAKnightThatHasLeft) {
    player().gem = 1888;
    openSummons().hireBtnTapped(Hire::TenStar5);
    game.wait(2.5);
    HLHireTenPanel& result = panel<HLHireTenPanel>();
    EXPECT_TRUE(result.lightsAnim[3]->activeSelf());
    // Cell and light share an index. Once the knight is dismissed, drawing the result again must
    // blank both at position 3.
    SDDataManager::fireHeroOwned(result.items[3]->itemHashcode);
    result.initKnights();
    EXPECT_FALSE(result.items[3]->activeSelf());
    EXPECT_FALSE(result.lightsAnim[3]->activeSelf());
}

TEST_F(Hires, TheHalfHourBoardRollsOnTheClock) {
    const std::string day = todayText();
    // 12:29:50, ten seconds before the next roll. The saved time is the start of the half hour,
    // 1200, not the moment of opening.
    game.advanceClock(29 * 60 + 50);
    HLHireHalfHour& board = openBoard<HLHireHalfHour>();
    EXPECT_EQ(settings().employersRefreshTime.get(), day + "1200");
    const int first = candidate(0);
    // Opening a card and letting the countdown run to five seconds must not change the candidate.
    game.play("tap employer0/employerBtn\n until \"00:05\" 6");
    EXPECT_EQ(candidate(0), first);

    // Six more seconds cross 12:30, so the board rolls by itself, closes the open card and counts
    // down from 30 minutes again.
    game.wait(6);
    EXPECT_EQ(settings().employersRefreshTime.get(), day + "1230");
    EXPECT_FALSE(board.heroInfo->activeSelf());
    EXPECT_TRUE(board.getTimeDiff().starts_with("29:5"));

    player().gem = 10;
    SDDataManager::SetCoin(1'000'000);
    game.play("tap gemRefreshBtn\n tap employer8/employerBtn\n tap hireBtn");
    EXPECT_EQ(player().gem, 0);
    EXPECT_EQ(newest()->id, candidate(8));
}

TEST_F(Hires, TheSpecialOfferLastsTwoDaysAndSellsOnceADay) {
    // Opened and bought on the same day: the offer shows two days left, but its button stays off
    // until the date changes.
    settings().lastOpenStoreTime = todayText();
    settings().lastBuyStar5Time = todayText();
    auto& offer = world().scenes().active().addChild("offer").add<HLSpecialHire>("", Action{});
    offer.refreshState();
    EXPECT_TRUE(shows("：2 "));
    EXPECT_FALSE(offer.buyBtn->interactable());

    game.advanceClock(86'400);
    offer.refreshState();
    EXPECT_TRUE(shows("：1 "));
    EXPECT_TRUE(offer.buyBtn->interactable());

    // Only 36 hours have passed since the opening, yet this is the third date. The offer counts
    // calendar days, not 48 hours.
    game.advanceClock(43'200);
    offer.refreshState();
    EXPECT_FALSE(offer.activeSelf());
}

TEST_F(Hires, MedalsBuyOneKnightOrTenOnceATap) {
    // The sum spells out the plan: 18 for one knight, 160 for ten, and 17 left over, one short of
    // another single hire.
    HLHireTenDiaKnights& medals = openMedalHire(12, 18 + 160 + 17);
    medals.getRareKnightBtnTapped();
    // Tapped while the single hire is still running, so it must be ignored: only one knight joins
    // the veteran.
    medals.getTenKnightBtnTapped();
    game.play("tap okBtn");
    EXPECT_EQ(knights(), 2);
    EXPECT_EQ(starsOf(*newest()), 8);

    game.play("tap hireTenBtn\n tap HLHireTenPanel/closeBtn\n tap hireOneBtn");
    expectMessage("C7Knight7");
    EXPECT_EQ(knights(), 12);
    EXPECT_EQ(starsOf(*newest()), 10);
    EXPECT_EQ(SDDataManager::getMedalNum(), 17);
}

TEST_F(Hires, TheStreakIsSpentOnlyWithItsKnight) {
    settings().allInputTimes = 6;
    settings().lastInputTime = DateTime::now().addDays(-1).dayText();
    HLHireTenDiaKnights& medals = openMedalHire(7, 20);
    medals.inputBtnTapped();
    game.advanceClock(86'400);
    medals.inputEnergy();
    EXPECT_EQ(settings().allInputTimes, 7);

    medals.getFreeKnightBtnTapped();
    // Closing before the knight arrives must keep the streak at seven, so that the reward can
    // still be claimed.
    medals.closeBtnTapped();
    game.wait(2);
    EXPECT_EQ(settings().allInputTimes, 7);

    medals.DiaHireBtnTapped();
    medals.getFreeKnightBtnTapped();
    // The repeated tap must not bring a second knight. The streak drops to 0 together with the
    // delivery, and the 20 medals are untouched because this knight is free.
    medals.getFreeKnightBtnTapped();
    game.wait(2);
    EXPECT_EQ(settings().allInputTimes, 0);
    EXPECT_EQ(knights(), 2);
    EXPECT_EQ(starsOf(*newest()), 7);
    EXPECT_EQ(SDDataManager::getMedalNum(), 20);

    medals.inputEnergy();
    // A second input on the same day adds nothing, so the new streak stands at 1.
    medals.inputEnergy();
    EXPECT_EQ(settings().allInputTimes, 1);
}

}  // namespace
}  // namespace game
