/*
 * Runs a script against the game from the command line. The arguments name the script, the script
 * supplies options of its own, and the merged setup configures first the log and then the driver
 * that plays the commands.
 */
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "playtest/commands.h"

namespace {

using namespace playtest;

bool parse(const app::Arguments& arguments, Setup& setup, std::string& scriptFile) {
    app::CommandLine commandLine("playtest",
                                 "Plays a script against the real game, with no display: see docs/playtest.md.");
    setup.declare(commandLine);
    commandLine.positional("SCRIPT", scriptFile, "The script's file, or - for standard input");
    return commandLine.parse(arguments);
}

int run(const app::Arguments& arguments) {
    Setup setup;
    std::string scriptFile;
    if (!parse(arguments, setup, scriptFile)) return EXIT_SUCCESS;

    const bool piped = scriptFile == "-";
    // Declared before the script, which goes on reading from it while the commands run.
    std::ifstream file(scriptFile);
    // Some platforms let a directory be opened as a stream, so the path is checked instead of the
    // stream.
    if (!piped && !std::filesystem::is_regular_file(scriptFile)) throw std::runtime_error("cannot read " + scriptFile);
    Script script = piped ? Script(std::cin, "stdin", playFolder())
                          : Script(file, scriptFile, std::filesystem::path(scriptFile).parent_path());
    // The command line is read again, so that it wins over the script's own options.
    setup = setupOf(script);
    // Needed because the assignment above replaced the whole setup, including what the first
    // reading had put there.
    parse(arguments, setup, scriptFile);

    setup.options.setUpLog();
    Driver driver(setup);
    runScript(driver, script);
    driver.close();
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    return app::runProgram(argc, argv, run);
}
