/*
 * Drives the home scene as a player would, with scripted taps and waits, and checks the panels,
 * the purse and the flags that result. The Home fixture owns one game driver; a test sets up
 * player and settings, calls arrive() so that a new scene reads them, then plays steps or calls a
 * button's handler directly. Several checks run inside the gem notification, where they see the
 * state that was saved together with the gems.
 */
#include "home/views/scene/home_scene.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "battle/rules/run.h"
#include "battle/views/scene/game_controller.h"
#include "battle/views/select/level_select.h"
#include "battle/views/turns/battle_manager.h"
#include "battle/views/unit/battle_unit.h"
#include "battle/views/unit/hp_controller.h"
#include "data/rules/player_time.h"
#include "engine/output/painter.h"
#include "frame/rules/device.h"
#include "frame/rules/notification_center.h"
#include "hiring/views/growth/single_career.h"
#include "home/rules/buildings.h"
#include "home/rules/currencies.h"
#include "home/rules/kingdom.h"
#include "home/rules/progress.h"
#include "home/rules/relics.h"
#include "home/views/field/house_panel.h"
#include "home/views/guild/decoration_panel.h"
#include "home/views/kingdom/share_panel.h"
#include "home/views/mines/dispatch_exchange.h"
#include "home/views/mines/dispatch_mission.h"
#include "home/views/mines/dispatch_panel.h"
#include "home/views/reborn/relic_select.h"
#include "home/views/reborn_store/relic_collection.h"
#include "home/views/reborn_store/ride_panel.h"
#include "home/views/reborn_store/statues.h"
#include "home/views/scene/home_skin.h"
#include "home/views/scene/landmark.h"
#include "home/views/scene/talk.h"
#include "home/views/temples/skill_temple.h"
#include "home/views/temples/temple_detail.h"
#include "inventory/rules/item_stacks.h"
#include "knights/rules/roster.h"
#include "knights/rules/teams.h"
#include "online/rules/time_manager.h"
#include "playtest/driver.h"
#include "playtest/knights.h"

namespace game {
namespace {

using namespace SDDataManager;
using SDConstants::ChannelType;
using SDConstants::GameType;

class Home : public testing::Test {
protected:
    Home() { game.play("include steps/settled-home.play"); }
    // An exception must not leave a destructor, so EXPECT_NO_THROW turns problems gathered during
    // the test into an ordinary failure.
    ~Home() override { EXPECT_NO_THROW(game.throwIfProblems()); }

    // The scene is loaded anew on each call, so player data it should open with has to be set
    // first.
    SDHomeScene& arrive() {
        game.play("scene HomeScene\n wait 0.5");
        return *findPanel<SDHomeScene>();
    }

    /// A later life, rich enough for everything in the reborn store.
    void arriveReborn() {
        player().kingdomLv = 39;
        player().newBestLevel = 780;
        player().dimension = 4;
        addElfStoneNum(1'000'000);
        addCrystalNum(500);
        arrive();
    }

    /// Runs `check` at the moment when a change of gems has saved the game.
    void whenGemsAreSaved(Action check) {
        // The home scene is the observer, so call this after arrive(). The check does not run if
        // the gems stay unchanged, which is why its users also check the gems afterwards.
        NotificationCenter::DefaultCenter().AddObserver(*findPanel<SDHomeScene>(), notifications::GemsNumberChanged,
                                                        std::move(check));
    }

