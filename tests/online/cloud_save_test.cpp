/*
 * Plays the account page of a simulated game through scripted taps and checks the outcome in the
 * player data, on the screen and in the backend's objects. Cases about saves, limits and invites
 * use a SharedBackend, which two games can join, so what one uploads the other can fetch. Cases
 * about failures point the backend address at a CannedServer with fixed answers and require the
 * flow to fail without touching the local kingdom. Requests are answered while game time passes,
 * so a script or test waits before it checks a result. Alerts are dismissed between rounds, so
 * that a message found belongs to the round being checked.
 */
#include <gmock/gmock.h>

#include <chrono>

#include "data/rules/store/record_store.h"
#include "data/rules/store/save_files.h"
#include "data/rules/store/save_format.h"
#include "frame/views/settings/setting_panel.h"
#include "frame/views/widgets/count_down.h"
#include "online/rules/account.h"
#include "online/rules/backend_requests.h"
#include "online/views/account/account_page.h"
#include "online/views/account/invite_panel.h"
#include "online/views/account/save_manager.h"
#include "online/views/loading_cover.h"
#include "platform/http_backend.h"
#include "support/canned_server.h"
#include "support/shared_backend.h"

namespace game {
namespace {

const std::string ann = "13800000001";
const std::string bob = "13900000002";
// The closing wait gives the request time to be answered, so callers can check the result straight
// after playing the script.
constexpr const char* upload = "tap uploadBtn\n tap confirmButton\n wait 1";
constexpr const char* download = "tap downloadBtn\n tap confirmButton\n wait 1";

void openAccount(Storefront& game) {
    game.world();
    panel<HLSettingPanel>().show();
    panel<HLSettingPanel>().initSettingPanel();
    game.play("tap accountTab");
}

// Goes through the whole phone login. Tapping the notice puts the code that was sent into the code
// field, and the last step proves the login went through, because the form stays open when a code
// is refused.
void logIn(Storefront& game, const std::string& phone) {
    openAccount(game);
    game.play("tap loginBtn\n tap phoneInput\n type " + phone + R"(
        tap getCodeBtn
        tap TestSms/notice
        tap PhoneLoginPanel/confirmBtn
        expect not PhoneLoginPanel/confirmBtn)");
}

// Starts each case with the kingdom "Local" and ann as the remembered number, which the account
// page takes as logged in, so no phone login is needed. The number has to be set before
// openAccount, which brings up the page that reads it.
struct CloudSaveTest : testing::Test {
    CloudSaveTest() {
        player().kingdomName = "Local";
        player().lastLoginPhoneNumber = ann;
        openAccount(game);
    }

    /// Puts a save of another kingdom in the cloud.
    void storeCloudKingdom(platform::BackendObject::Fields more = {}) {
        // GetSavedData writes out the current player, so the name is changed just for that call
        // and then put back. Afterwards a test can tell by the name alone whether a download took
        // effect: "Cloud" if it did, "Local" if not.
        player().kingdomName = "Cloud";
        more.emplace("QVRData", QVRDataManager::GetSavedData());
        player().kingdomName = "Local";
        backend.write(ann, more);
    }

