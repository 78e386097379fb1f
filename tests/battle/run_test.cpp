/*
 * Plays single floors through the real scene and checks what surrounds the fighting: backdrops,
 * the offers after a defeat, replays, chests, events, speed, free coins and quick passes. Most
 * tests enter a floor, force a win or a loss by slaying one side, and then drive the panels by
 * script. Counters in the settings and the game manager are set by hand to bring a limit within
 * one step. Waits matter, because panels, countdowns and floor changes take time to play out.
 */
#include <map>

#include "battle/views/bonus/bonus_chests.h"
#include "battle/views/bonus/random_event.h"
#include "battle/views/results/game_revive.h"
#include "battle/views/results/game_success.h"
#include "battle/views/scene/controls.h"
#include "battle_test.h"
#include "engine/output/painter.h"
#include "frame/rules/date_time.h"
#include "home/rules/currencies.h"
#include "inventory/rules/item_stacks.h"

namespace game {
namespace {

class Climb : public BattleTest {
protected:
    // The flag is raised before the panel that follows a defeat is ready for taps, hence the half
    // second more.
    void lose() {
        slay(fight().remainingHeroUnits);
        await([] { return gameManager().isGameFinished; });
        game.wait(0.5);
    }

    /// The battle's backdrops in the frame as a window finds it, by picture: those that it draws, and those that it
    /// is asked to read ahead.
    using ByPicture = std::map<std::string, engine::TextureKey>;
    struct Backdrops {
        ByPicture drawn;
        ByPicture ahead;
    };

