// The local services' figures under hostile callers: a good caller's times while each scenario's hostile callers
// press on the server, under one or more limits of descriptors. docs/services.md gives the figures.

#include <fmt/core.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <optional>
#include <sstream>

#include "load/callers.h"

namespace {

using namespace std::chrono_literals;

double milliseconds(load::Clock::duration time) {
    return std::chrono::duration<double, std::milli>(time).count();
}

std::string statuses(const load::Timing& timing) {
    std::string text;
    for (const auto& [status, count] : timing.statuses) {
        text += fmt::format("{}{}x{}", text.empty() ? "" : " ", count, status == 0 ? "none" : std::to_string(status));
    }
    return text;
}

void print(const std::string& limit, const load::Scenario& scenario, const load::Figures& figures) {
    fmt::print("{:<8} {:<13}", limit, scenario.name);
    for (const load::Timing* timing : {&figures.timePage, &figures.save, &figures.largeSave}) {
        fmt::print(" {:>7.1f} {:>7.1f} {:<10}", milliseconds(timing->median()), milliseconds(timing->worst()),
                   statuses(*timing));
    }
    fmt::print(" {:>7} {:>7} {:>6.2f} s {}", figures.hostileConnections, figures.cutOff,
               std::chrono::duration<double>(figures.longestHeld).count(), figures.longestHeldEnd);
    if (!figures.crowd.times.empty()) {
        fmt::print("; theirs {} in {:.1f} / {:.1f} ms", statuses(figures.crowd), milliseconds(figures.crowd.median()),
                   milliseconds(figures.crowd.worst()));
    }
    fmt::print("\n");
    // What heavy callers stored first, their own requests, and the good caller's query beside them.
    for (const auto& [name, timing] : {std::pair("stored", &figures.stored), std::pair("heavy callers", &figures.heavy),
                                       std::pair("good query", &figures.query)}) {
        if (timing->times.empty()) continue;
        fmt::print("#   {:<13} {:>7.1f} {:>7.1f} {}\n", name, milliseconds(timing->median()),
                   milliseconds(timing->worst()), statuses(*timing));
    }
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app(
        "Measures an HTTP server that plays the local services while hostile callers press on it: a good "
        "caller asks for the time page, a keyed save and a keyed save of 200 KiB in turn, each on a "
        "connection of its own. Without --address, it runs the local services alone under each limit.");
    std::string address;
    std::string key;
    std::string appId;
    std::string program = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "quillmarch").string();
    std::vector<std::size_t> limits{256, 1024};
    std::vector<std::string> only;
    double seconds = 10;
    double settle = 2;
    app.add_option("--address", address, "The server to measure, such as http://127.0.0.1:8080");
    app.add_option("--key", key, "Its backend key, sent as X-App-Key");
    app.add_option("--app-id", appId, "Its backend application id, sent as X-App-Id");
    app.add_option("--program", program, "Without --address, the game program whose --serve runs the services")
        ->capture_default_str();
    app.add_option("--limits", limits, "Without --address, the limits of descriptors to run the services under")
        ->delimiter(',')
        ->capture_default_str();
    std::string names;
    for (const load::Scenario& scenario : load::fullScenarios()) names += (names.empty() ? "" : ", ") + scenario.name;
    app.add_option("--only", only, "The scenarios to run: " + names)->delimiter(',');
    app.add_option("--seconds", seconds, "How long each scenario runs")->capture_default_str();
    app.add_option("--settle", settle, "How long its hostile callers press before the good caller starts")
        ->capture_default_str();
    CLI11_PARSE(app, argc, argv);
    if (!address.empty() && key.empty()) {
        fmt::print(stderr, "--address needs --key\n");
        return 2;
    }

    load::raiseDescriptorLimit();
    std::vector<load::Scenario> scenarios;
    for (const load::Scenario& scenario : load::fullScenarios()) {
        if (only.empty() || std::ranges::find(only, scenario.name) != only.end()) scenarios.push_back(scenario);
    }
    const auto duration = std::chrono::duration_cast<load::Clock::duration>(std::chrono::duration<double>(seconds));
    const auto settling = std::chrono::duration_cast<load::Clock::duration>(std::chrono::duration<double>(settle));

    fmt::print("# {} cores, load {} at the start\n", ::sysconf(_SC_NPROCESSORS_ONLN), load::loadAverages());
    fmt::print(
        "# good caller's median and worst in ms, and statuses: time page, keyed save, keyed save of 200 KiB; "
        "hostile connections, those cut off, and the longest held; for callers owed an answer, how theirs ended, "
        "and their median and worst\n");
    fmt::print("{:<8} {:<13} {:>7} {:>7} {:<10} {:>7} {:>7} {:<10} {:>7} {:>7} {:<10} {:>7} {:>7} {}\n", "limit",
               "scenario", "time", "worst", "", "save", "worst", "", "200KiB", "worst", "", "hostile", "cut",
               "longest held");
    for (const load::Scenario& scenario : scenarios) {
        if (!address.empty()) {
            print("given", scenario, load::run(load::Target::at(address, key, appId), scenario, duration, settling));
            continue;
        }
        for (const std::size_t limit : limits) {
            // Services of their own for each, so that no scenario inherits another's connections.
            const load::ServedAlone services(program, limit);
            print(std::to_string(limit), scenario, load::run(services.target(), scenario, duration, settling));
        }
    }
    fmt::print("# load {} at the end\n", load::loadAverages());
}
