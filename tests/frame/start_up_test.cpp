/*
 * Plays the way into the game, from the logo and the sword intro through the start screen to a
 * first fight, together with the covered switch between scenes. Tests build their own Driver, and
 * those that compare languages or launch settings build a new one for each, because these are
 * handed over at construction. Where a test must know what the game told its host or its
 * analytics, it puts a recording object into the device and reads it back afterwards. Timings are
 * checked from both sides, just before and just after the moment at which something should happen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "data/rules/data_manager.h"
#include "engine/output/painter.h"
#include "engine/widgets/image.h"
#include "frame/rules/device.h"
#include "frame/views/loading/loading_scene.h"
#include "frame/views/startup/logo_scene.h"
#include "frame/views/startup/splash_pages.h"
#include "frame/views/startup/start_scene.h"
#include "frame/views/startup/sword_scene.h"
#include "playtest/driver.h"
#include "store/views/offers/cross_promo_panel.h"

namespace game {
namespace {

using playtest::Driver;
using Switcher = SLLoadingSceneController;

// Keeps the names of the methods called, in order, and drops their arguments.
struct RecordingHost : platform::HostActivity {
    std::vector<std::string> calls;

    void call(const std::string& method, const std::vector<std::string>& /*arguments*/) override {
        calls.push_back(method);
    }
};

// Joins the key and the channel of the start into one string. It stays empty if start is never
// called, which is how an edition without analytics is recognised.
struct RecordingAnalytics : platform::Analytics {
    std::string started;

    void start(std::string_view appKey, std::string_view channelId) override { started = cat(appKey, ' ', channelId); }
    void setLogEnabled(bool /*enabled*/) override {}
    void event(std::string_view /*id*/, std::string_view /*label*/) override {}
    void startLevel(std::string_view /*level*/) override {}
    void pay(double /*amount*/, int /*source*/, double /*coins*/) override {}
};

/// One picture, to see when a switch first shows it.
const engine::SceneRegistration pictureScene("Picture", [](engine::Node& root) {
    root.addChild("page").add<engine::Image>(engine::Sprite("Story/page1"));
});

// A window reads pictures on other threads: the cover stays up over the new scene while the window reports its
// pictures still on their way, and lifts as soon as they are ready, or after three seconds if one never is.
TEST(SceneSwitch, TheCoverWaitsForTheWindowToReadTheNewScenesPictures) {
    // At 60 frames a second, 60 frames are ready well within the bound of three seconds, while
    // 1000 would take over 16 s and so stand for a picture that never comes.
    for (const int framesReading : {60, 1000}) {
        Driver game;
        game.jumpToScene("Backdrop");
        const engine::Sprite page("Story/page1");
        // Searches texture keys directly, or batches through their texture member, which is what
        // the projection is for. It compares the sprite alone, so the page counts in whatever size
        // it is asked for.
        const auto hasPage = [&](const auto& keys, auto key) {
            return std::ranges::any_of(keys,
                                       [&](const auto& it) { return std::invoke(key, it).sprite == page.info(); });
        };
        int frame = 0;
        std::optional<int> firstAsked;
        std::optional<int> firstShown;
        // Each frame, as a window that takes that long from the first time it is asked for the page.
        game.afterStep = [&] {
            engine::DrawList list;
            list.record(world());
            const bool asked = hasPage(list.ahead, std::identity());
            // Must be set before the waiting count below reads it; there, asked is tested first,
            // so the empty optional is never dereferenced.
            if (asked && !firstAsked) firstAsked = frame;
            if (hasPage(list.batches, &engine::DrawList::Batch::texture) && !firstShown) firstShown = frame;
            engine::PicturesAhead& ahead = world().state<engine::PicturesAhead>();
            ahead.served = true;
            // If the page is first asked for at frame f and takes 60 frames, one picture is
            // waiting from f to f + 59 and none from f + 60 on.
            ahead.waiting = asked && frame - *firstAsked < framesReading ? 1 : 0;
            ++frame;
        };
        Switcher::LoadScene("Picture", Switcher::black);
        // The limit of 10 s lies beyond the three-second bound, so a cover that never lifted would
        // fail here rather than hang.
        ASSERT_TRUE(game.waitUntil([] { return !Switcher::isTransitingScene(); }, 10)) << framesReading;
        EXPECT_EQ(world().scenes().activeName(), "Picture");
        // Ends the test if either is missing, as both are dereferenced below.
        ASSERT_TRUE(firstAsked && firstShown) << "the page must be read under the cover, then shown";
        // The cover begins to fade on the frame after the window has the page, or after the bound.
        const int covered = std::min(framesReading, 180);
        // The page must show 60 to 62 frames after it was first asked for, or 180 to 182 when the
        // bound cuts the wait short.
        EXPECT_GE(*firstShown - *firstAsked, covered) << framesReading;
        EXPECT_LE(*firstShown - *firstAsked, covered + 2) << framesReading;
        game.throwIfProblems();
    }
}