    // Records a frame's draw list without a window, so the keys can be compared as data.
    static Backdrops backdrops() {
        engine::DrawList list;
        list.record(world());
        Backdrops found;
        // Keyed by path, so a picture drawn in several batches counts once. Keys without a sprite
        // are skipped before their path is read.
        const auto note = [](auto& into, const engine::TextureKey& key) {
            if (key.sprite && key.sprite->path.starts_with("Battle/background/")) into[key.sprite->path] = key;
        };
        for (const auto& batch : list.batches) note(found.drawn, batch.texture);
        for (const auto& key : list.ahead) note(found.ahead, key);
        return found;
    }
};

// Every block of ten floors has a backdrop of its own. While any floor is fought, the next block's is read ahead, at
// the size that it will be drawn, so that the climb does not wait on it there; after a chapter's last block comes its
// first.
TEST_F(Climb, EveryFloorAsksAheadForTheNextBlocksBackdrop) {
    struct Case {
        int floor;
        const char* drawn;
        const char* ahead;
    };
    ByPicture askedBefore;
    int drawnAsAsked = 0;
    // The order matters. Floor 100 asks for picture 0, which floors 1 and 10 draw, and floor 1
    // asks for picture 1, which floor 11 draws. That makes three comparisons; floor 100 comes
    // first and has nothing to compare with.
    for (const auto& [floor, drawn, ahead] : {Case{100, "Battle/background/9", "Battle/background/0"},
                                              {1, "Battle/background/0", "Battle/background/1"},
                                              {10, "Battle/background/0", "Battle/background/1"},
                                              {11, "Battle/background/1", "Battle/background/2"}}) {
        enter(floor);
        const Backdrops found = backdrops();
        // Must stop the test on failure, since the next line reads the first entry.
        ASSERT_EQ(found.drawn.size(), 1U) << "floor " << floor;
        EXPECT_EQ(found.drawn.begin()->first, drawn) << "floor " << floor;
        ASSERT_EQ(found.ahead.size(), 1U) << "floor " << floor;
        EXPECT_EQ(found.ahead.begin()->first, ahead) << "floor " << floor;
        if (const auto asked = askedBefore.find(drawn); asked != askedBefore.end()) {
            ++drawnAsAsked;
            // The whole key has to match, reduction included: the right picture read at another
            // size would still have to be read again when drawn.
            EXPECT_TRUE(asked->second == found.drawn.begin()->second)
                << "floor " << floor << ": asked for at reduction " << asked->second.reduction << ", drawn at "
                << found.drawn.begin()->second.reduction;
        }
        // Insert keeps an entry that is already there, so floor 10's request for picture 1 does
        // not replace floor 1's.
        askedBefore.insert(found.ahead.begin(), found.ahead.end());
    }
    // Without this count, a request that was never recorded would skip the comparison unnoticed.
    EXPECT_EQ(drawnAsAsked, 3) << "floors 1, 10 and 11 draw what was asked for before them";
}

TEST_F(Climb, ATeamThatFallsWithTheLastEnemyWinsOnlyWhenRevived) {
    enter(7);
    // With the last enemy gone too, only the fallen team holds the climb on floor 7, however long
    // the wait.
    slay(fight().remainingEnermyUnits);
    lose();
    game.wait(5);
    EXPECT_EQ(currentFloor(), 7);

    scene().gameReviveLayer->hide();
    fight().reviveAllKnights();
    await([] { return currentFloor() == 8 && !fight().remainingEnermyUnits.empty(); });
    EXPECT_FALSE(knight().isDead);
}

TEST_F(Climb, AReviveIsOfferedOnlyAboveTheFifthFloorOfAClimb) {
    enter(5);
    lose();
    EXPECT_TRUE(shownPanel<SDGameSuccess>());
    enter(6);
    lose();
    EXPECT_TRUE(shownPanel<HLGameRevive>());
    EXPECT_FALSE(shownPanel<SDGameSuccess>());
}

TEST_F(Climb, AutoHangClosesTheOfferOnceAndReplays) {
    settings().isAutoHang = true;
    enter(6);
    // Moves the run away from its first floor, so that finding floor 6 again proves a replay from
    // the start and not from the floor of the defeat.
    gameManager().currentLevel = 8;
    gameManager().freeCoinGetTimes = 2;
    lose();
    // Closes the offer by hand and then waits out almost the whole ten seconds. A countdown that
    // still ran would close it a second time and make battleTimes 2.
    game.play("expect \"Closing in 00:10\"\n tap HLGameRevive/closeBtn\n wait 9.7");
    EXPECT_EQ(settings().battleTimes, 1);
    await([] { return !gameManager().isGameFinished; });
    EXPECT_EQ(currentFloor(), 6);
    EXPECT_EQ(gameManager().freeCoinGetTimes, 2);
}

TEST_F(Climb, AskingForAnAdStopsEitherCountdown) {
    settings().isAutoHang = true;
    enter(6);
    lose();
    // Floor 6 has the countdown of the revive offer, floor 1 that of the results. The wait of 12
    // outlasts the ten seconds, so a countdown merely hidden would have started a replay.
    game.play("tap reviveBtn\n tap TestVideo/skipBtn\n expect reviveBtn\n expect not autoCloseText");
    enter(1);
    lose();
    game.play("expect autoCloseText\n tap doubleCoinBtn\n expect not autoCloseText\n wait 12");
    EXPECT_TRUE(gameManager().isGameFinished);
}

TEST_F(Climb, TheFiveFoldOfferPaysAndRunsOutForTheDay) {
    enter(1);
    SDDataManager::AddCoin(40);
    lose();
    EXPECT_TRUE(scene().doubleCoin());
    // The 40 coins stay and five times as much is added: 40 + 200 = 240.
    EXPECT_EQ(battle::goldGot(), 240);

    settings().doubleCoinTimes = 5;
    enter(1);
    lose();
    // The day's five offers are used up; moving the clock by 86400 seconds, one day, brings the
    // offer back.
    game.play("expect not doubleCoinBtn\n clock 86400");
    enter(1);
    lose();
    game.play("expect doubleCoinBtn");
}

TEST_F(Climb, TheHutPaysAMaterialForEveryTenFloors) {
    gameManager().DEBUG_GODLIKE = true;
    enter(25, GameType::Hut);
    scene().gameFail();
    int stones = 0;
    // The material may be one of five, so their counts are summed. Floor 25 holds two full tens,
    // hence 2.
    for (int id = 10068; id <= 10072; ++id) stones += SDDataManager::getMaterialNum(id);
    EXPECT_EQ(stones, 2);
    // With three entries spent, retry must show the refusal and not a new run.
    settings().EnterTimeHUT = 3;
    game.play("expect newBest\n tap retryBtn");
    EXPECT_TRUE(game.waitUntil([&] { return game.shows({T("ChallengeFinish"), true}); }, 1));
}

TEST_F(Climb, ASideDungeonIsReplayedFromItsFirstFloorForAnEntry) {
    gameManager().DEBUG_GODLIKE = true;
    enter(4, GameType::Mountain);
    scene().gameFail();
    game.play("tap retryBtn\n until not retryBtn\n until attackBtn");
    EXPECT_EQ(gameManager().gameType, GameType::Mountain);
    EXPECT_EQ(currentFloor(), 1);
    EXPECT_EQ(settings().EnterTimeMOUNTAIN, 1);
}

TEST_F(Climb, OpeningAllChestsPaysThriceAndGoesOnOnce) {
    enter(10);
    slay(fight().remainingEnermyUnits);
    await([] { return shownPanel<SDBonus>(); });
    // Draws the chests anew until gems are among them, which shows in today's date being noted in
    // the settings.
    const auto gemsOnOffer = [] { return settings().lastGetGem10Time == todayText(); };
    while (!gemsOnOffer()) shownPanel<SDBonus>()->InitAllBonus();
    gameManager().openAllBonus = true;
    game.play("tap chest2\n tap chest3\n wait 3");
    // Ten gems paid three times. Two chests are tapped, yet the floor may go up only once.
    EXPECT_EQ(player().gem, 30);
    EXPECT_EQ(currentFloor(), 11);
    EXPECT_FALSE(gameManager().isGamePaused);
}

TEST_F(Climb, WalkingOnIsIgnoredWhileAnEventRuns) {
    enter(1);
    scene().showEventLayer();
    // Both doors are tried with no frame between them, while the first event is still running. The
    // event is drawn at random, so the run may go on to floor 2 or floor 7.
    panel<SDRandomEvent>().leftDoorBtnTapped();
    panel<SDRandomEvent>().contineBtnTapeed();
    EXPECT_EQ(currentFloor(), 1);
    game.wait(2.5);
    EXPECT_TRUE(currentFloor() == 2 || currentFloor() == 7) << currentFloor();
}

TEST_F(Climb, TheFastSpeedCountsDownAndFallsBack) {
    player().newBestLevel = 10;
    enter(1);
    // Two taps go round to x1 again, so x4 is not reached by tapping; it has to be granted, and
    // when its time is out the battle drops to x2.
    game.play("tap speedBtn\n tap speedBtn");
    EXPECT_EQ(world().time().scale, 1);
    fight().gameUIController->enableSpeed3ModeSuccess();
    EXPECT_EQ(world().time().scale, 4);
    game.play("expect \"00:19:59\"\n set settings speed3LeftTime 1\n wait 2.1");
    EXPECT_EQ(world().time().scale, 2);
    EXPECT_EQ(settings().battleSpeed, 1);
}

TEST_F(Climb, FiveFreeCoinsCrossInARun) {
    enter(1);
    // Four are counted already, so the coin that appears is the fifth. The call that follows must
    // not bring a sixth.
    gameManager().freeCoinGetTimes = 4;
    world().time().scale = 10;
    game.play("until freeCoin 24");
    fight().showFreeCoinAnim();
    game.play("wait 14\n expect not freeCoin");
    EXPECT_EQ(battle::goldGot(), 100);
}

TEST_F(Climb, AQuickPassWaitsForTheActionUnderWay) {
    gameManager().DEBUG_GODLIKE = true;
    seatKnight(CareerType::Soldier, 1);
    enter(9);
    tap(enemy());
    // Pressed while the knight's attack is under way, so the floor may not change yet. Once the
    // attack is over, the pass leads from 9 to 12.
    fight().gameUIController->quickPass3LvBtnTapped();
    EXPECT_EQ(currentFloor(), 9);
    await([] { return currentFloor() == 12; });
    awaitTurn();
}

}  // namespace
}  // namespace game
