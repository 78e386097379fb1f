/*
 * Measures and prints the bench's figures: callers take a clock reading before and after a stretch
 * and subtract, since neither clock's value means anything alone.
 */
#include "report.h"

#include <fmt/core.h>
#include <sys/resource.h>

#include <ctime>
#include <fstream>
#include <string>

namespace bench {

void report(std::string_view what, double value, std::string_view unit, std::string_view goal) {
    fmt::print("{:<48}{:>9.2f} {:<5} goal: {}\n", what, value, unit, goal);
    std::fflush(stdout);
}

double megabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The kernel writes these sizes in kB, so 204800 gives 200. `field` must include the
        // colon, because stod skips blanks but throws on a colon.
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    }
    // Also reached when the file cannot be opened.
    return 0;
}

double monotonicMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double processCpuMilliseconds() {
    rusage used{};
    getrusage(RUSAGE_SELF, &used);
    const auto milliseconds = [](timeval time) {
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
    };
    return milliseconds(used.ru_utime) + milliseconds(used.ru_stime);
}

}  // namespace bench