TEST(SceneSwitch, DropsASecondRequestFromTheVeryFirstFrame) {
    Driver game;
    game.jumpToScene("Backdrop");
    Switcher::LoadScene("begin", Switcher::black);
    // Asks for another scene and, by leaving out the mode, for another kind of cover. Neither may
    // reach the switch that is already under way.
    Switcher::LoadScene("new");
    game.wait(0.5);
    const std::vector covers = world().root().getAllInChildren<Switcher>();
    ASSERT_EQ(covers.size(), 1U);
    EXPECT_EQ(covers[0]->mainUI->alpha, 0) << "the dropped request must not change the mode";
    // The cover is what a tap at the origin meets, so nothing in the scene below can be tapped
    // during the switch.
    EXPECT_EQ(world().input().hitTest({}), &covers[0]->node());

    game.wait(1.3);
    EXPECT_EQ(world().scenes().activeName(), "begin");
    EXPECT_FALSE(Switcher::isTransitingScene());
    // The cover must take itself away, or it would go on catching taps in the new scene.
    EXPECT_EQ(world().find<Switcher>(), nullptr);
    game.throwIfProblems();
}

TEST(SceneSwitch, KeepsTheSpeedAndStartsTheTimeAgainThatTheDialogItTakesAwayHadStopped) {
    Driver game;
    game.jumpToScene("Backdrop");
    // Whatever speed the player has chosen must be the same before and after a switch.
    for (const float speed : {1.F, 2.F, 4.F}) {
        world().time().scale = speed;
        Switcher::LoadScene("Backdrop", Switcher::black);
        game.wait(0.1);
        EXPECT_TRUE(Switcher::isTransitingScene());
        game.wait(3);
        EXPECT_FALSE(Switcher::isTransitingScene());
        EXPECT_EQ(world().time().scale, speed);
    }
    // The panel stops game time while it is shown, and the switch then removes it without its
    // being closed, so nobody else would start the time again.
    TXCrossPromoPanel::instance().Show();
    ASSERT_EQ(world().time().scale, 0);
    Switcher::LoadScene("begin", Switcher::black);
    game.wait(2);
    EXPECT_EQ(world().scenes().activeName(), "begin");
    // The loop above left the speed at 4, so 1 is the ordinary speed and not a return to the one
    // before the panel.
    EXPECT_EQ(world().time().scale, 1);
    game.throwIfProblems();
}

TEST(LogoScene, OnlySimplifiedChineseGetsTheHealthNotice) {
    for (const auto& [language, duration] : {std::pair{"en", 1.2}, {"zh-Hant", 1.2}, {"zh-Hans", 5.0}}) {
        Driver game({.options = {.language = language}});
        // A new driver begins at the logo with no jump. The checks stand 0.15 s to either side of
        // the end: for English, still there at 1.05 s and leaving by 1.35 s.
        game.wait(duration - 0.15);
        // The length of the case doubles as its flag: the 5 s one is that with the notice.
        EXPECT_EQ(world().find<HLLogoScene>()->showHealth, duration > 2) << language;
        EXPECT_FALSE(Switcher::isTransitingScene()) << language;
        game.wait(0.3);
        EXPECT_TRUE(Switcher::isTransitingScene()) << language;
    }
}

TEST(SwordScene, IgnoresEarlyTouchesSurvivesOneVeryLongFrameAndWaitsOutAnUpload) {
    Driver game;
    // Set before the scene opens, so that the intro finds the upload running when it ends.
    gameManager().isUploadingVQData = true;
    game.play("scene new\n tap stage\n wait 1.5");
    bajian& pull = *world().find<bajian>();
    // The tap came as the scene opened, too early to count, and must not be remembered once
    // touches are accepted.
    EXPECT_FALSE(pull.down);

    game.play("tap stage");
    // Puts the timer far ahead at a stroke, as one frame of several seconds would. The intro must
    // still reach its end rather than jump over it.
    pull.timm = 7;
    game.wait(6);
    EXPECT_TRUE(pull.end);
    EXPECT_EQ(settings().openSceneAnimPlayed, 1);
    // The intro is over and noted as played, yet it may not leave by itself while the upload runs.
    EXPECT_FALSE(Switcher::isTransitingScene()) << "the upload moves the game on";
    gameManager().isUploadingVQData = false;
    game.wait(0.1);
    EXPECT_TRUE(Switcher::isTransitingScene()) << "an upload that fails leaves the intro to go home";
    game.throwIfProblems();
}