    playtest::Driver game{{.options = {.language = "en"}}};
};

TEST_F(Home, EveryGateRefusesBelowItsLevelAndOpensAtIt) {
    struct Gate {
        Feature feature;
        int level;
        std::string way, entry, opens;
    };
    const std::string field = "tap fieldShortcut", store = "tap foldBtn\n tap elfStoneStore";
    player().dimension = 1;
    for (const Gate& gate : std::vector<Gate>{
             {Feature::Jobs, 2, "", "jobsBtn", "HLJobsPanel"},
             {Feature::Forge, 2, "", "forgeBtn", "HLForgePanel"},
             {Feature::Field, 3, "", "fieldBtn", "HLFieldPanel"},
             {Feature::Hut, 4, field, "hutBtn", "HutDoor"},
             {Feature::WakeButton, 5, "", "wakeBtn", "HLKnightsUpPanel"},
             {Feature::Mountain, 9, field, "mountainBtn", "MountainDoor"},
             {Feature::RidesAndTools, 12, store, "btn2", "ridesAndTools"},
             {Feature::SkillTemple, 17, "", "templeBtn", "HLSkillTemple"},
             {Feature::PromoteButton, 22, "", "promoteBtn", "HLKnightsUpPanel"},
             {Feature::DimensionAltar, 32, store, "btn3", "statue0"},
         }) {
        SCOPED_TRACE(gate.entry);
        const int flag = static_cast<int>(gate.feature);
        // The stored level is one below the shown one: for a gate at 2, a stored 0 means level 1
        // and is refused, and a stored 1 means level 2 and opens. The way is not walked again for
        // the second tap, as a refusal leaves the entry in reach.
        player().kingdomLv = gate.level - 2;
        arrive();
        game.play(cat(gate.way, "\n tap ", gate.entry, "\n expect \"", T("C7UpgradeLv", gate.level), "\"\n expect not ",
                      gate.opens));
        // The feature's flag turns to 1 when it opens; a refusal must not set it.
        EXPECT_EQ(settings().newFlagState[flag], 0);
        ++player().kingdomLv;
        game.play(cat("tap ", gate.entry, "\n expect ", gate.opens));
        EXPECT_EQ(settings().newFlagState[flag], 1);
    }

    player().kingdomLv = 100;
    arrive();
    game.play(
        "tap cityBtn\n expect \"Opens at kingdom level 102\"\n set playerData kingdomLv 101\n"
        "tap neighbourBtn\n expect \"Opening soon!\"");
}

TEST_F(Home, ShowsTheNormalClimbAfterASideDungeon) {
    // The run type is still Hut, whose best floor is 80, so a bar that followed the run type would
    // not show 37%.
    player().maxPassLevel = 37;
    player().maxHutPassLevel = 80;
    gameManager().gameType = GameType::Hut;
    arrive();
    game.play("expect \"Progress 37%\"");
}

TEST_F(Home, TitlesAndHintsFollowTheirBands) {
    EXPECT_EQ(SDHomeScene::getKindomTitleByLv(25, true), T("C7TitleText1") + " Lv.25");
    // The number in a title counts from the start of its band: level 26 is the first of the second
    // band, and 300 the 150th of the seventh, which therefore starts at 151.
    EXPECT_EQ(SDHomeScene::getKindomTitleByLv(26, true), T("C7TitleText2") + " Lv.1");
    EXPECT_EQ(SDHomeScene::getKindomTitleByLv(300, true), T("C7TitleText7") + " Lv.150");
    for (const auto& [level, text] : {std::pair{1, 2}, {6, 6}, {7, 7}, {31, 12}, {101, 13}}) {
        EXPECT_EQ(HLSharePanel::getHintTextByKindomLv(level), T(cat("C7ShareText", text))) << level;
    }
    EXPECT_EQ(HLSharePanel::getHintTextByKindomLv(102), "");
}

TEST_F(Home, TheKingdomTakesAllItsLevelsBeforeTheGemsSaveThem) {
    constexpr int bonusPotion = 10092;
    player().kingdomLv = 5;
    // Best floor 405 fits 405 / 20 = 20 stored levels, shown as 21. From a stored 5 that is 15
    // levels in one go, which matches the 15 potions and 150 gems at ten a level. The second tap
    // on the upgrade button must add no more.
    player().newBestLevel = 405;
    arrive();
    whenGemsAreSaved([] {
        EXPECT_EQ(kingdom::shownLevel(), 21);
        EXPECT_GE(getPotionNum(bonusPotion), 15);
    });
    game.play("tap kingdomBtn\n expect \"Hamlet Lv.7\"\n tap upgradeKindomLvBtn\n tap okBtn\n tap upgradeKindomLvBtn");
    EXPECT_EQ(GetGem(), 150);
    game.play("tap HLSharePanel/closeBtn\n expect not HLSharePanel\n expect \"LV.21\"");
}

TEST_F(Home, ARenameIsPaidOnceAndSavedWithItsPrice) {
    // One gem short of the price of 50, so the typed name is refused until the purse is set to
    // 100.
    player().gem = 49;
    arrive();
    whenGemsAreSaved([] { EXPECT_EQ(player().kingdomName.get(), "Avalon"); });
    game.play(
        "tap kingdomBtn\n tap renameBtn\n tap confirmNameBtn\n tap nameInput\n type Avalon\n tap confirmNameBtn\n"
        "expect \"Not enough gems\"\n set playerData gem 100\n tap confirmNameBtn");
    // Calls the handler once more without the button; the balance of 50 shows that nothing is
    // charged a second time.
    panel<HLSharePanel>().confirmNameBtnTapped();
    EXPECT_EQ(GetGem(), 50);
}

TEST_F(Home, CompensatesOnceAndCountsTheFundsSteps) {
    settings().allNewVersion = false;
    settings().fondPurchaseState = true;
    for (const int step : {1, 2, 9}) settings().fondGotState[step] = 1;
    arrive();
    // The compensation is marked as given before the gems are saved, so that save cannot leave it
    // due again.
    whenGemsAreSaved([] { EXPECT_TRUE(settings().allNewVersion); });
    game.play("tap okayButton\n get playerData gem == 1200");
    arrive();
    EXPECT_FALSE(gameManager().showPopoutHome);
}

TEST_F(Home, ASubscriberIsRewardedOnceADayByAConfirmedClock) {
    SetSubscibeState(true);
    saveSubscribeBuyTime();
    // With the clock unconfirmed nothing is paid. The flag has turned true by the end of that
    // arrival, and of the two arrivals that follow on the same day only one pays.
    HLTimeManager::Instance().flag = false;
    arrive();
    EXPECT_EQ(GetGem(), 0);

    ASSERT_TRUE(HLTimeManager::Instance().flag);
    arrive();
    arrive();
    game.play("expect vipFlag");
    EXPECT_EQ(GetGem(), 30);
    EXPECT_EQ(getMedalNum(), 5);
}

TEST_F(Home, OnlyThePartnerChannelWaitsForFreeGems) {
    // Five seconds short of two hours. The default channel may watch at once, while VESKAR keeps
    // the button off until the rest of the 7'200 seconds has passed.
    settings().watchVideoFor5Gem = DateTime::now().addSeconds(-7195).momentText();
    SDHomeScene& home = arrive();
    EXPECT_TRUE(home.watchAdsBtn->interactable());

    gameManager().channelType = ChannelType::VESKAR;
    home.checkWatchVideoBtn();
    EXPECT_FALSE(home.watchAdsBtn->interactable());
    game.wait(5);
    EXPECT_TRUE(home.watchAdsBtn->interactable());
}

TEST_F(Home, ExplainsTheFirstInterstitialAndThenShowsOneEveryThirdReturn) {
    gameManager().channelType = ChannelType::GP;
    gameManager().isShowInteAds = true;
    gameManager().useByteDance = false;
    settings().SkipAllAds = 0;
    arrive();
    game.play("tap PopoutConfirmAdsExplain/okayButton\n wait 1\n tap skipBtn");
    // The arrival above explained and showed an interstitial. Counting starts after it: the first
    // two returns show none and the third does.
    for (int homecoming = 1; homecoming <= 3; ++homecoming) {
        arrive();
        game.play(homecoming < 3 ? "expect not skipBtn" : "expect skipBtn");
    }
}

TEST_F(Home, ADungeonEntryCountsOnceAndRemembersThatDungeonsBest) {
    player().maxPassLevel = 90;
    player().maxHutPassLevel = 12;
    arrive();
    // Without a seated knight the entry is refused and leaves neither a count nor a changed run
    // type behind.
    HLHousePanel::enterGame(HLHousePanel::hutTag);
    EXPECT_EQ(settings().EnterTimeHUT, 0) << "no team";
    EXPECT_EQ(gameManager().gameType, GameType::Normal);

    playtest::seatKnight(SDConstants::CareerType::Soldier, 1);
    HLHousePanel::enterGame(HLHousePanel::hutTag);
    // The second call comes while the first entry is still under way and must not count again. The
    // remembered best is the hut's 12, not the climb's 90.
    HLHousePanel::enterGame(HLHousePanel::hutTag);
    EXPECT_EQ(settings().EnterTimeHUT, 1);
    EXPECT_EQ(gameManager().lastMaxPassLevel, 12);
}

TEST_F(Home, NothingInterruptsAReincarnationAndALaterOneStaysAtHome) {
    player().maxPassLevel = 500;
    arriveReborn();
    game.play("tap gameStartBtn\n expect \"401-500F\"\n tap rebornBtn\n tap HLRelicSelect/cancelBtn");
    auto& reborn = panel<HLRelicSelect>();
    // The panel is still closing after the cancel, so the handler is called directly to show that
    // it refuses by itself.
    reborn.confirmReactiveBtnTapped();
    EXPECT_FALSE(reborn.isProcessReactive) << "a closing panel starts nothing";

    game.play("wait 1\n tap rebornBtn\n tap confirmReactiveBtn\n wait 1");
    // Closing and confirming during a running reincarnation must both be ignored: dimension 4
    // becomes 5, not 6, and the reward of floor 500 is paid once, 410 * 41 = 16'810.
    reborn.closeBtnTapped();
    reborn.confirmReactiveBtnTapped();
    game.play(
        "until \"You have crossed into dimension 5!\" 10\n tap okayButton\n expect not HLRelicSelect\n"
        "expect \"1-100F\"\n expect not rebornBtn\n tap SDLevelSelect/closeBtn\n"
        "expect not rebornDoor\n tap foldBtn\n expect \"Reincarnations: 5\"");
    EXPECT_FALSE(reborn.isProcessReactive);
    EXPECT_EQ(getElfStoneNum(), 1'000'000 + 410 * 41);
}

// With a window, the floor choice waits unseen for its pictures before it pops up, and meanwhile already stands at the
// best floor, where it scrolls a tenth of a second after it opens: it is seen there from its first frame, and the
// floors it shows there are read before then.
TEST_F(Home, TheFloorChoiceStandsAtTheBestFloorBeforeItIsSeen) {
    player().maxPassLevel = 250;
    arrive();
    const SDLevelSelect& floors = panel<SDLevelSelect>();
    const Node& list = floors.node().getInChildren<ScrollView>(engine::Search::All)->content();
    engine::PicturesAhead& ahead = world().state<engine::PicturesAhead>();
    // Stands in for a window that serves pictures, without which the floor choice would not wait
    // unseen.
    ahead = {.served = true, .waiting = 0, .counted = world().time().frame};
    game.play("tap gameStartBtn");
    std::vector<Vec2> unseen;
    std::optional<Vec2> firstSeen;
    for (int frame = 0; frame < 60; ++frame) {
        // As a window counts the pictures asked for that are not ready: none from the third frame drawn on.
        ahead.counted = world().time().frame;
        ahead.waiting = frame < 2 ? 3 : 0;
        game.step();
        if (floors.node().preparesPictures) unseen.push_back(list.position);
        // Alpha above zero marks the first frame a player can see. The loop runs on well past the
        // scroll that follows the opening, so the position read after it is the final one.
        if (!firstSeen && floors.node().alpha > 0) firstSeen = list.position;
    }
    ahead.served = false;
    const Vec2 atBest = list.position;
    // The call of back() below needs at least one entry, and two unseen frames prove that the
    // choice did wait.
    ASSERT_GE(unseen.size(), 2U);
    EXPECT_EQ(unseen.back(), atBest);
    ASSERT_TRUE(firstSeen);
    EXPECT_EQ(*firstSeen, atBest);
}

TEST_F(Home, AnOwedCompensationComesBeforeAReincarnation) {
    settings().GetElfStoneCompensation = 0;
    player().dimension = 2;
    player().maxPassLevel = 700;
    arrive();
    // The confirmation yields only the 2'800 stones. A life ended at floor 700 would have paid at
    // least 610 * 61 = 37'210 and raised the dimension.
    game.play("tap rebornDoor\n tap cancelButton\n wait 1\n tap confirmReactiveBtn\n tap confirmButton\n wait 5");
    EXPECT_EQ(getElfStoneNum(), 2800);
    EXPECT_EQ(GetDimension(), 2);
}

TEST_F(Home, ARideSkipsFloorsUpToTheBestAndChargesOnlyWhenItMoves) {
    player().maxPassLevel = 740;
    player().unlockedChapter = 1;
    SetCoin(10'000'000);
    arriveReborn();
    game.play(
        "tap foldBtn\n tap elfStoneStore\n tap btn2\n tap ride1\n tap HLElfItemDetail/buyBtn\n"
        "tap HLElfItemDetail/closeBtn\n tap ride0\n tap HLElfItemDetail/buyBtn\n tap HLElfItemDetail/buyBtn");
    // One purchase of ride1 and two of ride0, whose price has risen by ten after the first.
    EXPECT_EQ(getElfStoneNum(), 1'000'000 - 200'000 - 100'000 - 100'010);

    arrive();
    // ride0 goes from 740 to 760 and ride1 on to 780, the best floor. After 1'200 seconds ride0 is
    // ready again but has nowhere to go, so its pass shows MAX, starts no cooldown and takes no
    // gold.
    game.play(
        "tap gameStartBtn\n tap rideBtn\n tap ride0/passBtn\n get playerData maxPassLevel == 760\n"
        "expect ride0/cooldown\n tap ride1/passBtn\n tap confirmButton\n get playerData maxPassLevel == 780\n"
        "clock 1200\n tap HLRidePanel/closeBtn\n wait 1\n tap rideBtn\n tap ride0/passBtn\n expect \"MAX\"\n"
        "expect not ride0/cooldown");
    EXPECT_EQ(GetCoin(), 7'000'000);
}

TEST_F(Home, AStatueWakesOnlyOnceAndItsUnlockIsSavedWithItsPrice) {
    player().gem = 500;
    arriveReborn();
    whenGemsAreSaved([] { EXPECT_TRUE(getStatueByIndex(6)->isUnlocked); });
    game.play(
        "tap foldBtn\n tap elfStoneStore\n tap btn3\n tap statue6\n tap confirmButton\n get playerData gem == 0\n"
        "wait 1\n tap statue6\n expect HLStatueSelect");
    // A try at the special state may miss, hence the many taps. They end with one crystal spent in
    // all, so neither the misses nor the taps after success cost anything.
    for (int tap = 0; tap < 60; ++tap) panel<HLStatueSelect>().activeBtnRightTapped();
    for (int tap = 0; tap < 10; ++tap) panel<HLStatueSelect>().activeBtnLeftTapped();
    EXPECT_TRUE(getStatueByIndex(6)->specialType);
    EXPECT_EQ(getAllBuffPerc(), 20);
    EXPECT_EQ(getCrystalNum(), 499) << "missed special tries are free";

    game.play("wait 1\n tap statue0\n tap confirmButton\n expect \"First bring all nine statues\"\n wait 1");
    // statue0 asks for the other nine first, and upLv 10 on each of them meets that.
    for (int statue = 1; statue <= 9; ++statue) getStatueByIndex(statue)->upLv = 10;
    game.play("tap statue0\n tap confirmButton\n get Statue0 upLv == 2");
}

TEST_F(Home, RelicsTemplesAndStatuesReachTheBattle) {
    settings().Intro_Help = 1;
    playtest::seatKnight(SDConstants::CareerType::Soldier, 3);
    // Starts a run at floor 1, waits until the units exist and reads the first knight's full
    // health. It leaves the home scene, so the next taps there need arrive() first.
    const auto healthInBattle = [&] {
        battle::beginRun(GameType::Normal, 1);
        game.jumpToScene("GameScene");
        const auto& knights = SDGameController::Instance()->_battleManager->allHeroUnits;
        game.waitUntil([&] { return !knights.empty(); }, 20);
        return Number::ConvertNumberToDouble(knights.at(0)->_hpController->MaxHp);
    };
    const double plain = healthInBattle();
    const double relic = getRelicValue(ReadFromCSV("relic")[0]["special"]) / 100.0;

    arriveReborn();
    game.play("tap foldBtn\n tap elfStoneStore\n tap relic0/buyBtn\n tap relic0/buyBtn");
    // Bought twice, the relic stands a tenth above its base value. The statue's 20 percent below
    // then acts on the relic's bonus, not on the whole health: relic * 1.1 * 1.2.
    EXPECT_NEAR(healthInBattle() / plain, 1 + relic * 1.1, 0.02);

    arrive();
    game.play("tap foldBtn\n tap elfStoneStore\n tap btn3\n tap statue1");
    while (getAllBuffPerc() == 0) game.play("tap activeBtnRight");
    const double amplified = 1 + relic * 1.1 * 1.2;
    EXPECT_NEAR(healthInBattle() / plain, amplified, 0.02);

    player().templeSoldier[0] = 5;
    player().templeSoldier[1] = 4;
    arrive();
    // temple3 offers no buy button until temple1 has been raised once more. After both purchases
    // the temples multiply the health by 1.3.
    game.play(
        "tap templeShortcut\n tap temple3\n expect not detail/buyBtn\n tap temple1\n tap detail/buyBtn\n"
        "tap temple3\n tap detail/buyBtn");
    EXPECT_NEAR(healthInBattle() / plain, amplified * 1.3, 0.03);
}

// Where nothing can be bought, at the top level or at a locked temple, the box still tells the price.
TEST_F(Home, ATempleKeepsItsPriceWhenItsButtonGoes) {
    player().templeSoldier[0] = 10;
    player().templeSoldier[2] = 7;
    arriveReborn();
    // Serves both cases without a purchase: the button must be gone while the amount and its
    // currency still show.
    const auto priceShown = [&](std::string_view amount, std::string_view currency) {
        EXPECT_FALSE(game.shows({"detail/buyBtn"}));
        EXPECT_TRUE(game.shows({"detail/price"}));
        const HLTempleDetail& detail = *findPanel<HLSkillTemple>()->templeDetail;
        EXPECT_EQ(detail.buyPriceText->text(), amount);
        EXPECT_EQ(detail.coinTypeImg->sprite().path(), currency);
    };
    game.play("tap templeShortcut\n tap temple0");
    priceShown("30000", "Icons/crystal");
    EXPECT_TRUE(game.shows({T("C7Knight28", "+1"), true})) << "the step of a level is told at every level";
    // A tap on the bare price must not upgrade; the level read at the end is still 10.
    game.play("tap detail/price\n expect not \"Upgraded!\"\n tap temple4\n wait 1");
    priceShown("1000", "Icons/elfStone");
    game.play("tap temple2\n expect detail/buyBtn\n expect not detail/buyBtn/price");
    EXPECT_EQ(findPanel<HLSkillTemple>()->templeDetail->buyPriceText->text(), "3000");
    EXPECT_EQ(getTempleLevelByType(0, 0), 10);
}

TEST_F(Home, TheShareKitsAnswersNeverReachTheLog) {
    arrive();
    game.play("tap kingdomBtn\n wait 0.5");
    std::string log;
    const LogListener listener([&](LogLevel, std::string_view line) { log += line; });
    whenGemsAreSaved([] { EXPECT_TRUE(player().getShareReward); });
    platform::ShareKit& kit = *device().shareKit;
    for (const auto& handler : {kit.authHandler, kit.userInfoHandler, kit.shareHandler}) {
        handler(1, platform::ShareState::Success, platform::SharePlatform::QQ, {{"token", "secret"}});
    }
    game.step();
    EXPECT_EQ(GetGem(), 100);
    // Proves that the listener heard the handlers at all; on an empty log the check for the secret
    // would pass for nothing.
    EXPECT_NE(log.find("authorize success !Platform :24"), std::string::npos);
    EXPECT_EQ(log.find("secret"), std::string::npos);
}

TEST_F(Home, ATabWithoutOffersLeavesNoneOfThePreviousTabs) {
    constexpr int tabWithoutRows = 4;
    arrive();
    game.play("tap minesBtn\n tap exchangeBtn\n expect offer0");
    // This tab has no rows to draw, so a panel that merely overwrote its old offers would keep
    // offer0.
    panel<HLDispatchExchange>().initMaterialByType(tabWithoutRows);
    game.play("expect not offer0");
}

TEST_F(Home, AMinesSeatShowsItsKnightAndOpensTheSelector) {
    const int knight = playtest::seatKnight(SDConstants::CareerType::Soldier, 1);
    arrive();
    game.play("tap minesBtn");
    HLDispatchMission& mine = *panel<HLDispatchPanel>().missions.front();
    const auto picturesShown = [&] { return mine.node().getAllInChildren<Image>(Search::ActiveOnly).size(); };
    const std::size_t withoutKnight = picturesShown();
    mine.setHeroImg(2, knight);
    EXPECT_GT(picturesShown(), withoutKnight);
    mine.setHeroImgEmpty(2);
    // Seat 3 must add no picture: the count equals that of the mine without a knight.
    mine.setHeroImg(3, knight);
    EXPECT_EQ(picturesShown(), withoutKnight);

    mine.showHeroesSelectPanel(2);
    game.play("expect SDHeroesSelect");
}

TEST_F(Home, TheMinesTotalsFollowEachUnlockAndUpgrade) {
    SetCoin(1000);
    arrive();
    const auto panelShows = [&](std::string_view line) {
        const auto texts = panel<HLDispatchPanel>().node().getAllInChildren<Text>(Search::ActiveOnly);
        // Compares the whole text, so 1/s is not found within 11/s.
        return std::ranges::any_of(texts, [line](const Text* text) { return text->text() == line; });
    };
    game.play("tap minesBtn");
    EXPECT_TRUE(panelShows("0/s"));
    game.play("tap woodMission/unlockBtn");
    EXPECT_TRUE(panelShows("1/s"));
    game.play("tap woodMission/upgradeBtn");
    EXPECT_TRUE(panelShows("2/s"));
}

TEST_F(Home, TheCastleGrantsKnightPlacesOnlyForANewMultipleOfThree) {
    SetCoin(1'000'000);
    arrive();
    game.play("tap leagueBtn\n tap HLLeague/upgradeBtn");
    const auto buildUpTo = [&](int castleLevel) {
        for (int step = 0; getMainCastleLevel() < castleLevel; ++step) {
            // Ends the loop after 200 upgrades if the castle does not rise. The assertion leaves
            // only the lambda, not the test.
            ASSERT_LT(step, 200);
            panel<HLDecorationPanel>().upgradeBtnTapped(static_cast<SDConstants::BuildingType>(step % buildingCount));
        }
    };
    buildUpTo(3);
    EXPECT_EQ(getMaxKnightHireNum(), 6);
    // Level 6 is a multiple of three as well, but the recorded best of 8 lies above it, so the
    // limit of knights stays at 6.
    settings().LastMainCastleMaxLevel = 8;
    buildUpTo(6);
    EXPECT_EQ(getMaxKnightHireNum(), 6) << "an earlier life has had them";

    const int wall = getDecoWallLv(), theater = getDecoTheaterLv();
    panel<HLDecorationPanel>().DBUG_Add_All_Level10();
    EXPECT_EQ(getDecoWallLv(), wall + 10);
    EXPECT_EQ(getDecoTheaterLv(), theater);
}

TEST_F(Home, TheChoiceOfThreeRelicsTradesALifeForOne) {
    player().maxPassLevel = 120;
    arrive();
    auto& choice = panel<SDRelicSelect>();
    // Sets the second offer to a known relic, so that the tap has a predictable result.
    choice.relicIndex2 = 10007;
    choice.relic2BtnTapped();
    ASSERT_EQ(getRelicsOwned().size(), 1);
    EXPECT_EQ(getRelicsOwned()[0]->id, 10007);
    EXPECT_EQ(GetDimension(), 1);
    EXPECT_EQ(GetCoin(), 0);
    EXPECT_EQ(GetMaxPassLevel(), 1);
}

TEST_F(Home, TheSkinDeepensWithEachLifeAndShowsOneFlock) {
    arrive();
    HLHomeSkin& skin = *findPanel<HLHomeSkin>();
    // The values fit 15 / 255 a life, capped at one: 4 * 15 = 60, while 18 * 15 = 270 passes 255.
    // The rows run on one skin, so a flock shown for an earlier life must be put away.
    for (const auto& [lives, alpha] : {std::pair{0, 0.F}, {4, 60.F / 255}, {18, 1.F}}) {
        skin.changeSkinByDimension(lives);
        EXPECT_FLOAT_EQ(skin.overlays.back()->color.a, alpha);
        EXPECT_EQ(std::ranges::count_if(skin.chickenGroups, [](const auto& flock) { return flock->activeSelf(); }), 1);
    }
}

TEST_F(Home, TheSquaresSpeechNeverCoversANamePlate) {
    playtest::seatKnight(SDConstants::CareerType::Soldier, 1);
    arrive();
    const Node& square = *world().findByName("square");
    const Node& bubble = *square.find("talk");
    std::vector<Rect> plates;
    for (const char* landmark : {"leagueBtn", "forgeBtn", "merchantBtn"}) {
        plates.push_back(plateOf(*world().findByName(landmark)).worldRect());
    }
    for (const int knights : {1, 6}) {
        while (std::ranges::count_if(GetHeroTeam(), [](int seat) { return seat != 0; }) < knights) {
            playtest::seatKnight(SDConstants::CareerType::Mage, 1);
        }
        // Each round sets the speakers up anew and measures the bubble twice, since it may clear a
        // plate in one arrangement or size and not in another.
        for (int arrangement = 0; arrangement < 30; ++arrangement) {
            square.get<HLTalk>()->setupHeroes();
            // Halfway through its swell, and grown.
            for (const double wait : {0.15, 0.3}) {
                game.wait(wait);
                // The bubble's point, a sixth of its height, may reach past a plate's edge.
                Rect body = bubble.worldRect();
                body.min.y += body.height() / 6;
                for (const Rect& plate : plates) {
                    EXPECT_TRUE(body.intersect(plate).empty()) << knights << " knights, arrangement " << arrangement;
                }
            }
        }
    }
}

// The scroll arrows stay clear of every name that shows, wherever the grounds are scrolled to: a name in view never
// runs into one, and the names that the edge of a tablet's view cuts fade rather than peek out from under them. Every
// name wholly in view stays readable.
TEST(HomeGrounds, NamesAndTheScrollArrowsKeepClearOfEachOther) {
    constexpr int stops = 24;
    // Room for the arrows' breathing, which swells them past their place.
    constexpr float breathing = 12;
    for (const std::string size : {"720x1280", "1080x2400", "1536x2048"}) {
        SCOPED_TRACE(size);
        // The window size is given when a driver is made, so each size gets a game of its own in
        // place of the Home fixture, with its own check for problems at the end.
        playtest::Driver game{{.options = {.language = "en"}, .size = size}};
        game.play("include steps/settled-home.play\n scene HomeScene\n wait 0.5");
        const SDHomeScene& home = *findPanel<SDHomeScene>();
        const Rect view = home.homeSceneScrollRect->node().worldRect();
        const Rect range = home.homeSceneScrollRect->offsetRange();
        std::vector<engine::Node*> arrows = game.screen().find({"leftArrow"});
        std::ranges::copy(game.screen().find({"rightArrow"}), std::back_inserter(arrows));
        ASSERT_EQ(arrows.size(), 2);
        for (int stop = 0; stop <= stops; ++stop) {
            // The first stop is where the home opens.
            if (stop > 0) {
                // Stops 1 to 24 spread evenly from one end of the range to the other: (1 - 1) / 23
                // = 0 and (24 - 1) / 23 = 1.
                home.homeSceneScrollRect->content().position.x = range.min.x + range.width() * (stop - 1) / (stops - 1);
            }
            game.wait(0.1);
            SCOPED_TRACE(home.homeSceneScrollRect->content().position.x);
            for (const Button* building : home.homeSceneScrollRect->node().getAllInChildren<Button>(Search::All)) {
                const Node* plate = building->node().find("plate");
                if (!plate || !plate->activeInHierarchy()) continue;
                SCOPED_TRACE(building->node().name);
                const Rect place = plate->worldRect();
                // A plate equal to its part inside the view is wholly visible and may not fade;
                // one that the edge cuts may.
                if (place.intersect(view) == place) EXPECT_EQ(plate->alpha, 1);
                if (plate->alpha == 0) continue;
                for (const Node* arrow : arrows) {
                    const Rect shown = arrow->worldRect();
                    // Adds 24 to the width and the height, which is 12 on each side.
                    const Rect reach = Rect::around(shown.centre(), shown.size() + Vec2{2, 2} * breathing);
                    if (arrow->activeSelf()) EXPECT_TRUE(place.intersect(reach).empty()) << arrow->name;
                }
            }
        }
        EXPECT_NO_THROW(game.throwIfProblems());
    }
}

// The careers' row is wider than the temples' window. It opens on whole names, the next career but a sliver, and its
// arrows show which way more careers lie, at either end of the row.
TEST(SkillTemples, TheCareersRowShowsThatItScrolls) {
    for (const std::string language : {"en", "zh-Hans"}) {
        for (const std::string size : {"720x1280", "1080x2400", "1536x2048"}) {
            SCOPED_TRACE(language + " " + size);
            playtest::Driver game{{.options = {.language = language}, .size = size}};
            game.play(
                "include steps/settled-home.play\n set playerData kingdomLv 34\n scene HomeScene\n"
                "tap templeShortcut\n wait 0.5");
            const Rect view = game.screen().find({"HLSkillTemple/careers"}).at(0)->worldRect();
            for (const auto& career : findPanel<HLSkillTemple>()->careerItems) {
                // The name is centred in its node, which is as wide as the career.
                const engine::Node& name = *career->node().find("name");
                // The huge limit keeps the text on one line, so this is the width of the name
                // itself rather than of its node.
                const float width = name.get<Text>()->preferredSize(1e6F).x;
                const Rect glyphs = Rect::around(name.worldRect().centre(), {width, name.worldRect().height()});
                const Rect seen = glyphs.intersect(view);
                // A name may lie wholly outside the window or wholly inside it, but the window's
                // edge must not cut it.
                EXPECT_TRUE(seen.empty() || seen == glyphs) << career->node().name;
            }
            EXPECT_TRUE(game.shows({"HLSkillTemple/rightArrow"}));
            EXPECT_FALSE(game.shows({"HLSkillTemple/leftArrow"}));
            // The drag reaches the far end of the row, where the two arrows change over.
            game.play("drag HLSkillTemple/careers -1500 0\n wait 1");
            EXPECT_TRUE(game.shows({"HLSkillTemple/leftArrow"}));
            EXPECT_FALSE(game.shows({"HLSkillTemple/rightArrow"}));
            EXPECT_NO_THROW(game.throwIfProblems());
        }
    }
}

}  // namespace
}  // namespace game
