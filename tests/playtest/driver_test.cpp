/*
 * Checks the script driver that plays the game by taps, drags and typed commands. Two small scenes
 * registered here serve as test benches: one has a button for each way in which a tap can work or
 * fail, the other has texts that fit or overflow. Buttons write their paths into the Taps state of
 * the running world, which the fixture reads and empties. Later tests cover stored fields,
 * restarts, the random "monkey" player and the checking of options.
 */
#include "playtest/driver.h"

#include <gmock/gmock.h>

#include "data/rules/data_manager.h"
#include "engine/engine.h"
#include "frame/rules/localization.h"
#include "playtest/commands.h"
#include "ui/box.h"
#include "ui/theme.h"

namespace playtest {
namespace {

using namespace engine;
using namespace std::chrono_literals;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

/// What the buttons of the test scene were asked to do.
struct Taps {
    // Paths in the order of the taps, each followed by a semicolon.
    std::string names;
};

// Builds a button that logs its own path when tapped, and returns it so that the caller can
// disable it, hide it or add a second listener. The label is a child node, so a tap by text has to
// find its way from the label to the button.
Button& addButton(Node& parent, const std::string& name, Vec2 position, const std::string& label = "") {
    Node& node = parent.addChild(name);
    node.setSize({200, 80});
    node.position = position;
    node.addChild("label").add<Text>(label);
    // Looks the world up at the time of the tap, not when the button is built.
    return node.add<Button>([&node] { world().state<Taps>().names += pathOf(node) + ";"; });
}

// Twenty rows, 100 apart, in a window only 200 high. Row 17 lies at 950 - 1700 = -750, so it can
// be tapped only after scrolling. All rows share one name and are told apart by index, as in
// row[17].
void addList(Node& root) {
    Node& view = root.addChild("list");
    view.setSize({200, 200});
    view.position = {-220, -300};
    Node& content = view.add<ScrollView>().content();
    content.editLayout().height = 2000;
    for (int row = 0; row < 20; ++row) addButton(content, "row", {0, 950 - 100.F * static_cast<float>(row)});
}

// Registered during static initialisation, before any test runs. Positions matter: "under" and
// "lid" share one, and "lid", added later, covers the other.
const SceneRegistration scene("Bench", [](Node& root) {
    addButton(root, "buy", {-220, 500}, "Buy <color=red>now</color>");
    addButton(root, "off", {0, 500}).setInteractable(false);
    addButton(root, "gone", {220, 500}).setActive(false);
    addButton(root, "faded", {-220, 400}).node().alpha = 0;
    addButton(root, "under", {0, 400}, "Secret");
    addButton(root, "lid", {0, 400});
    Button& late = addButton(root, "late", {220, 400});
    late.setActive(false);
    // Shown only after one second, so a tap on it succeeds only if the driver waits for its
    // target.
    late.callAfter(1, [&late] { late.setActive(true); });
    // Dereferencing the empty Ref raises an error inside the listener, which must come out as the
    // failure of the script line that tapped.
    addButton(root, "broken", {-220, 200}).addListener([] { Ref<Node>()->destroy(); });
    addButton(root, "blank", {0, 200}).addListener([] { static_cast<void>(Sprite("No/such")); });
    addButton(root, "leave", {220, 200}).addListener([] { world().requestQuit(); });
    addButton(root, "mute", {-220, 100}).addListener([] { world().audio().playEffect("No/such"); });
    addButton(root, "untranslated", {0, 100}).addListener([] { static_cast<void>(game::T("NoSuchText")); });
    addList(root);
});

Node& addText(Node& parent, const std::string& name, Vec2 position, Vec2 size, const std::string& text) {
    Node& node = parent.addChild(name);
    node.position = position;
    node.setSize(size);
    node.add<Text>(text);
    return node;
}

// Three cases for the overflow search: a text that fits, one that overflows, and one that
// overflows but is inactive and must not be reported.
const SceneRegistration crowded("Crowded", [](Node& root) {
    addText(root, "roomy", {0, 300}, {600, 100}, "Fits");
    addText(root, "cramped", {0, 0}, {60, 30}, "A line far too long for its box");
    addText(root, "tucked", {0, -300}, {60, 30}, "A line far too long for its box, but hidden").setActive(false);
});

struct Playtest : testing::Test {
    // The game member is already built when this body runs, although it is declared further down.
    Playtest() { game.play("scene Bench"); }
    // Empties the log as it reads it, so each check sees only the taps made since the last one.
    std::string taps() { return std::exchange(game.world().state<Taps>().names, ""); }