    // Must stay declared before the game, because members are built in order and the game's
    // initializer calls backend.joined().
    SharedBackend backend;
    Storefront game{"DOVIVI", backend.joined()};
};

// The second game logs in with the same number, which is the only link between its player and the
// first game's upload. The long wait before the alert is closed gives the old game time to save
// over the download. The values are read after a restart, so they come from what was stored and
// not from memory. Play time keeps growing, hence the check for more than 9000 instead of an exact
// value.
TEST(CloudSave, KingdomMovesBetweenTwoGamesByTaps) {
    SharedBackend backend;
    Storefront first("DOVIVI", backend.joined());
    player().kingdomName = "Avalon";
    player().onlineTime = 9000;
    settings().mainMissionProgress = 7;
    logIn(first, ann);
    first.play(std::string(upload) + "\n expect \"safe in the cloud\"");

    Storefront second("DOVIVI", backend.joined());
    logIn(second, ann);
    // The old game's play time and autosave run on behind the alert.
    second.play(std::string(download) + R"(
        wait 65
        tap okayButton
        quits
        restart
        get playerData kingdomName == Avalon
        get playerData onlineTime > 9000
        get settings mainMissionProgress == 7)");
    // The upload made this object without a count, and the first download sets it to 1.
    EXPECT_EQ(backend.find(ann)->getInt("downloadTimes"), 1);
}

// The limit is kept in the cloud object, as a count together with the day it belongs to. Two
// downloads are already noted for the game's current day, so the next one is refused. Trying twice
// shows that a refusal does not lift the limit.
TEST_F(CloudSaveTest, ThirdDownloadOfADayIsRefusedUntilTomorrow) {
    storeCloudKingdom({{"downloadTimes", 2}, {"lastDownloadTime", "2026-01-05"}});
    for (int attempt = 0; attempt < 2; ++attempt)
        game.play("tap downloadBtn\n expect \"twice a day\"\n tap okayButton");

    // 86400 seconds are one day, so the date goes from 2026-01-05 to 2026-01-06. The stored day no
    // longer matches and the count starts again at 1 instead of going on to 3.
    game.advanceClock(86400);
    game.play(download);
    EXPECT_EQ(player().kingdomName, "Cloud");
    EXPECT_EQ(backend.find(ann)->getInt("downloadTimes"), 1);
    EXPECT_EQ(backend.find(ann)->getText("lastDownloadTime"), "2026-01-06");
}

// A save from a newer game must not be loaded into an older one, so the player is sent to the
// store page and the download ends as failed. It is not counted against the day's limit either.
TEST_F(CloudSaveTest, NewerSaveLeadsToTheStorePageButAMalformedVersionIsNotNewer) {
    device().settings.links.storePage = "https://store.example/quillmarch";
    storeCloudKingdom({{"version", "1.0.1"}});
    game.play(std::string(download) + "\n expect \"version 1.0.1\"\n tap okayButton\n wait 1");
    // The cast is to a reference, so it throws std::bad_cast if the game runs with another kind of
    // shell.
    EXPECT_THAT(dynamic_cast<platform::RecordingShell&>(*device().shell).openedUrls, testing::SizeIs(1));
    EXPECT_TRUE(game.showsKey("OP_FAIL"));
    EXPECT_EQ(player().kingdomName, "Local");
    EXPECT_FALSE(backend.find(ann)->has("downloadTimes"));

    game.dismissAlerts();
    // The write changes the version alone and leaves the stored QVRData in place, so the download
    // that follows still finds a kingdom. A comparison that stopped at the leading 9 would take
    // "9.beta" for newer and refuse it.
    backend.write(ann, {{"version", "9.beta"}});
    game.play(download);
    EXPECT_EQ(player().kingdomName, "Cloud");
}

// The save has to be decoded before anything else from the object is applied. Here tut_ending is a
// good value next to a bad QVRData, and it must stay 0 locally, so a failed download never leaves
// half of its fields behind.
TEST_F(CloudSaveTest, SaveThatDoesNotDecodeChangesNothing) {
    backend.write(ann, {{"QVRData", "00-01-FF"}, {"tut_ending", 1}});
    game.play(download);
    EXPECT_TRUE(game.showsKey("OP_FAIL"));
    EXPECT_EQ(player().kingdomName, "Local");
    EXPECT_EQ(settings().tut_ending, 0);
    EXPECT_FALSE(backend.find(ann)->has("downloadTimes"));
}

// The invites and the save share one object per player. An object without QVRData counts as no
// save, and an upload adds its fields to the object without dropping the invite code that friends
// may already have.
TEST_F(CloudSaveTest, ObjectOfTheInvitesIsNoSaveButAnUploadFillsIt) {
    backend.write(ann, {{"inviteCode", "abcdefghjkmn"}});
    game.play("tap downloadBtn\n expect \"No cloud save\"\n tap cancelButton");
    game.play(upload);
    EXPECT_EQ(backend.find(ann)->getText("inviteCode"), "abcdefghjkmn");
    EXPECT_TRUE(backend.find(ann)->has("QVRData"));
}

TEST_F(CloudSaveTest, SaveThatCannotBeWrittenIsNotUploaded) {
    storeCloudKingdom();
    const std::string stored = backend.find(ann)->getText("QVRData");
    QVRDataManager::Init("no such master data");
    // The case rests on this: without usable master data the save comes out as an empty string.
    // Uploading that would wipe the good save in the cloud, so the upload has to stop and leave
    // the stored text as it was.
    ASSERT_EQ(QVRDataManager::GetSavedData(), "");
    game.play(upload);
    EXPECT_TRUE(game.showsKey("OP_FAIL"));
    EXPECT_EQ(backend.find(ann)->getText("QVRData"), stored);
}

// Four backends fail in different ways: no server at all, a result that lacks its fields, an id
// that fits no integer, and a redirect. Upload, download and invites must each end in OP_FAIL with
// the loading cover gone, since a cover left up would block the page.
TEST_F(CloudSaveTest, BrokenBackendEndsEveryFlowInAMessage) {
    CannedServer rubbish;
    rubbish.answer({.body = R"({"results":[{"id":"x"}]})"});
    CannedServer fractional;
    fractional.answer({.body = R"({"results":[{"id":1e300,"updatedAt":0,"fields":{"QVRData":""}}]})"});
    // A redirect would carry the key to another host, though that one answers every call well.
    CannedServer elsewhere;
    elsewhere.answer({.body = R"({"results":[],"id":12,"updatedAt":1767600000})"});
    CannedServer moved;
    // A 307 asks the client to repeat the same method and body at the new address, so following it
    // would send the whole request on.
    moved.answer({.status = 307, .headers = {{"Location", elsewhere.address() + "/moved"}}});
    for (const std::string& address :
         {std::string(CannedServer::down), rubbish.address(), fractional.address(), moved.address()}) {
        device().settings.addresses.backend = address;
        for (const char* flow : {upload, "tap downloadBtn\n wait 1", "tap inviteBtn\n wait 1"}) {
            game.play(flow);
            EXPECT_TRUE(game.showsKey("OP_FAIL")) << flow;
            EXPECT_FALSE(panel<LoadingCover>().shown());
            game.dismissAlerts();
        }
    }
    EXPECT_EQ(player().kingdomName, "Local");
    EXPECT_THAT(elsewhere.requests(), testing::IsEmpty());
}

/// A backend that answers every call as docs/services.md says, but for the one call that a case makes answer badly.
struct BadAnswerTest : CloudSaveTest {
    // The base fixture has already opened the page as ann. The number is cleared and the page told
    // to look again, so these cases start logged out and any login goes through the canned server.
    BadAnswerTest() {
        player().lastLoginPhoneNumber = "";
        saveManager().checkUserLogInState();
        device().settings.addresses.backend = server.address();
        answerWell();
    }

