/*
 * Turns the command line into one of three runs: print the version, serve alone, or play in a
 * window. The options are resolved before that choice, so a bad settings file or language stops
 * even a version request. Serving holds the calling thread until a signal arrives.
 */
#include <fmt/core.h>

#include <csignal>
#include <cstdlib>

#include "app/options.h"
#include "app/window.h"
#include "desktop/local_services.h"
#include "platform/files.h"

namespace {

/// Runs the local services alone until the process is interrupted.
void serve(const app::Launch& launch, int port) {
    // Blocked before any thread exists, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // New threads inherit this mask, so a signal cannot end the process through a thread that
    // starts later.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // The clock and the folder are declared before the services that are given them, so they are
    // destroyed after them.
    const platform::SystemClock clock;
    const platform::Files files(launch.dataFolder + "/shared-services");
    const auto services = desktop::startLocalServices(launch.settings, files.folder(), clock, port);
    platform::Addresses addresses;
    desktop::fillAddresses(addresses, services->address());
    fmt::print(
        "# Serving until interrupted. Give each game these lines through --config:\n[addresses]\n"
        "timePage = \"{}\"\nparameterServer = \"{}\"\npaymentServer = \"{}\"\nbackend = \"{}\"\n[keys]\n",
        addresses.timePage, addresses.parameterServer, addresses.paymentServer, addresses.backend);
    if (launch.settings.keys.backendAppKey.empty()) {
        // The one place where the key is shown.
        fmt::print(
            "backendAppKey = \"{}\"\n# This key was made for this run. To keep one, give these services too a settings "
            "file with backendAppKey under [keys].\n",
            services->backendKey());
    } else {
        fmt::print("# backendAppKey = the one under [keys] in the settings of these services\n");
    }
    // Output to a pipe or a file is held in a buffer, and the wait below has no end of its own, so
    // a reader would otherwise see nothing.
    std::fflush(stdout);

    int received = 0;
    // Takes the signal in place of its usual action, so the function returns and the services are
    // destroyed normally.
    sigwait(&stopSignals, &received);
}

int run(const app::Arguments& arguments) {
    app::Options options;
    std::string port;
    bool version = false;
    app::CommandLine commandLine("quillmarch", "Quillmarch: rule a kingdom, lead its knights, climb the tower.");
    options.declare(commandLine);
    commandLine.option("--serve", "PORT", port, "Run only the local services, for several games to share");
    commandLine.flag("--version", version, "Print the version and exit");
    if (!commandLine.parse(arguments)) return EXIT_SUCCESS;

    options.setUpLog();
    const app::Launch launch = options.resolve();
    if (version) {
        fmt::print("Quillmarch {}\n", launch.settings.version);
    } else if (!port.empty()) {
        serve(launch, app::parseInteger(port, "--serve", 0, 65535));
    } else {
        app::playInWindow(launch);
    }
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    return app::runProgram(argc, argv, run);
}