    Driver game;
};

TEST_F(Playtest, TapsByPathOrTextAndScrollsOrWaitsForTheTarget) {
    // Quoted targets match shown text, with the colour tags left out and a part being enough; bare
    // ones match whole node names. The path list/row[17] may leave out the content node between
    // its two names.
    game.play(R"(
        tap Bench/buy  # a comment
        tap "Buy now"
        tap "now"
        tap late
        tap list/row[17]
        expect not gone)");
    EXPECT_EQ(taps(), "Bench/buy;Bench/buy;Bench/buy;Bench/late;Bench/list/content/row[17];");
}

TEST_F(Playtest, ADragScrollsByItsLengthAndTapsNothing) {
    game.play("drag list 0 120\n wait 1");
    // The tolerance leaves room for the scroll view's own motion after the drag. The list is full
    // of buttons, yet none may count as tapped.
    EXPECT_NEAR(game.world().findByName("list")->get<ScrollView>()->content().position.y, 120, 15);
    EXPECT_EQ(taps(), "");
}

TEST_F(Playtest, AFailureNamesItsLineAndItsCause) {
    // Each script line with a piece of the message that it must fail with. They all run in one
    // game, so a failure must leave the game fit for the next line.
    const std::pair<const char*, const char*> failures[] = {
        {"tap off", "off is disabled"},
        {"tap gone", "gone is not shown"},
        {"tap faded", "faded is not shown"},
        {"tap uy", "uy is not shown"},
        {"tap under", "covered by Bench/lid"},
        {"tap \"Secret\"", "covered by Bench/lid"},
        {"tap broken", "Button"},
        {"tap blank", "missing sprite \"No/such\""},
        {"tap mute", "missing sound \"No/such\""},
        {"tap untranslated", "missing text key \"NoSuchText\""},
        {"until not buy 1", "buy is still shown"},
        {"type hello", "no input field"},
        {"wait soon", "not a number"},
        {"tap", "usage: tap TARGET"},
        {"tap \"Buy", "not closed"},
        {"dance", "no such command"},
        {"include nowhere.play", "cannot read"},
        {"quits", "still running"},
    };
    for (const auto& [line, cause] : failures) {
        // The leading line break makes the command the second line, hence "line:2: ". The message
        // must also hold a listing of the screen, recognised by its entry for Bench/buy.
        EXPECT_THAT([&] { game.play(std::string("\n") + line); },
                    ThrowsMessage<std::runtime_error>(
                        AllOf(HasSubstr("line:2: "), HasSubstr(cause), HasSubstr("tap  Bench/buy"))));
    }
}

TEST_F(Playtest, TheTreeLeavesOutWhatCannotBeSeen) {
    // A disabled button is still listed, marked "off", while covered and fully transparent ones
    // are left out. With true, covered ones are listed and marked.
    EXPECT_THAT(game.screen().describe(false), AllOf(HasSubstr("\"Buy now\""), HasSubstr("off  Bench/off"),
                                                     Not(HasSubstr("Secret")), Not(HasSubstr("faded"))));
    EXPECT_THAT(game.screen().describe(true), HasSubstr("\"Secret\" (covered)"));
}

TEST(PlaytestGallery, FindsTheShownTextsThatOverflowTheirBoxes) {
    Driver game;
    game.play("scene Crowded");
    EXPECT_THAT(game.screen().overflowingTexts(),
                testing::ElementsAre("Crowded/cramped \"A line far too long for its box\" overflows its box"));
}

TEST(PlaytestScreenshot, HasTheSizeThatWasAskedFor) {
    Driver game({.size = "90x200"});
    game.play("scene Bench\n shot " + game.device().files.path("new/shot.png"));
    const std::string png = game.device().files.read("new/shot.png");
    // A PNG starts with an 8-byte signature and a 4-byte chunk length, so the header's type begins
    // at byte 12, followed by width and height with the high byte first: 0x5A is 90 and 0xC8 is
    // 200. The length is passed because the text contains zero bytes.
    EXPECT_EQ(png.substr(12, 12), std::string("IHDR\0\0\0\x5A\0\0\0\xC8", 12));
}

TEST_F(Playtest, TheClockAndTheFolderLastThroughARestart) {
    const platform::LocalTime start = game.device().clock.localNow();
    game.device().preferences.setInt("kept", 7);
    // 2 seconds waited, 3600 put on and 600 taken off make 3002; rounding absorbs the fractions
    // that the other steps take. The preference is never flushed here, so closing the game has to
    // save it.
    game.play("wait 2\n clock 3600\n skew -600\n tap leave\n quits\n restart");
    EXPECT_EQ(std::chrono::round<std::chrono::seconds>(game.device().clock.localNow() - start), 3002s);
    EXPECT_EQ(game.device().preferences.getInt("kept"), 7);
}

TEST_F(Playtest, StoredFieldsReachTheLiveRecordsAndAreSavedOnClosing) {
    game.play(R"(
        set playerData gem 120
        set playerData n_coin 100000000000000000001
        set playerData heroesOwned ["hero1", "hero2"]
        set hero2 starNumUpgradeTimes 3)");
    EXPECT_EQ(game::player().gem, 120);
    // The names stored in the list must have become links to the live hero records, the second
    // being hero2.
    EXPECT_EQ(game::player().heroesOwned[1]->starNumUpgradeTimes, 3);
    game.play(R"(
        restart
        get playerData gem == 120
        get playerData gem > 99
        get playerData n_coin > 100000000000000000000
        get playerData heroesOwned == ["hero1","hero2"]
        get hero2 starNumUpgradeTimes != 0)");

    // Each line must fail: a comparison that does not hold, an unknown field, a fraction for a
    // whole number, an unknown record, a wrong element type and an unknown operator. Compared as
    // text, "120" would come before "13" and the first line would pass.
    for (const char* line : {"get playerData gem < 13", "set playerData gems 1", "set playerData gem 1.5",
                             "get nobody gem", "set playerData heroesOwned [1]", "get playerData gem ~ 1"}) {
        EXPECT_THROW(game.play(line), std::runtime_error) << line;
    }
}

TEST(PlaytestMonkey, FindsAFaultTheSameWayForTheSameSeed) {
    // Plays one random run in a new game and returns its failure message, or an empty string if
    // nothing failed.
    const auto report = [](const std::string& seed) -> std::string {
        Driver game({.seed = seed});
        game.play("scene Bench");
        // A tap on this button would quit the game and end the run early.
        game.world().findByName("leave")->destroy();
        try {
            game.play("monkey 500");
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return "";
    };
    EXPECT_THAT(report("5"), HasSubstr("taps, and last:"));
    EXPECT_EQ(report("5"), report("5"));
    EXPECT_NE(report("5"), report("6"));
}

TEST(PlaytestMonkey, ReportsABalanceBelowZero) {
    for (const auto& [field, report] :
         {std::pair{"playerData gem", "gems fell to -1"}, {"dispatch StoneNum", "the stock of mine 1 fell to -1"}}) {
        // A new game for each field, since the first negative balance would otherwise still be
        // there and be reported again.
        Driver game;
        game.play(cat("scene Bench\n set ", field, " -1"));
        EXPECT_THAT([&] { game.play("monkey 5"); }, ThrowsMessage<std::runtime_error>(HasSubstr(report)));
    }
}

TEST(PlaytestMonkey, ReportsAScreenThatCannotBeLeft) {
    Driver game;
    game.play("include steps/settled-home.play\n scene HomeScene");
    // Over the whole scene, it takes every tap and has no way to close.
    ui::Box(game.world().scenes().active()).group("lid").fill().order(ui::orders::host).tappable([] {});
    // The monkey must notice by itself that no tap gets it out, within its 500 taps.
    EXPECT_THAT([&] { game.play("monkey 500"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("no way home from the scene HomeScene")));
}

TEST(PlaytestMonkey, LeavesTheTitleScreenSoonAsAPlayerWould) {
    // The partner edition's title screen asks for a login, and its account menu stands over every screen.
    Driver game({.options = {.channel = "VESKAR"}});
    game.play("include steps/late-game.play\n scene Open");
    testing::internal::CaptureStdout();
    game.play("monkey 600");
    const std::string report = testing::internal::GetCapturedStdout();
    // Finds the scene's name between two spaces in the printed report and reads the number that
    // follows; a scene that is not listed counts as 0.
    const auto tapsIn = [&report](const std::string& scene) {
        const std::size_t found = report.find(cat(' ', scene, ' '));
        return found == std::string::npos ? 0 : std::stoi(report.substr(found + scene.size() + 2));
    };
    // Fewer than 60 of the 600 taps may go to the title screen, and more than 480 must fall in the
    // home and battle scenes.
    EXPECT_LT(tapsIn("Open"), 600 / 10) << report;
    EXPECT_GT(tapsIn("HomeScene") + tapsIn("GameScene"), 600 * 8 / 10) << report;
}

TEST(PlaytestSetup, AMistypedOptionIsNamedBeforeAnyGameStarts) {
    // The times are wrong in four ways: 30 February, a 60th second, 13 digits where 14 are needed,
    // and the last second before 1970.
    const std::pair<playtest::Setup, const char*> mistakes[] = {
        {{.now = "20260230120000"}, "--now: \"20260230120000\""},
        {{.now = "20260105120060"}, "--now"},
        {{.now = "2026010512000"}, "--now"},
        {{.now = "19691231235959"}, "--now"},
        {{.size = "720x"}, "--size"},
        {{.seed = "seven"}, "--seed"},
        {{.options = {.language = "fr"}}, "unknown language \"fr\""},
    };
    for (const auto& [setup, cause] : mistakes) {
        EXPECT_THAT([&] { setup.check(); }, ThrowsMessage<std::runtime_error>(HasSubstr(cause))) << cause;
    }
    // 2024 is a leap year, so 29 February has to pass.
    EXPECT_NO_THROW(playtest::Setup{.now = "20240229235959"}.check());
}

TEST(PlaytestSetup, AScriptsOwnOptionsAreReadAndCheckedAtTheirLine) {
    const auto setupOf = [](const std::string& lines) {
        std::istringstream input(lines);
        Script script(input, "opening", playFolder());
        // The qualified name is needed: inside its own initialiser, plain setupOf would mean this
        // lambda.
        return playtest::setupOf(script);
    };
    EXPECT_EQ(setupOf("# English\noptions --language en --seed 7").seed, "7");
    for (const char* mistake : {"options --language fr", "options --colour red", "options --now 20260230120000"}) {
        // A mistake is reported with the script's name, the line number and the whole line before
        // the cause.
        EXPECT_THAT([&] { setupOf(mistake); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(std::string("opening:1: ") + mistake + ": ")));
    }
}

TEST(PlaytestFolder, ASecondGameOnItIsRefused) {
    Driver first;
    // The first game is still alive and holds the folder, so building the second one has to throw.
    EXPECT_THAT([&] { Driver({.options = {.dataDir = first.device().files.folder()}}); },
                ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
}

}  // namespace
}  // namespace playtest
