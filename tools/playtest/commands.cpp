/*
 * Turns script lines into actions on a Driver. runCommands takes commands one by one and hands
 * them to run, which finds the name in the definitions table, checks the number of arguments and
 * calls the row's function with a Call. An include opens another script and enters runCommands
 * again, one level deeper. Failures travel as exceptions: runCommands puts the script's place
 * before the message, and runScript adds what the screen showed. setupOf has to come first,
 * because an options line is not in the table and would fail as a command.
 */
#include "playtest/commands.h"

#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <fstream>

#include "engine/core/strings.h"
#include "engine/scene/scenes.h"
#include "knights/rules/base_stats.h"
#include "playtest/campaign/campaign.h"
#include "playtest/items.h"
#include "playtest/knights.h"
#include "playtest/monkey.h"
#include "playtest/stored_fields.h"
#include "playtest/tutorials.h"

namespace playtest {
namespace {

using engine::cat;

// Virtual seconds, as the driver's waits count frames and not time on the wall.
constexpr double untilTimeout = 120;
// A hundred years of 365 days, or 3,153,600,000 seconds. The clocks advance in nanoseconds, whose
// 64 bits end at about 292 years, so one such span still fits.
constexpr double longestSpan = 100 * 365 * 86'400.0;
constexpr int deepestInclude = 16;
constexpr std::size_t many = 1000;

/// One command being run.
struct Call {
    // The call owns nothing. runCommands keeps the command and the script alive while run works on
    // them.
    Driver& driver;
    const Command& command;
    const Script& script;
    int includeDepth;

