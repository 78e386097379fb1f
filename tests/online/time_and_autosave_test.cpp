/*
 * Checks the game's dealings with real time: confirming the device's clock against a page on the
 * network, autosaving, counting play time, and reading data files. HLTimeManager asks for the
 * page, and its flag changes only when the answer is delivered on a later step. The tests
 * therefore set the clock and the server's answer first, then start the check, then deliver.
 */
#include <gmock/gmock.h>

#include "data/rules/player_time.h"
#include "data/rules/store/save_files.h"
#include "engine/core/assets.h"
#include "frame/rules/localization.h"
#include "frame/views/popouts/popout_controller.h"
#include "online/rules/autosave.h"
#include "online/rules/time_manager.h"
#include "support/canned_server.h"
#include "support/game_test.h"
#include "ui/theme.h"

namespace game {
namespace {

struct OnlineTimeTest : GameTest {
    // The alerts need the interface's texts, so these are installed first. The server is a member
    // and so already exists when the body runs, which makes its address usable here.
    OnlineTimeTest() {
        ui::install([](std::string_view key) { return T(key); });
        HLTimeManager::Instance().timeURL = server.address();
    }

    CannedServer server;
};

// With the clock at 12:00:00, a page 59 seconds off confirms it, and one exactly 60 seconds off
// raises the alert. A page that can't be read does neither.
TEST_F(OnlineTimeTest, ClockIsConfirmedOnlyWithinAMinuteOfAReadablePage) {
    const struct {
        const char* page;
        bool confirmed;
        bool alert;
        int status = 200;
    } cases[] = {
        {R"({"time":"2019-06-03 12:00:59"})", true, false},
        {R"({"time":"2019-06-03 11:59:01"})", true, false},
        {R"({"time":"2019-06-03 12:01:00"})", false, true},
        {R"({"time":"2019-06-03 11:59:00"})", false, true},
        {R"({"time":"2019-06-03 12:00:00","zone":8})", true, false},
        // Fields of a page's own may nest eight deep, but no deeper.
        {R"({"time":"2019-06-03 12:00:00","more":[[[[[[[]]]]]]]})", true, false},
        {R"({"time":"2019-06-03 12:00:00","more":[[[[[[[[]]]]]]]]})", false, false},
        // The page is read by its first field, whatever that is named.
        {R"({"now":"2019-06-03 12:00:00"})", true, false},
        {R"({"now":20190603120000,"time":"2019-06-03 12:00:00"})", false, false},
        {R"({"code":"0","time":"2019-06-03 12:00:00"})", false, false},
        {"2019-06-03 12:00:00", false, false},
        {"", false, false},
        // Its first value is a time, but it is no page of the time.
        {R"({"time":"2019-06-03 12:00:00")", false, false},
        {R"({"time":"2019-06-03 12:00:00"} and more)", false, false},
        {R"(["time","2019-06-03 12:00:00"])", false, false},
        {R"({"time":"2019-06-03 12:00:00"})", false, false, 500},
    };
    HLTimeManager& time = HLTimeManager::Instance();
    for (const auto& [page, confirmed, alert, status] : cases) {
        // Set again for each case, so that time passed in an earlier one can't shift the limits.
        setClock({2019, 6, 3, 12});
        server.answer({.body = page, .status = status});
        time.flag = false;
        // Only starts the request: the flag must still be down until deliver hands over the
        // answer.
        time.checkRealNetTime(true);
        EXPECT_FALSE(time.flag);
        device().answers.deliver();
        EXPECT_EQ(time.flag, confirmed) << page;
        auto* shown = world().find<SLPopoutController>();
        EXPECT_EQ(shown != nullptr, alert) << page;
        // Closed here, or the next case would find this alert and take it for its own.
        if (shown) shown->node().destroy();
        step();
    }
}

TEST_F(OnlineTimeTest, ThePageIsFollowedWhereverItHasMoved) {
    CannedServer elsewhere;
    elsewhere.answer({.body = R"({"time":"2019-06-03 12:00:00"})"});
    setClock({2019, 6, 3, 12});
    HLTimeManager& time = HLTimeManager::Instance();
    for (const int status : {301, 302, 307}) {
        // This answer only names the new place, so a confirmation has to come from the other
        // server.
        server.answer({.status = status, .headers = {{"Location", elsewhere.address() + "/time"}}});
        time.flag = false;
        time.checkRealNetTime(true);
        device().answers.deliver();
        EXPECT_TRUE(time.flag) << status;
    }
}

TEST_F(OnlineTimeTest, RegainingFocusDropsTheConfirmationUntilThePageAnswers) {
    // Nothing here calls the time manager's check; this component starts it when the focus
    // returns.
    world().scenes().active().add<HLSaveDataPerMin>();
    HLTimeManager::Instance().flag = true;
    server.answer({.body = R"({"time":"2019-06-03 12:00:00"})"});
    world().setFocused(false);
    world().setFocused(true);
    EXPECT_FALSE(HLTimeManager::Instance().flag);
    step();
    EXPECT_TRUE(HLTimeManager::Instance().flag);
}

TEST_F(OnlineTimeTest, AutosaveAndPlayTimeGoByRealTime) {
    const auto& autosave = world().scenes().active().add<HLSaveDataPerMin>();
    world().scenes().active().add<CalculateOnlineTime>();
    // Play time must come to about 60 after 60.5 real seconds; counted in game time it would be
    // 242.
    world().time().scale = 4;
    player().kingdomName = "Saved";
    runFor(60.5);
    EXPECT_NEAR(SDDataManager::GetPlayerOnlineTime(), 60, 1);
    EXPECT_GT(autosave.t, 59);

    // Removed so that finding it again proves a new save.
    device().files.remove(QVRDataManager::backupFileName);
    world().step(400);
    // One frame of 400 seconds must leave the counter at 60 and not beyond.
    EXPECT_EQ(autosave.t, 60);
    device().files.settle();  // a save in the middle of a frame is written in the background
    EXPECT_TRUE(device().files.exists(QVRDataManager::backupFileName));

    player().kingdomName = "Lost";
    // Too short for another autosave, so the restart brings back the name from the last one.
    runFor(30);
    restartWithoutSaving();
    EXPECT_EQ(player().kingdomName, "Saved");
}

TEST_F(OnlineTimeTest, DataFileIsReadLineByLineAndAMissingOneIsNamed) {
    device().files.write("notes.txt", "first\r\nsecond");
    // The name gets its .txt ending, the carriage return goes, and the last line gains a line
    // break. A name with its own ending is used as it stands.
    EXPECT_EQ(Files::ReadDataFile("notes"), "first\nsecond\n");
    EXPECT_EQ(Files::ReadDataFile("sprites.json"), world().assets().read("sprites.json"));
    EXPECT_THAT([] { Files::ReadDataFile("nothing"); },
                testing::ThrowsMessage<std::runtime_error>(testing::StrEq("Couldn't load nothing file.")));
}

}  // namespace
}  // namespace game