TEST(StartScene, RefusesAnEmptyNameAndKeepsAnyOtherAsItIs) {
    Driver game({.options = {.language = "en"}});
    // The field is empty at the tap on confirmNameBtn, so the hint appears and the panel stays
    // open for another try.
    game.play("scene Open\n tap confirmBtn\n tap confirmNameBtn\n expect kingdomNameHint");
    HLStartScene& screen = *findPanel<HLStartScene>();
    // The blanks on both sides must survive: the name is neither trimmed nor refused for them.
    screen.inputField->setText(" Ann ");
    game.play("tap confirmNameBtn");
    EXPECT_EQ(player().kingdomName.get(), " Ann ");
    EXPECT_EQ(player().sex, 1);

    // Called directly, while the spinner is still up. The setting that stays at 0 shows that the
    // tap had no effect.
    screen.startBtnTapped();
    EXPECT_EQ(settings().FirstTimeShowVersionContent201901, 0) << "the spinner swallows the tap";
}

TEST(StartScene, TheTestNoticeInvitesToTheChatGroupWithOrWithoutItsNumber) {
    // Without a number the sentence must close up, with no double blank where the number would
    // stand.
    for (const auto& [group, invitation] : {std::pair{"", "Join our chat group for the latest news!"},
                                            std::pair{"4815", "Join our chat group 4815 for the latest news!"}}) {
        // The group is put in through adjust, which edits the launch settings, so a new driver is
        // needed for each text.
        Driver game({.options = {.language = "en"},
                     .adjust = [group](platform::Settings& launch) { launch.links.chatGroup = group; }});
        game.play("scene Open");
        HLStartScene::popoutDownLoadAlert();
        game.play(cat("expect \"", invitation, '"'));
    }
}

TEST(StartScene, PurchasesStayOpenOnlyWhenTheServerSaysSo) {
    // Opens the start screen with the given launch settings and tells whether purchases are open.
    // The result is read while the driver still lives, since the game it asks belongs to that
    // driver.
    const auto opensPurchases = [](std::function<void(platform::Settings&)> adjust) {
        Driver game({.adjust = std::move(adjust)});
        // IsDebug is set to true beforehand, so finding it false proves that opening the scene has
        // written it anew.
        game.play("set settings IsDebug true\n scene Open\n get settings IsDebug == false");
        EXPECT_NE(settings().DovIviGemTimer.get(), "");
        return gameManager().DEBUG_ENBLE_PAY;
    };
    // An empty function leaves the launch settings as they are, and with those purchases are open.
    EXPECT_TRUE(opensPurchases({}));
    EXPECT_FALSE(opensPurchases([](platform::Settings& launch) { launch.standIns.switches[1] = false; }));
    // With an address that leads nowhere there is no answer, and no answer counts as a refusal.
    EXPECT_FALSE(opensPurchases([](platform::Settings& launch) { launch.addresses.parameterServer = "none://"; }));
}

TEST(StartScene, ThePartnerEditionAsksForItsLoginFirst) {
    Driver game({.adjust = [](platform::Settings& launch) {
        launch.edition.channelType = platform::Channel::VESKAR;
        launch.edition.isDovIviVersion = false;
    }});
    // The host is swapped before the scene opens, so the whole visit is recorded. The one replaced
    // is kept in standIn instead of being destroyed at once.
    const auto standIn = std::exchange(device().host, std::make_unique<RecordingHost>());
    // The tap waits for buttonStartLoading to go, because the start button does nothing while the
    // spinner is up.
    game.play("scene Open\n until not buttonStartLoading\n tap startBtn\n expect not kingdomSexPanel");
    // The login must be the last thing asked of the host, with no panel for the kingdom opened and
    // no switch begun.
    EXPECT_EQ(static_cast<RecordingHost&>(*device().host).calls.back(), "loginBtnTapped");
    EXPECT_FALSE(Switcher::isTransitingScene());
}