    std::size_t count() const { return command.arguments.size(); }
    const std::string& word(std::size_t index) const { return command.arguments.at(index).text; }
    Target target(std::size_t index) const { return {word(index), command.arguments.at(index).quoted}; }
    // The default minimum admits negative numbers, which a drag to the left or a skew into the
    // past needs. Commands that cannot use them pass 0.
    double number(std::size_t index, double min = -longestSpan) const {
        return app::parseNumber(word(index), command.name, min, longestSpan);
    }
    float distance(std::size_t index) const { return static_cast<float>(number(index)); }
};

// Declared ahead because the two call each other: include runs a script through it, and it reaches
// include through the table.
void runCommands(Driver& driver, Script& script, int includeDepth);

void print(const std::string& text) {
    std::fputs(text.c_str(), stdout);
    // Flushed at once, since output to a pipe or a file is otherwise held back until a block is
    // full.
    std::fflush(stdout);
}

void knight(const Call& call) {
    const auto whole = [&call](std::size_t index) { return static_cast<int>(call.number(index, 0)); };
    const int wakings = call.count() > 2 ? whole(2) : 0;
    // The first number is tried as a special knight's id, and is read as a career only when it is
    // not one.
    if (game::isSpecialKnight(whole(0))) {
        seatSpecialKnight(whole(0), whole(1), wakings);
    } else {
        seatKnight(static_cast<game::SDConstants::CareerType>(whole(0)), whole(1), wakings);
    }
}

void item(const Call& call) {
    giveItems(call.word(0), static_cast<int>(call.number(1, 0)),
              call.count() > 2 ? static_cast<int>(call.number(2, 0)) : 1);
}

/// "[not] TARGET [SECONDS]"
void awaitTarget(const Call& call, double seconds) {
    // The word negates only when it is unquoted and something follows it: "expect not storeBtn"
    // waits for the button to go, while "expect not" alone looks for a target called not.
    const bool absent = call.count() > 1 && call.word(0) == "not" && !call.target(0).isText;
    const std::size_t first = absent ? 1 : 0;
    const Target target = call.target(first);
    // Replaces the calling command's own limit, which is 120 for "until" and Driver::patience for
    // "expect".
    if (call.count() > first + 1) seconds = call.number(first + 1, 0);
    // One comparison serves both wishes: with "not", absent is true, and the wait ends once shows
    // gives false.
    if (call.driver.waitUntil([&] { return call.driver.shows(target) != absent; }, seconds)) return;
    throw std::runtime_error(target.description() + (absent ? " is still shown" : " is not shown"));
}

/// "TARGET ITEM FIELD COMPARISON VALUE"
void keepTapping(const Call& call) {
    constexpr double reactionTime = 0.25;
    const StoredField field{call.word(1), call.word(2)};
    // The field is compared before each tap, so nothing is tapped if it already holds. Only the
    // reaction time is counted: after 480 rounds waited is 120, which is not yet over the limit,
    // so the loop gives up after 481.
    for (double waited = 0; !field.compare(call.word(3), call.word(4)); waited += reactionTime) {
        if (waited > untilTimeout) throw std::runtime_error("it is " + field.read());
        const Screen screen = call.driver.screen();
        for (const engine::Node* node : screen.find(call.target(0))) {
            // Of several matches, the first that can be hit gets the round's only tap. The tap
            // runs a frame that may change the scene, so the rest of this list must not be used
            // after it.
            if (const Aim aim = screen.aimTapAt(*node); aim.point) {
                call.driver.tapAt(*aim.point);
                break;
            }
        }
        call.driver.wait(reactionTime);
    }
}

void awaitQuit(const Call& call) {
    call.driver.wait(Driver::patience);
    if (!call.driver.hasQuit()) throw std::runtime_error("the game is still running");
}

/// "ITEM FIELD" prints the value; "ITEM FIELD COMPARISON VALUE" checks it.
void get(const Call& call) {
    const StoredField field{call.word(0), call.word(1)};
    if (call.count() == 2) return print(cat(field.item, ' ', field.name, " = ", field.read(), '\n'));
    // The table admits two arguments or more, so a comparison without its value has to be caught
    // here.
    if (call.count() == 3) throw std::runtime_error("a comparison needs a value");
    const auto holds = [&] { return field.compare(call.word(2), call.command.rest(3)); };
    // A game that has quit can run no more frames, and trying would throw. With 0 seconds the
    // comparison is made once and no frame is run.
    if (!call.driver.waitUntil(holds, call.driver.hasQuit() ? 0 : Driver::patience))
        throw std::runtime_error("it is " + field.read());
}

void include(const Call& call) {
    const std::filesystem::path path = call.script.folder() / call.word(0);
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    // The outermost script has depth 0, so sixteen nested includes are allowed and the next is
    // refused. Without this, a script that includes itself would recurse until the stack ran out.
    if (call.includeDepth == deepestInclude) throw std::runtime_error("the scripts include each other");
    // Gets the folder of the included file, so that its own includes are looked up from there.
    Script included(file, call.word(0), path.parent_path());
    if (included.peek() && included.peek()->name == "options") included.next();  // the outermost script's hold
    runCommands(call.driver, included, call.includeDepth + 1);
}

/// "full", "free" or "BYTES": as on a disk that is full, has room, or has room for files of up to that many bytes.
void disk(const Call& call) {
    // Read once, before any limit is set, so that "free" can return to it and a number does not
    // build on the last limit.
    static const rlimit usual = [] {
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // A file that may not grow ends the process unless this is ignored; the write fails instead.
        std::signal(SIGXFSZ, SIG_IGN);
        return limit;
    }();
    // The writes asked for until now meet the disk as it was.
    call.driver.device().files.settle();
    // Only the soft limit is changed below. An ordinary process cannot raise a lowered hard limit
    // again, so "free" would fail.
    rlimit room = usual;
    if (call.word(0) == "full") room.rlim_cur = 0;
    if (call.word(0) != "full" && call.word(0) != "free") room.rlim_cur = static_cast<rlim_t>(call.number(0, 0));
    if (setrlimit(RLIMIT_FSIZE, &room) != 0) throw std::runtime_error("cannot limit the files");
}

// Both argument bounds are inclusive. The function is a plain pointer, so a lambda in the table
// may capture nothing.
struct Definition {
    std::string_view name;
    std::string_view usage;
    std::size_t fewestArguments;
    std::size_t mostArguments;
    void (*run)(const Call&);
};

// clang-format off
constexpr Definition definitions[] = {
    {"tap", "TARGET", 1, 1, [](const Call& c) { c.driver.tap(c.target(0)); }},
    {"keep-tapping", "TARGET ITEM FIELD COMPARISON VALUE", 5, 5, keepTapping},
    {"drag", "TARGET DX DY", 3, 3, [](const Call& c) { c.driver.drag(c.target(0), {c.distance(1), c.distance(2)}); }},
    {"type", "TEXT", 1, many, [](const Call& c) { c.driver.type(c.command.rest(0)); }},
    {"back", "", 0, 0, [](const Call& c) { c.driver.back(); }},
    {"read", "", 0, 0, [](const Call& c) { readDialog(c.driver); }},
    {"follow", "TARGET", 1, 1, [](const Call& c) { followSpotlight(c.driver, c.target(0)); }},
    {"wait", "SECONDS", 1, 1, [](const Call& c) { c.driver.wait(c.number(0, 0)); }},
    {"until", "[not] TARGET [SECONDS]", 1, 3, [](const Call& c) { awaitTarget(c, untilTimeout); }},
    {"expect", "[not] TARGET [SECONDS]", 1, 3, [](const Call& c) { awaitTarget(c, Driver::patience); }},
    {"quits", "", 0, 0, awaitQuit},
    {"tree", "[all]", 0, 1, [](const Call& c) { print(c.driver.screen().describe(c.count() == 1)); }},
    {"shot", "FILE.png", 1, 1, [](const Call& c) { c.driver.writeScreenshot(c.word(0)); }},
    {"get", "ITEM FIELD [COMPARISON VALUE]", 2, many, get},
    {"set", "ITEM FIELD VALUE", 3, many, [](const Call& c) { StoredField{c.word(0), c.word(1)}.write(c.command.rest(2)); }},
    {"knight", "CAREER STARS [WAKINGS]", 2, 3, knight},
    {"item", "TABLE ID [COUNT]", 2, 3, item},
    {"save", "", 0, 0, [](const Call&) { saveRecords(); }},
    {"scene", "NAME", 1, 1, [](const Call& c) { c.driver.jumpToScene(c.word(0)); }},
    {"clock", "SECONDS", 1, 1, [](const Call& c) { c.driver.advanceClock(c.number(0)); }},
    {"skew", "SECONDS", 1, 1, [](const Call& c) { c.driver.skewClock(c.number(0)); }},
    {"focus", "", 0, 0, [](const Call& c) { c.driver.loseAndRegainFocus(); }},
    {"restart", "", 0, 0, [](const Call& c) { c.driver.restart(); }},
    {"disk", "full|free|BYTES", 1, 1, disk},
    {"include", "FILE", 1, 1, include},
    {"campaign", "FLOOR", 1, 1, [](const Call& c) { runCampaign(c.driver, app::parseInteger(c.word(0), "campaign", 1, 1 << 30)); }},
    {"monkey", "TAPS", 1, 1, [](const Call& c) { runMonkey(c.driver, app::parseInteger(c.word(0), "monkey", 0, 1 << 30)); }},
};
// clang-format on

void run(const Call& call) {
    const auto* definition = std::ranges::find(definitions, call.command.name, &Definition::name);
    if (definition == std::end(definitions)) throw std::runtime_error("no such command");
    if (call.count() < definition->fewestArguments || call.count() > definition->mostArguments) {
        throw std::runtime_error(cat("usage: ", definition->name, ' ', definition->usage));
    }
    // Commands such as get, set and item hand no driver on, so the world they work on must be made
    // current first.
    call.driver.world().makeCurrent();
    definition->run(call);
    // Throws what the engine caught meanwhile under the command that caused it, and not under a
    // later one.
    call.driver.throwIfProblems();
}

void runCommands(Driver& driver, Script& script, int includeDepth) {
    while (const std::optional<Command> command = script.next()) {
        try {
            run({driver, *command, script, includeDepth});
        } catch (const std::exception& error) {
            // An error in an included script passes here once per level, so the message leads from
            // the outermost line to the one that failed. Rethrowing as runtime_error also brings
            // other exceptions to the type that runScript catches.
            throw std::runtime_error(cat(script.place(), ": ", command->line, ": ", error.what()));
        }
    }
}

}  // namespace

std::filesystem::path playFolder() {
    // Two folders up from the assets: /repo/app/assets gives /repo/tests/play.
    return std::filesystem::path(app::findAssetFolder()).parent_path().parent_path() / "tests/play";
}

Setup setupOf(Script& script) {
    Setup setup;
    // Peeking leaves any other first line in place for runCommands.
    if (!script.peek() || script.peek()->name != "options") return setup;
    const Command command = *script.next();
    app::Arguments arguments;
    for (const Word& word : command.arguments) arguments.push_back(word.text);
    app::CommandLine commandLine("options", "");
    // Ties the options to this setup, so it has to come before the parsing that fills them.
    setup.declare(commandLine);
    try {
        commandLine.parse(arguments);
        // An absolute path stays as it is, because joining it to a folder drops the folder.
        if (!setup.options.config.empty()) setup.options.config = script.folder() / setup.options.config;
        setup.check();
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(cat(script.place(), ": ", command.line, ": ", error.what()));
    }
    return setup;
}

void runScript(Driver& driver, Script& script) {
    try {
        runCommands(driver, script, 0);
    } catch (const std::runtime_error& error) {
        // Added here and not in runCommands, where each level of include would repeat the whole
        // screen.
        throw std::runtime_error(cat(error.what(), "\nshown in the scene \"", driver.world().scenes().activeName(),
                                     "\":\n", driver.screen().describe(false)));
    }
}

}  // namespace playtest
