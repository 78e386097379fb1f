/*
 * Checks the bar at the top of the screen and the panels it opens: balances, help page, store,
 * settings and the developers' page. The fixture puts a new bar into a bare scene, and calling
 * enterScene again shows how the bar and its panels take a change of scene. A thread through many
 * of the tests is the pause: a panel sets it, panels that replace one another keep it, and closing
 * the last one lifts it.
 */
#include <gtest/gtest.h>

#include "data/rules/player_time.h"
#include "frame/views/developer/debug_manager.h"
#include "frame/views/settings/setting_panel.h"
#include "frame/views/top_bar/help_panel.h"
#include "frame/views/top_bar/player_info_controller.h"
#include "home/rules/currencies.h"
#include "playtest/driver.h"

namespace game {
namespace {

class TopBarTest : public testing::Test {
protected:
    TopBarTest() { enterScene(); }
    void TearDown() override { driver.throwIfProblems(); }

    void enterScene() {
        driver.jumpToScene("Backdrop");
        addTopBar(world().scenes().active());
        // The bar needs a frame in the scene before the tests read or tap it.
        driver.step();
    }

    playtest::Driver driver{{.options = {.language = "en"}}};
};

TEST_F(TopBarTest, FollowsTheBalancesInEveryScene) {
    // A second entry, so the bar that is read below is not the one that the fixture built first.
    enterScene();
    SDDataManager::SetCoin(0);
    SDDataManager::AddCoin(128'450);
    SDDataManager::ChangeGem(360);
    // 128,450 is 128.45 thousand; one decimal is kept and the rest dropped.
    EXPECT_EQ(topBar()->coinText->text(), "128.4K");
    EXPECT_EQ(topBar()->gemText->text(), "360");
}

TEST_F(TopBarTest, OpensTheHelpPageOncePastFloor500) {
    // The floors run within one game, so 502 is entered after the page has opened at 501, and it
    // must not open again.
    for (const auto& [floor, opens] : {std::pair{500, false}, {501, true}, {502, false}}) {
        gameManager().currentLevel = floor;
        enterScene();
        EXPECT_EQ(shownPanel<HelpPanel>() != nullptr, opens) << floor;
    }
}

TEST_F(TopBarTest, TheStoreRefusesDuringItsTestPeriodWithoutPausing) {
    driver.play("tap storeBtn\n tap PopoutConfirm/okayButton");
    // The refusal is a mere popout: had it paused the game, nothing would have lifted the pause.
    EXPECT_FALSE(gameManager().isGamePaused);
    driver.play("clock 900\n tap storeBtn\n expect HLPurchasePanel");
    EXPECT_TRUE(gameManager().isGamePaused);
}

TEST_F(TopBarTest, TheSettingsPauseTheGameAndStoreTheirSwitches) {
    SDDataManager::resetPlayerOnlineTime();
    // 61 s divided by 60 is 1.0167, which the panel shows as 1.02 min.
    SDDataManager::ChangePlayerOnlineTime(61);
    driver.play(R"(
        tap settingBtn
        expect not backHomeBtn
        expect not DebugButton
        tap soundEffectBtn
        get settings isSoundEffectOn == false
        tap playerInfoBtn
        expect "1.02 min"
        tap playerInfoPanel/closeBtn
        tap introBtn
        expect not HLSettingPanel)");
    EXPECT_EQ(world().audio().effectVolume(), 0);
    EXPECT_EQ(world().audio().musicVolume(), 1);
    // The introduction has taken the place of the settings, and the pause passes on with it until
    // it is closed.
    EXPECT_TRUE(gameManager().isGamePaused);
    driver.play("tap introPanel/closeBtn");
    EXPECT_FALSE(gameManager().isGamePaused);
}

TEST_F(TopBarTest, TheStoreAndTheSettingsTakeEachOthersPlaceAndKeepThePause) {
    gameManager().IsHideGem = false;
    driver.play("tap settingBtn\n tap introBtn\n tap topBar/storeBtn\n expect HLPurchasePanel\n expect not introPanel");
    EXPECT_TRUE(gameManager().isGamePaused);
    // The second tap on settingBtn meets settings that are already open; a second later they must
    // still be there.
    driver.play("tap settingBtn\n expect not HLPurchasePanel\n tap settingBtn\n wait 1\n expect HLSettingPanel");
    EXPECT_TRUE(gameManager().isGamePaused);
    driver.play("tap topBar/storeBtn\n expect not HLSettingPanel");
    EXPECT_TRUE(gameManager().isGamePaused);
}

TEST_F(TopBarTest, TheAppleAndGoogleEditionsOpenTheirOwnSettingsAndStore) {
    gameManager().IsHideGem = false;
    for (const auto edition : {SDConstants::ChannelType::IOS, SDConstants::ChannelType::GP}) {
        gameManager().channelType = edition;
        // The edition is set first, so that the new bar is built for it.
        enterScene();
        driver.play("tap settingBtn\n expect HLSettingPanel\n tap topBar/storeBtn\n expect HLPurchasePanel");
        EXPECT_TRUE(gameManager().isGamePaused);
    }
}

TEST(TopBar, NothingOpensOverTheCrossPromotionWhileItHoldsGameTime) {
    playtest::Driver driver({.options = {.language = "en"}});
    driver.play("include steps/settled-home.play\n scene HomeScene\n wait 1");
    // The points are taken while the bar lies free. Later the promotion covers it, and the taps
    // must land on the same places all the same.
    const playtest::Screen home = driver.screen();
    std::vector<Vec2> bar;
    for (const char* button : {"settingBtn", "targetBtn", "achieveBtn"}) {
        bar.push_back(*home.aimTapAt(*home.find({button}).back()).point);
    }
    driver.play("tap settingBtn\n tap accountTab\n tap promotionBtn\n wait 1");
    for (const Vec2 point : bar) driver.tapAt(point);
    // The wait gives a wrongly opened panel time to appear. That both panels still close in turn
    // shows that nothing has come between them.
    driver.play("wait 1\n tap TXCrossPromoPanel/closeBtn\n tap HLSettingPanel/closeBtn\n expect not HLTargetPanel");
}

TEST_F(TopBarTest, TheSettingsThatTheGameManagerKnowsGoWithTheirScene) {
    gameManager().settingPanelVeskar = panel<HLSettingPanel>();
    gameManager().gotoSettingPanelVeskar();
    driver.play("expect HLSettingPanel");
    // The panel goes with its scene, while the game manager lives on. Its next call must find
    // nothing to open rather than a panel that is gone.
    enterScene();
    gameManager().gotoSettingPanelVeskar();
    EXPECT_EQ(findPanel<HLSettingPanel>(), nullptr);
}

TEST_F(TopBarTest, TheDevelopersJumpPaysOnlyTheMinesThatWork) {
    settings().IsDebug = true;
    // No mine has a level yet, so an hour adds 3600 s of play but brings up no reward window.
    driver.play("tap settingBtn\n tap DebugButton\n tap add1hourDispatchResource\n expect not okayButton");
    EXPECT_GE(SDDataManager::GetPlayerOnlineTime(), 3600);
    player().dispatch->WoodMineLv = 2;
    // One minute at level 2 gives 60 x 2 = 120 wood.
    driver.play("tap add1minDispatchResource\n expect \"120\"\n get dispatch WoodNum == 120");
}

TEST_F(TopBarTest, LeavingABattleThroughTheSettingsEndsItsBoosts) {
    gameManager().goldRate = 2;
    gameManager().isSpeed3ModeEnabled = true;
    // Called without the settings being open, since leaving goes through its own question and
    // needs no panel.
    HLSettingPanel::backHomeBtnTapped();
    driver.play("tap confirmButton\n expect SLLoadingSceneController");
    EXPECT_EQ(gameManager().goldRate, 1);
    EXPECT_FALSE(gameManager().isSpeed3ModeEnabled);
    EXPECT_TRUE(gameManager().isShowInteAds);
}

TEST_F(TopBarTest, AWipeLeavesAWholeNewGameForTheNextSave) {
    // Taken before anything is changed, as the measure of what a new game holds.
    const Number startingGold = SDDataManager::GetCoin();
    const auto councillors = player().npcs.size();
    panel<HLDebugManager>().show();
    driver.play("tap addCoin1000\n tap addGem10\n tap addDimension\n tap clearDataBtn\n get playerData gem == 0");
    EXPECT_EQ(player().dimension, 0);
    // The restart reads back what was saved after the wipe, so leftovers or missing parts of the
    // new game would show here.
    driver.restart();
    EXPECT_EQ(SDDataManager::GetCoin(), startingGold);
    EXPECT_EQ(player().npcs.size(), councillors);
}

}  // namespace
}  // namespace game