TEST(StartScene, StartsTheAnalyticsOfItsEdition) {
    using enum SDConstants::ChannelType;
    // One edition and the start expected of it, written as the key, a blank and the channel.
    struct Case {
        SDConstants::ChannelType channel;
        bool publisher;
        bool dovIvi;
        const char* started;
    };
    // The rows come in pairs that differ in one flag. The official channel changes both key and
    // channel name with the publisher flag, and the partner channel starts as DovIvi once that
    // flag is set, whatever its channel says. The last row expects no start.
    const Case cases[] = {{OFFICIAL, true, false, "publisher OfficialFennro"},
                          {OFFICIAL, false, false, "common Official"},
                          {DOVIVI, false, true, "common DovIvi"},
                          {ADSONLY, false, false, "common VIVO"},
                          {VESKAR, false, false, "maker VIVO"},
                          {VESKAR, false, true, "common DovIvi"},
                          {IOS, false, false, ""}};
    Driver game;
    // Three different words, so that the recorded string shows which key was chosen.
    platform::Keys& keys = device().settings.keys;
    keys.analyticsCommon = "common";
    keys.analyticsPublisher = "publisher";
    keys.analyticsPhoneMaker = "maker";
    for (const Case& edition : cases) {
        gameManager().channelType = edition.channel;
        gameManager().isOfficialFennroVersion = edition.publisher;
        gameManager().isDovIviVersion = edition.dovIvi;
        // A new recorder for each edition, or the start of the one before would still be there
        // when an edition starts nothing.
        device().analytics = std::make_unique<RecordingAnalytics>();
        game.play("scene Open\n wait 0.1");
        EXPECT_EQ(static_cast<RecordingAnalytics&>(*device().analytics).started, edition.started);
    }
}

TEST(StartScene, ThePermissionPanelReturnsUntilTheHostAgrees) {
    Driver game({.options = {.language = "en"}});
    // With the sex and the name already there, the start screen has nothing to ask first.
    game.play("set playerData sex 1\n set playerData kingdomName Ann\n scene Open");
    HLStartScene& screen = *findPanel<HLStartScene>();
    // Runs the routine by hand, so that the panel appears whatever the edition.
    screen.startRoutine(screen.IEShowPermissionPanel());
    // After the tap on nextBtn another window comes up, and by then the permission panel must be
    // gone rather than lie under it.
    game.play("until permissionPanel/nextBtn\n tap nextBtn\n until PopoutConfirmConLong3\n expect not permissionPanel");
    EXPECT_TRUE(screen.checkAllGPPermission());
}

TEST(SplashPages, APressCutsAPageShortAndTheLastOneWaitsForIt) {
    Driver game;
    game.jumpToScene("Backdrop");
    const ui::Box scene(world().scenes().active());
    // The last page is built first, inside a hidden group, because the first page needs that group
    // as the thing to reveal.
    const auto last = scene.group().hidden().add<SplashEndAnimation>("last");
    last->nextSceneName = "Logo";
    // nextSplash is the hidden group and not the page itself: the page becomes active through its
    // parent.
    scene.add<SplashStartAnimation>("first")->nextSplash = last.node().parent();
    // Lets the first page begin before it is pressed.
    game.step();
    game.tapAt({});
    game.wait(0.6);
    EXPECT_TRUE(last->activeInHierarchy());

    // Five seconds without a press: the last page must not move on by itself.
    game.wait(5);
    EXPECT_EQ(world().scenes().activeName(), "Backdrop");
    // The back key counts as a press just as a tap does.
    game.back();
    game.wait(0.6);
    EXPECT_EQ(world().scenes().activeName(), "Logo");
}

TEST(StartScene, EveryEditionLeadsHomeAndIntoAFirstFight) {
    // The partner channel's own build shows no ruler until the kingdom has a name.
    const std::string nameFirst = R"(
        until begin/pic
        include steps/story.play
        tap inputField
        type Avalon
        tap confirmNameBtn
        until not buttonStartLoading
        tap startBtn
        tap femaleBtn
        tap confirmBtn
        tap startBtn
        tap PopoutConfirmConLong3/confirmButton
        tap startBtn
        until new/jian
        until not blackLayer
        wait 1.3
        tap stage
        until HomeScene/topBar
        include steps/hire-chain.play
        keep-tapping enemies/optionSign playerData maxPassLevel == 2
        tap homeBtn
        until HomeScene/topBar)";
    using enum platform::Channel;
    // Four editions share one opening script. The partner edition needs its own, in which the name
    // is typed before the start button can be used.
    const std::pair<platform::Channel, std::string> editions[] = {{IOS, "include new-game.play"},
                                                                  {OFFICIAL, "include new-game.play"},
                                                                  {GP, "include new-game.play"},
                                                                  {ADSONLY, "include new-game.play"},
                                                                  {VESKAR, nameFirst}};
    for (const auto& [channel, opening] : editions) {
        Driver game({.options = {.language = "en"},
                     .adjust = [channel](platform::Settings& launch) { launch.edition.channelType = channel; }});
        game.play(opening);
        // Level 2 passed means that the fight was really played through. The channel is cast to a
        // number because it goes into the message, where it tells which edition failed.
        EXPECT_EQ(player().maxPassLevel.get(), 2) << static_cast<int>(channel);
    }
}

}  // namespace
}  // namespace game
