/*
 * Plays the partner channel's account flows from the host's messages down to the saved game:
 * restoring after a login, uploading before a switch of account or an exit, reporting a role, and
 * the back key. A test usually builds a Storefront, changes the device's backend or its address,
 * sends a host message or calls a controller, and then lets time pass with wait and play. The
 * flags isUploading, isUploadingVQData, isChangeVQAccount and isExiting are shared between the
 * controllers and the game manager, so most upload tests end by checking which of them have
 * fallen. With SlowBackend the look-up has to be answered before the save, because the game asks
 * for the save only after that.
 */
#include <gmock/gmock.h>

#include "data/rules/store/save_files.h"
#include "frame/views/loading/loading_scene.h"
#include "frame/views/popouts/popout_controller.h"
#include "home/rules/progress.h"
#include "online/rules/submit_controller.h"
#include "online/views/loading_cover.h"
#include "online/views/partner/back_controller.h"
#include "online/views/partner/google_play_manager.h"
#include "online/views/partner/veskar_restore.h"
#include "platform/http_backend.h"
#include "support/canned_server.h"
#include "support/shared_backend.h"

namespace game {
namespace {

namespace Receiver = platform::HostReceiver;

/// Answers the look-up of a save and its writing only when the test says so.
struct SlowBackend : platform::Backend {
    // Only a look-up in gameData is held back, and a second one would replace the first. A look-up
    // in another class gets an empty answer at once, so that it can't hold up the scene under
    // test.
    void query(const std::string& className, const std::string&, const std::string&,
               std::function<void(platform::QueryAnswer)> done) override {
        // Both arms of the conditional must have the same type. The assignment yields a reference
        // to the function, so it is cast to void to match the call of done.
        className == "gameData" ? void(found = std::move(done)) : done({});
    }
    // Nothing is stored; the test decides whether the save went well by calling saved with true or
    // false.
    void save(const platform::BackendObject&, Done done) override { saved = std::move(done); }
    // These requests drop their callback, so a test that came to depend on one of them would wait
    // without an answer.
    void requestSmsCode(const std::string&, Done) override {}
    void verifySmsCode(const std::string&, const std::string&, Done) override {}
    void signUp(const std::string&, const std::string&, const std::string&, Done) override {}
    void setRequestLog(std::function<void(const std::string&)>) override {}
    // Empty until the game has asked. Calling it empty would throw, so the tests assert it first.
    std::function<void(platform::QueryAnswer)> found;
    Done saved;
};

// Each case logs ann in on a device whose local save belongs to owner, and the kingdom's name then
// tells which save won. An unowned save or one of bob's gives way to ann's cloud save even at
// equal play time, while ann's own gives way only to a longer one: 1000 against 1000 stays Local,
// 1100 against 1000 becomes Cloud. If the cloud can't be reached or read, or comes from a newer
// game, bob's save and ownership stay untouched and the game isn't entered.
TEST(PartnerRestore, ChoosesBetweenTheCloudAndTheLocalKingdom) {
    // The order matters: the values after InvitesOnly are those for which a row with a save is
    // written below.
    enum class Cloud { None, InvitesOnly, Older, Newer, Unreadable, NewerGame, Down };
    const struct {
        const char* owner;
        Cloud cloud;
        // The name found after the restore. In the case of bob without a cloud row it is empty:
        // ann doesn't inherit bob's kingdom.
        const char* kingdom;
        const char* ownerAfter;
        bool enters;
    } cases[] = {
        {"", Cloud::Older, "Cloud", "ann", true},         {"bob", Cloud::Older, "Cloud", "ann", true},
        {"ann", Cloud::Older, "Local", "ann", true},      {"ann", Cloud::Newer, "Cloud", "ann", true},
        {"", Cloud::InvitesOnly, "Local", "ann", true},   {"bob", Cloud::None, "", "ann", false},
        {"bob", Cloud::Down, "Local", "bob", false},      {"bob", Cloud::Unreadable, "Local", "bob", false},
        {"bob", Cloud::NewerGame, "Local", "bob", false},
    };
    for (const auto& [owner, cloud, kingdom, ownerAfter, enters] : cases) {
        SCOPED_TRACE(cat("owner '", owner, "', cloud ", static_cast<int>(cloud)));
        SharedBackend backend;
        Storefront game("VESKAR", backend.joined());
        // Named before GetSavedData is called below, so that the uploaded save carries this name.
        // The device's own copy is renamed to Local afterwards.
        player().kingdomName = "Cloud";
        // A row without a save must count as no save at all, so the unowned local kingdom stays
        // and passes to ann.
        if (cloud == Cloud::InvitesOnly) backend.write("ann", {{"inviteCodeNum", 0}});
        if (cloud > Cloud::InvitesOnly) {
            backend.write("ann", {{"QVRData", cloud == Cloud::Unreadable ? "FF" : QVRDataManager::GetSavedData()},
                                  {"onlineTime", cloud == Cloud::Newer ? 1100 : 1000},
                                  {"version", cloud == Cloud::NewerGame ? "2.0.0" : ""}});
        }
        // The row exists in this case too, so what keeps the local save is the failed request and
        // not a missing row.
        if (cloud == Cloud::Down) device().settings.addresses.backend = CannedServer::down;
        player().kingdomName = "Local";
        player().onlineTime = 1000;
        player().VQAccount = owner;

        // The message is the only place from which the restore can learn that ann is the account,
        // so it has to come first.
        game.hear(Receiver::login, "VQLoginSuccess", "ann");
        auto& restore = world().scenes().active().add<HLVeskarLeanCloud>();
        restore.downloadData();
        game.wait(6);
        EXPECT_EQ(player().kingdomName, kingdom);
        EXPECT_EQ(player().VQAccount, ownerAfter);
        EXPECT_EQ(restore.canEnterGameFlag, enters);
        // Of all the outcomes, only a save from a newer game leaves the cover up and the player
        // shut out.
        EXPECT_EQ(panel<LoadingCover>().shown(), cloud == Cloud::NewerGame);
    }
}

TEST(PartnerUpload, EveryFailureClearsTheFlags) {
    for (const char* address : {CannedServer::down, ""}) {
        Storefront game("VESKAR");
        // Held by reference, so that it also sees calls recorded later. A copy would stay empty
        // and the last check would prove nothing.
        const auto& calls = game.recordHost();
        device().settings.addresses.backend = address;
        auto& switching = *findPanel<HLGooglePlayManager>();
        auto& back = HLAndroidBackController::Instance();

        // Raised by hand because uploadData is called directly here, without the host message that
        // raises isUploading in play.
        switching.isUploading = gameManager().isUploadingVQData = true;
        switching.uploadData();
        game.play("tap okayButton\n wait 1");
        EXPECT_FALSE(switching.isUploading || gameManager().isUploadingVQData || gameManager().isChangeVQAccount);

        // Raised for the same reason; a flag that was down from the start couldn't show that the
        // failure lowers it.
        back.isExiting = true;
        back.saveDataBeforeExit();
        game.play("tap okayButton\n wait 1");
        EXPECT_TRUE(game.showsKey("OP_FAIL"));
        EXPECT_FALSE(back.isExiting || gameManager().isUploadingVQData);
        // After a failed upload the host must not be told anything, neither to switch nor to exit.
        EXPECT_THAT(calls, testing::IsEmpty());
    }
}

TEST(PartnerUpload, EndsWhenNoAnswerComesWhileTheGameStandsStill) {
    // The more-games window stops the game's time, and the partner's button stays above it, so an upload can be
    // asked for while no game time passes. A backend that never answers must still let it end.
    CannedServer silent;
    silent.answer({.stalls = true});
    Storefront game("VESKAR");
    device().settings.addresses.backend = silent.address();
    device().backend = platform::makeHttpBackend(device(), {}, std::chrono::seconds(1));
    auto& switching = *findPanel<HLGooglePlayManager>();
    switching.isUploading = gameManager().isUploadingVQData = true;
    // Stopped before the upload starts, so a limit counted in game time would never run out.
    world().time().scale = 0;
    switching.uploadData();
    // Two seconds more than the 29 at which the test of the speeds below still finds the cover
    // standing.
    game.wait(31);
    EXPECT_TRUE(game.showsKey("OP_FAIL"));
    EXPECT_FALSE(panel<LoadingCover>().shown());
    EXPECT_FALSE(switching.isUploading || gameManager().isUploadingVQData);
}

// Follows isUploading through a switch: the first message raises it and a second one is then
// ignored, while closing the question or failing the upload lowers it, so that the next message
// asks again.
TEST(PartnerSwitch, ShutsOutAnotherSwitchOnlyWhileOneIsUnderWay) {
    Storefront game("VESKAR");
    // Passed through T like the game's own text, so that the search matches in whatever language
    // the test runs.
    const std::string question =
        T("点击“好的”后会自动上传当前账号的存档，上传成功后会自动回到游戏开始页，再进行账号切换。");
    const auto questions = [&] { return game.screen().find({question, true}).size(); };
    // The half second gives the question time to open before it is counted.
    const auto hearSwitch = [&] {
        game.hear(Receiver::login, "SwitchToOpenScene");
        game.wait(0.5);
    };
    const auto switching = [] { return findPanel<HLGooglePlayManager>()->isUploading; };

    // A scene that neither branch serves.
    hearSwitch();
    // The message is dropped in this scene. Raising the flag here would block later switches, as
    // no question is open whose end could lower it.
    EXPECT_FALSE(switching());
    EXPECT_FALSE(SLLoadingSceneController::isTransitingScene());

    game.play("include steps/settled-home.play\n scene HomeScene\n until not blackLayer");
    hearSwitch();
    hearSwitch();
    EXPECT_EQ(questions(), 1U) << "the second switch comes while the first one asks";
    EXPECT_TRUE(switching());

    // Closed without its OK.
    world().root().getAllInChildren<SLPopoutController>().front()->CancelTapped();
    game.wait(1);
    // If closing the question left the flag up, the next message would be taken for a second
    // switch and ignored.
    EXPECT_FALSE(switching());
    hearSwitch();
    EXPECT_EQ(questions(), 1U);

    // Cut off only now, with the question already open, so that its OK leads straight into a
    // failing upload.
    device().settings.addresses.backend = CannedServer::down;
    game.play("tap okayButton\n wait 1");
    EXPECT_TRUE(game.showsKey("OP_FAIL"));
    EXPECT_FALSE(panel<LoadingCover>().shown());
    EXPECT_FALSE(switching() || gameManager().isUploadingVQData);
    game.dismissAlerts();
    hearSwitch();
    EXPECT_EQ(questions(), 1U) << "a failed upload lets the next switch ask again";
}

// The scene that started the upload is gone when the answer comes, so the ending can't depend on
// an object of that scene.
TEST(PartnerSwitch, AnUploadThatOutlivesItsSceneStillEndsInTheSwitchOrInOpFail) {
    for (const bool succeeds : {false, true}) {
        SCOPED_TRACE(succeeds ? "saved" : "refused");
        Storefront game("VESKAR");
        auto slow = std::make_unique<SlowBackend>();
        // The device takes over ownership in the next line; the reference stays usable as long as
        // the device keeps this backend.
        SlowBackend& backend = *slow;
        device().backend = std::move(slow);
        game.play("include steps/settled-home.play\n scene HomeScene\n until not blackLayer");
        // Set by hand, as no login message comes before the switch in this test.
        gameManager().lastVQLoginAccount = "ann";

        game.hear(Receiver::login, "SwitchToOpenScene");
        // The waits add up to 20 + 11 = 31 seconds after the OK. That outlasts the cover, although
        // the look-up was answered in between and the save is still open.
        game.play("tap okayButton\n wait 20");
        ASSERT_TRUE(backend.found);
        // An empty answer, with no row for the account; the game then goes on to ask for the save.
        backend.found({});
        game.wait(11);
        ASSERT_TRUE(backend.saved);
        ASSERT_FALSE(panel<LoadingCover>().shown()) << "the cover gives up while the save is still on its way";
        // Free again, the player goes on to another scene, as the settings' return home does.
        SLLoadingSceneController::LoadScene("HomeScene");
        game.play("wait 3\n until not blackLayer");

        backend.saved(succeeds);
        game.wait(3);
        EXPECT_EQ(game.showsKey("OP_FAIL"), !succeeds);
        // A successful save pulls the player out of the new scene to Open. A refused one leaves
        // them where they are and only tells them.
        EXPECT_EQ(world().scenes().activeName(), succeeds ? "Open" : "HomeScene");
        // Stays raised after a success, since the switch of account goes on from the start scene;
        // a refusal has to take it back.
        EXPECT_EQ(gameManager().isChangeVQAccount, succeeds);
        EXPECT_FALSE(gameManager().isUploadingVQData);
        game.throwIfProblems();
    }
}

// Unlike the test above, the save is answered while one scene is giving way to another, and the
// battle runs at up to four times the speed. A success must still win over the scene being loaded.
TEST(PartnerSwitch, EndsInTheSwitchOrInOpFailAtEverySpeedEvenWhenTheAnswerComesDuringASceneChange) {
    enum class Answer { Saved, Refused, Never };
    const struct {
        int speed;
        Answer answer;
    } cases[] = {{4, Answer::Saved}, {4, Answer::Refused}, {4, Answer::Never},
                 {2, Answer::Saved}, {1, Answer::Saved},   {1, Answer::Refused}};
    for (const auto& [speed, answer] : cases) {
        SCOPED_TRACE(cat('x', speed, ", answer ", static_cast<int>(answer)));
        Storefront game("VESKAR");
        auto slow = std::make_unique<SlowBackend>();
        SlowBackend& backend = *slow;
        device().backend = std::move(slow);
        game.play("include steps/settled-home.play\n knight 0 3");
        gameManager().currentLevel = gameManager().startLevel = 1;
        game.play("scene GameScene\n wait 1");
        // Set only once the battle has loaded, so that the steps before run at normal speed.
        world().time().scale = static_cast<float>(speed);
        gameManager().lastVQLoginAccount = "ann";

        game.hear(Receiver::login, "SwitchToOpenScene");
        game.play("tap okayButton");
        // At speed 4 these 29 seconds are 116 of game time, so a cover that counted game time
        // would be gone long before.
        game.wait(29);
        EXPECT_TRUE(panel<LoadingCover>().shown()) << "the cover stays while the request may still be answered";
        if (answer == Answer::Never) {
            // Takes the wait to 31 seconds, past the cover's limit, with the look-up still
            // unanswered.
            game.wait(2);
        } else {
            ASSERT_TRUE(backend.found);
            // The look-up is answered at 29 seconds; two more take the cover past its limit while
            // the save is still open.
            backend.found({});
            game.wait(2);
            ASSERT_TRUE(backend.saved);
            ASSERT_FALSE(panel<LoadingCover>().shown());
            // Free again while the save is on its way, the player leaves the battle.
            SLLoadingSceneController::LoadScene("HomeScene");
            // Short enough to land inside the change of scene, which the next line makes sure of
            // before the answer is given.
            game.wait(0.5);
            ASSERT_TRUE(SLLoadingSceneController::isTransitingScene());
            backend.saved(answer == Answer::Saved);
        }
        game.wait(6);

        const bool switched = answer == Answer::Saved;
        // Without an answer nobody left the battle, so it stays. After a refusal the change to
        // HomeScene simply completes, and after a success Open takes its place.
        EXPECT_EQ(world().scenes().activeName(), switched                  ? "Open"
                                                 : answer == Answer::Never ? "GameScene"
                                                                           : "HomeScene");
        EXPECT_EQ(game.showsKey("OP_FAIL"), !switched);
        EXPECT_EQ(gameManager().isChangeVQAccount, switched);
        EXPECT_FALSE(gameManager().isUploadingVQData);
        game.throwIfProblems();
    }
}

// Goes through both ways into an upload, the back key and the partner's switch, and refuses the
// save each time.
TEST(PartnerUpload, TheIntroGoesHomeOnlyOnceAFailureHasBeenTold) {
    // The failure may come while the intro still plays, or once it has ended and waits for the upload.
    for (const bool exiting : {false, true}) {
        // One second falls within the intro, twelve after its end, when it is held back only by
        // the upload.
        for (const int answeredAfter : {1, 12}) {
            SCOPED_TRACE(cat(exiting ? "exit" : "switch", ", answered after ", answeredAfter, " s"));
            Storefront game("VESKAR");
            auto slow = std::make_unique<SlowBackend>();
            SlowBackend& backend = *slow;
            device().backend = std::move(slow);
            SDDataManager::SetDimension(1);
            game.play("scene new\n tap stage\n wait 1.5\n tap stage\n wait 1");
            if (exiting) {
                game.play("back\n tap confirmButton\n tap okayButton");
            } else {
                game.hear(Receiver::login, "SwitchToOpenScene");
                game.play("tap okayButton");
            }
            game.wait(answeredAfter);
            ASSERT_TRUE(backend.found);
            backend.found({});
            game.wait(0.5);
            ASSERT_TRUE(backend.saved);
            backend.saved(false);

            game.wait(12);
            // Twelve seconds after the refusal the intro must still be there, since going home
            // would take the failure's message away unread.
            EXPECT_EQ(world().scenes().activeName(), "new");
            EXPECT_TRUE(game.showsKey("OP_FAIL"));
            EXPECT_FALSE(gameManager().isUploadingVQData || HLAndroidBackController::Instance().isExiting);
            // Dismissing the message is what lets the intro go home.
            game.dismissAlerts();
            game.play("until HomeScene/topBar\n until not blackLayer");
            game.throwIfProblems();
        }
    }
}

TEST(PartnerSubmits, NeedAWholeRoleAndThePartnerChannel) {
    Storefront game("VESKAR");
    const auto& calls = game.recordHost();
    player().kingdomName = "Avalon";
    // The account is still missing, so this report must not reach the host.
    HLSubmitController::Instance().enterGameSubmit();
    player().VQAccount = "ann";
    player().dimension = 2;
    // Now account, dimension and kingdom are all set, and this is the one report that gets
    // through.
    game.hear(Receiver::shop, "ExitSummit");
    gameManager().channelType = SDConstants::ChannelType::OFFICIAL;
    // The role is still whole; only the channel is no longer the partner's, and that alone stops
    // the report.
    HLSubmitController::Instance().createRoleSubmit();
    EXPECT_THAT(calls, testing::ElementsAre("exitGameSubmit(2, ann, Avalon, 1767585600)"));
}

TEST(PartnerSubmits, ACrossingIsReportedOnlyOnceADimensionIsReachedAndAlwaysFreesTheBackKey) {
    Storefront game("VESKAR");
    const auto& calls = game.recordHost();
    player().kingdomName = "Avalon";
    player().VQAccount = "ann";
    // Dimension 0 reports nothing and 3 reports once, yet both must lower isExiting.
    for (const int dimension : {0, 3}) {
        player().dimension = dimension;
        HLAndroidBackController::Instance().isExiting = true;
        // The component does its work by itself once it is in the scene, so a short wait is
        // enough.
        world().scenes().active().addChild("crossing").add<HLCrossDimensionSubmitt>();
        game.wait(0.1);
        EXPECT_FALSE(HLAndroidBackController::Instance().isExiting);
    }
    // Only the start is compared, as the rest of the report isn't fixed by this test.
    EXPECT_THAT(calls, testing::ElementsAre(testing::StartsWith("crossDimensionSubmit(3, ann, Avalon, ")));
}

TEST(BackKey, LeavesAtOnceDuringTheLogoAndOnlyOnThePartnerEdition) {
    for (const std::string channel : {"DOVIVI", "VESKAR"}) {
        playtest::Driver game({.options = {.channel = channel}});
        game.play("wait 0.5\n back\n wait 0.5");
        EXPECT_EQ(game.hasQuit(), channel == "VESKAR");
    }
}

TEST(BackKey, ButtonsGoBackOneSceneAndAskFirstWhereARunWouldEnd) {
    playtest::Driver game({.options = {.language = "en"}});
    game.play("include steps/settled-home.play\n knight 0 3");
    gameManager().currentLevel = gameManager().startLevel = 1;
    game.play("scene GameScene\n wait 1");
    // Raised above 1 so that the check after leaving the battle can see it reset.
    gameManager().goldRate = 2;
    HLAndroidBackController& back = HLAndroidBackController::Instance();
    back.changeScene();
    // Cancelling keeps both the battle and the run.
    game.play("tap cancelButton\n wait 1");
    EXPECT_EQ(world().scenes().activeName(), "GameScene");
    back.changeScene();
    game.play("tap confirmButton\n until HomeScene/topBar\n until not blackLayer");
    EXPECT_EQ(gameManager().goldRate, 1);

    // changeScene has to use up this entry: the stack is empty afterwards and the game moves on to
    // Open.
    back.addToStack(world().scenes().active());
    back.changeScene();
    EXPECT_THAT(back.popStacks, testing::IsEmpty());
    game.play("until Open/HLStartScene\n until not blackLayer");
    // From the start scene there is nowhere further back, so the same call asks and then quits.
    back.changeScene();
    game.play("tap confirmButton\n quits");
}

}  // namespace
}  // namespace game