    // A new answer for a path replaces the one before it, so calling this again also undoes what a
    // case has made bad.
    void answerWell() {
        server.answer({.body = R"({"results":[]})"}, "/backend/query");
        server.answer({.body = R"({"id":12,"updatedAt":1767600000})"}, "/backend/save");
        server.answer({.body = R"({"testMessage":"123456"})"}, "/backend/sms/request");
        server.answer({.body = R"({"valid":true})"}, "/backend/sms/verify");
        server.answer({.body = "{}"}, "/backend/users");
    }

    /// How many requests went to `path`.
    std::size_t sentTo(const std::string& path) const {
        // Counts everything since the server started, so a caller that wants the requests of one
        // step must take the number beforehand and compare.
        return std::ranges::count(server.requests(), path, &CannedServer::Request::path);
    }

    CannedServer server;
};

// The server replies with success in both rounds, but one id is text and the other a number far
// beyond any integer. An upload may be reported as saved only once its answer has been read in
// full.
TEST_F(BadAnswerTest, AnUploadAnsweredWithAnIdThatIsNoWholeNumberIsNotSaved) {
    logIn(game, ann);
    for (const char* answer : {R"({"id":"twelve","updatedAt":1767600000})", R"({"id":1e300,"updatedAt":1767600000})"}) {
        server.answer({.body = answer}, "/backend/save");
        game.play(upload);
        EXPECT_FALSE(game.showsText("safe in the cloud")) << answer;
        EXPECT_TRUE(game.showsKey("OP_FAIL")) << answer;
        game.dismissAlerts();
        // Past the cooldown that a success would start.
        game.advanceClock(301);
        saveManager().checkUserLogInState();
    }
}

TEST_F(BadAnswerTest, EveryCallAnsweredOutsideItsTypesAndRangesEndsInItsFailure) {
    // Each is right but for one thing.
    const char* const notObjects[] = {"[]", "null", "12", R"("saved")", "<html>", R"({"id":12,)"};
    // A good answer with a field of its own nested more than eight deep: just so, and, for a save, in 40 MB, which the
    // client takes in whole.
    const auto tooDeep = [](std::string good, std::size_t arrays) {
        // Takes off the closing brace so that one more field can be added. With 8 arrays the
        // object itself is the first level and the innermost array the ninth, just past the eight
        // allowed. With 20'000'000 arrays the brackets alone make 40 MB, which a parser that
        // recurses without a limit would not survive.
        good.pop_back();
        return cat(good, R"(,"more":)", std::string(arrays, '['), std::string(arrays, ']'), "}");
    };
    const std::string saved = R"({"id":12,"updatedAt":1767600000})", found = R"({"results":[]})";
    // The numbers sit on the edges of their ranges. 9223372036854775808 is one more than a signed
    // 64-bit integer holds, 18446744073709551615 is the largest unsigned one, and 253402300800 is
    // the first second of the year 10000. 12.0, 1e3 and 1.7676e9 have whole values but are written
    // as fractions or with an exponent, and that is refused too.
    const struct {
        const char* path;
        std::vector<std::string> answers;
    } calls[] = {
        {"/backend/save",
         {tooDeep(saved, 8), tooDeep(saved, 20'000'000), R"({"id":"12","updatedAt":1767600000})",
          R"({"id":12.0,"updatedAt":1767600000})", R"({"id":-1,"updatedAt":1767600000})",
          R"({"id":9223372036854775808,"updatedAt":1767600000})", R"({"id":true,"updatedAt":1767600000})",
          R"({"id":12,"updatedAt":1.7676e9})", R"({"id":12,"updatedAt":-1})", R"({"id":12,"updatedAt":253402300800})",
          R"({"id":12,"updatedAt":"now"})", R"({"id":12})", R"({"updatedAt":1767600000})"}},
        {"/backend/query",
         {tooDeep(found, 8), R"({"results":{}})", R"({"results":null})", R"({})", R"({"results":[7]})",
          R"({"results":[{"id":1.5,"updatedAt":0,"fields":{}}]})",
          R"({"results":[{"id":18446744073709551615,"updatedAt":0,"fields":{}}]})",
          R"({"results":[{"id":1,"updatedAt":1e3,"fields":{}}]})", R"({"results":[{"id":1,"updatedAt":0}]})",
          R"({"results":[{"id":1,"updatedAt":0,"fields":[]}]})",
          R"({"results":[{"id":1,"updatedAt":0,"fields":{"QVRData":"00","gem":1.5}}]})",
          R"({"results":[{"id":1,"updatedAt":0,"fields":{"QVRData":"00","gem":9223372036854775808}}]})",
          R"({"results":[{"id":1,"updatedAt":0,"fields":{"QVRData":"00","tut_ending":true}}]})",
          R"({"results":[{"id":1,"updatedAt":0,"fields":{"QVRData":null}}]})",
          R"({"results":[{"id":1,"fields":{}, "updatedAt":0},{"id":"2","updatedAt":0,"fields":{}}]})"}},
    };
    // The login comes while every path still answers well, so the failures below belong to the
    // upload, download or invites.
    logIn(game, ann);
    for (const auto& [path, answers] : calls) {
        std::vector<std::string> all = answers;
        all.insert(all.end(), std::begin(notObjects), std::end(notObjects));
        for (const std::string& answer : all) {
            // The label is cut to 80 characters because one of the answers is 40 MB long.
            SCOPED_TRACE(cat(path, " ", answer.substr(0, 80)));
            server.answer({.body = answer}, path);
            const std::size_t saves = sentTo("/backend/save");
            // An upload queries before it saves, and a download queries first.
            game.play(upload);
            EXPECT_TRUE(game.showsKey("OP_FAIL"));
            EXPECT_FALSE(game.showsText("safe in the cloud"));
            // With a bad save answer the query succeeds and exactly one save is sent. With a bad
            // query answer the upload must stop there, because it does not know which object it
            // would write to.
            EXPECT_EQ(sentTo("/backend/save"), saves + (path == std::string("/backend/save") ? 1 : 0));
            game.dismissAlerts();
            game.advanceClock(301);
            saveManager().checkUserLogInState();
            // Downloads and invites are tried only for bad query answers, as a bad save answer
            // says nothing about a flow that starts with a query.
            if (path == std::string("/backend/query")) {
                game.play("tap downloadBtn\n wait 1");
                EXPECT_TRUE(game.showsKey("OP_FAIL"));
                game.dismissAlerts();
                game.play("tap inviteBtn\n wait 1");
                EXPECT_TRUE(game.showsKey("OP_FAIL"));
                game.dismissAlerts();
            }
            EXPECT_FALSE(panel<LoadingCover>().shown());
        }
        // Puts the good answers back before the next path is tried, so that just one call is bad
        // at a time.
        answerWell();
    }
    // Some of the answers carried a gem value beside the save, so both checks together show that
    // no part of a refused answer reached the player.
    EXPECT_EQ(player().kingdomName, "Local");
    EXPECT_EQ(player().gem, 0);
}

// Only a JSON true in a sound object counts as accepted. The text "true", the number 1 and a bare
// true outside an object all leave the player logged out.
TEST_F(BadAnswerTest, APhoneLoginAnsweredOutsideItsTypesLogsNoOneIn) {
    openAccount(game);
    game.play("tap loginBtn\n tap phoneInput\n type " + ann + "\n tap getCodeBtn\n tap TestSms/notice");
    PhoneLoginPanel& form = panel<PhoneLoginPanel>();
    for (const char* verdict : {R"({"valid":"true"})", R"({"valid":1})", R"({"valid":null})", "{}", "[true]", "true",
                                R"({"valid":true)", R"({"valid":true,"more":[[[[[[[[]]]]]]]]})"}) {
        server.answer({.body = verdict}, "/backend/sms/verify");
        // Hides the message of the round before, which would otherwise satisfy the expectation
        // even if this round showed nothing.
        form.codeHint->setActive(false);
        game.play("tap PhoneLoginPanel/confirmBtn\n wait 1\n expect \"That code was not accepted.\"");
        EXPECT_FALSE(saveManager().isPlayerLogin()) << verdict;
    }

    // A server that sends the code by text message leaves it out of its answer; one that hands it back sends a text.
    for (const char* sent : {R"({"testMessage":123456})", R"({"testMessage":["123456"]})", "[]",
                             R"({"testMessage":"123456","more":{"a":{"b":{"c":{"d":{"e":{"f":{"g":{}}}}}}}}})"}) {
        server.answer({.body = sent}, "/backend/sms/request");
        // The tap at the start and these four calls use up the five codes allowed in a day. A
        // further answer in this list would meet that limit before any request is sent, and its
        // check would then prove nothing.
        saveManager().getCodeBtnTapped();
        game.play("wait 1\n expect not TestSms/notice");
    }

    for (const char* signedUp : {"[]", "null", R"("ok")"}) {
        server.answer({.body = signedUp}, "/backend/users");
        // The request is kept in a variable so that its outcome can be read once the wait has let
        // the answer arrive.
        const CloudRequest signUp = CloudRequest::signUp(ann);
        game.wait(1);
        EXPECT_FALSE(signUp.succeeded()) << signedUp;
    }
}

// The cover lifts by itself after about 30 seconds of game time: it is still there after 29 and
// gone after 31. Giving up this way shows no OP_FAIL, and the further wait of 10 makes sure that
// none turns up late.
TEST_F(CloudSaveTest, CoverLiftsAndNothingElseHappensWhenNoAnswerEverComes) {
    // A real server that takes every request and says nothing until the test ends, and a client that stops listening
    // after a second of real time. The game's own wait lasts as long as the cover.
    CannedServer silent;
    silent.answer({.stalls = true});
    device().settings.addresses.backend = silent.address();
    device().backend = platform::makeHttpBackend(device(), {}, std::chrono::seconds(1));
    const struct {
        std::string flow, cover;
    } cases[] = {
        {"tap uploadBtn\n tap confirmButton", "Uploading..."},
        {"tap downloadBtn", "Downloading..."},
        {"tap inviteBtn", "Loading..."},
        // Started again, it waits again.
        {"tap downloadBtn", "Downloading..."},
    };
    for (const auto& [flow, cover] : cases) {
        game.play(flow + "\n wait 29\n expect \"" + cover + "\"\n wait 2\n expect not \"" + cover + "\"");
        EXPECT_FALSE(game.showsKey("OP_FAIL")) << flow;
        game.wait(10);
        EXPECT_FALSE(game.showsKey("OP_FAIL")) << flow;
    }
    EXPECT_EQ(player().kingdomName, "Local");

    // A step that has to go on learns at the end of the same wait that its request failed.
    player().lastLoginPhoneNumber = "";
    saveManager().checkUserLogInState();
    // The code is typed in without asking for one, so the login sends just the request that checks
    // it. Unlike the flows above, it has to tell the player something, and does so when the wait
    // runs out.
    game.play(R"(tap loginBtn
        tap phoneInput
        type 13800000009
        tap codeInput
        type 123456
        tap PhoneLoginPanel/confirmBtn
        wait 29
        expect not "That code was not accepted."
        wait 2
        expect "That code was not accepted.")");
    // One request for each of the four flows and one for the login. The upload gets no further
    // than its query, so it does not add a second.
    EXPECT_EQ(silent.requests().size(), 5);
}

// The developer upload writes fixed sample values under a name of its own, so ann's object is not
// involved.
TEST_F(CloudSaveTest, DeveloperUploadAndSignUpReachTheBackend) {
    saveManager().testUpload();
    game.play("expect \"safe in the cloud\"\n tap okayButton");
    const auto sample = backend.find(HLSaveManager::TEST_USER_UPLAD_NAME);
    ASSERT_TRUE(sample);
    EXPECT_EQ(sample->getInt("coin"), 20);
    EXPECT_EQ(sample->getInt("gem"), 123456);

    device().settings.keys.signUpPassword = "from the settings";
    saveManager().registerUser();
    game.wait(1);
    // A second sign-up under the same name is refused.
    const CloudRequest again = CloudRequest::signUp(ann);
    game.wait(1);
    EXPECT_FALSE(again.succeeded());
}

// The local checks only catch obvious slips. Thirteen digits or a comma in second place still pass
// as a phone number, while ten digits do not. For a code, "ab123456" passes with its run of six
// digits, but "12 345 678" fails although it has eight digits in all.
TEST(PhoneLogin, EntriesAreLooselyCheckedAndTheBackendDecides) {
    const struct {
        const char* text;
        bool phone;
        bool code;
    } cases[] = {
        {"13800000000", true, true},  {"1380000000012", true, true}, {"1,123456789", true, true},
        {"12800000000", false, true}, {"1380000000", false, true},   {"13800 00000", false, false},
        {"ab123456", false, true},    {"12345", false, false},       {"12 345 678", false, false},
    };
    for (const auto& [text, phone, code] : cases) {
        EXPECT_EQ(looksLikePhoneNumber(text), phone) << text;
        EXPECT_EQ(looksLikeSmsCode(text), code) << text;
    }
}

TEST(PhoneLogin, StoresTheNumberThatWasVerifiedAndLimitsCodes) {
    Storefront game;
    openAccount(game);
    // The number has eleven digits but still fails looksLikePhoneNumber, and an entry refused on
    // the spot must not use up one of the day's codes.
    game.play("tap loginBtn\n tap phoneInput\n type 12800000000\n tap getCodeBtn\n expect \"Enter 11 digits\"");
    EXPECT_EQ(player().getCodeTimes, 0);

    PhoneLoginPanel& form = panel<PhoneLoginPanel>();
    form.phoneInput->setText(ann);
    game.play("tap getCodeBtn\n wait 1\n tap TestSms/notice");
    const std::string code = form.codeInput->text();
    // The code has to match as a whole. An entry that merely contains it does not log the player
    // in.
    form.codeInput->setText("ab" + code);
    game.play("tap PhoneLoginPanel/confirmBtn\n expect \"not accepted\"");
    EXPECT_FALSE(saveManager().isPlayerLogin());

    form.codeInput->setText(code);
    saveManager().loginByPhone();
    // The field is changed while the login is still waiting for its answer. The number stored must
    // be the one that was sent for checking, or a player could verify one number and be logged in
    // under another.
    form.phoneInput->setText(bob);
    game.wait(1);
    EXPECT_EQ(player().lastLoginPhoneNumber, ann);

    // One code was already requested above, so four of these five calls bring the count to 5 and
    // the last is refused without being counted. A day later the count starts again at 1.
    for (int request = 0; request < 5; ++request) saveManager().getCodeBtnTapped();
    EXPECT_EQ(player().getCodeTimes, 5);
    game.play("expect \"too many codes\"\n clock 86400");
    saveManager().getCodeBtnTapped();
    EXPECT_EQ(player().getCodeTimes, 1);
}

// The invited player confirms three times. At level 149 nothing is paid, at 150 the code brings
// 100 gems, and the third try is refused with the gems unchanged.
TEST(Invites, FriendsCodeCreditsBothPlayersOnce) {
    SharedBackend backend;
    Storefront inviter("DOVIVI", backend.joined());
    player().lastLoginPhoneNumber = ann;
    openAccount(inviter);
    // An object that an upload has made has no counters yet.
    inviter.play(std::string(upload) + "\n tap okayButton\n tap inviteBtn\n tap HLInvitePanel/closeBtn");
    const std::string code = backend.find(ann)->getText("inviteCode");

    Storefront invited("DOVIVI", backend.joined());
    player().lastLoginPhoneNumber = bob;
    player().newBestLevel = 149;
    openAccount(invited);
    invited.play("tap inviteBtn\n tap inputTab\n tap codeInput\n type " + code + R"(
        tap confirmBtn
        get playerData gem == 0
        set playerData newBestLevel 150
        tap confirmBtn
        tap okayButton
        tap confirmBtn
        expect "already entered"
        get playerData gem == 100)");
    // Both games have the same seed and the same clock.
    EXPECT_NE(backend.find(bob)->getText("inviteCode"), code);
    // Three confirmations moved the inviter's counter just once, from missing to 1.
    EXPECT_EQ(backend.find(ann)->getInt("inviteCodeNum"), 1);

    // Raises the count so that the refusal of tier1 is about the order of the claims: tier0 has to
    // be claimed first. The one claim that succeeds is recorded in the cloud object.
    backend.write(ann, {{"inviteCodeNum", 3}});
    inviter.play(R"(
        tap inviteBtn
        tap tier1/claimBtn
        expect "before this one"
        tap okayButton
        tap tier0/claimBtn
        tap okayButton
        get playerData gem == 100)");
    EXPECT_EQ(backend.find(ann)->getInt("inviteCodeGetNum"), 1);
}

// Coming back to the account tab refreshes the page, which must not make the button usable again.
// The wait lets the backend's answer arrive before the tabs are changed.
TEST(Invites, StayClosedAtEveryTabTapOnceTheBackendHasClosedThem) {
    Storefront game("DOVIVI", [](platform::Settings& launch) { launch.standIns.invitesOpen = false; });
    player().lastLoginPhoneNumber = ann;
    openAccount(game);
    game.play("wait 1\n tap basicTab\n tap accountTab");
    EXPECT_FALSE(saveManager().accountPage->inviteCD->cdBtn->interactable());
}

// The IOS storefront uploads without any phone login. The time label must stay hidden until there
// is an upload to show.
TEST(GameCenterSave, ShowsTheLastUploadOnlyOnceThereIsOne) {
    Storefront game("IOS");
    openAccount(game);
    game.play(cat("expect not uploadTime\n", upload, "\n tap okayButton\n expect \"2026-01-05 12:00\""));
}

TEST(GameCenterSave, DownloadLastsAndIgnoresTheVersion) {
    SharedBackend backend;
    Storefront game("IOS", backend.joined());
    player().kingdomName = "Cloud";
    openAccount(game);
    game.play(std::string(upload) + "\n tap okayButton");
    backend.write(device().settings.standIns.playerId, {{"version", "9.0.0"}});

    player().kingdomName = "Local";
    // Writes "Local" to the device first, so a download that changed only the memory would be
    // undone by the restart and fail the last check.
    QVRDataManager::Save();
    game.play(download);
    // The next start prefers the mirror in the preferences.
    const std::string mirror = HexStringToBytes(device().preferences.getString(QVRDataManager::preferenceKey));
    EXPECT_THAT(mirror, testing::Not(testing::HasSubstr("Local")));
    game.play("tap okayButton\n quits\n restart\n get playerData kingdomName == Cloud");
}

}  // namespace
}  // namespace game
