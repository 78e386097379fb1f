/*
 * Sends each line to the one listener, if set, and then to stderr if its level is high enough, all
 * under a single lock. Problems go through the current world first, which decides whether they are
 * logged.
 */
#include "engine/core/log.h"

#include <array>
#include <cstdio>
#include <mutex>

#include "engine/core/strings.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Recursive, because the listener runs under the lock and may log a line itself.
std::recursive_mutex logMutex;
LogLevel printedLevel = LogLevel::Warning;
std::function<void(LogLevel, std::string_view)> currentListener;

void write(LogLevel level, std::string_view line) {
    // Indexed by the level, so the order must match `LogLevel`.
    static constexpr std::array labels{"debug", "info", "warning", "error"};
    const std::lock_guard lock(logMutex);
    // Comes before the level check, so a listener also gets the lines that are not printed.
    if (currentListener) currentListener(level, line);
    if (level >= printedLevel)
        std::fputs(cat('[', labels.at(static_cast<int>(level)), "] ", line, '\n').c_str(), stderr);
}

}  // namespace

void setLogLevel(LogLevel level) {
    const std::lock_guard lock(logMutex);
    printedLevel = level;
}

void logDebug(std::string_view line) {
    write(LogLevel::Debug, line);
}

void logInfo(std::string_view line) {
    write(LogLevel::Info, line);
}

void logWarning(std::string_view line) {
    write(LogLevel::Warning, line);
}

void logError(std::string_view line) {
    write(LogLevel::Error, line);
}

LogListener::LogListener(std::function<void(LogLevel, std::string_view)> listener) {
    const std::lock_guard lock(logMutex);
    currentListener = std::move(listener);
}

LogListener::~LogListener() {
    const std::lock_guard lock(logMutex);
    // Clears the listener without bringing back an earlier one.
    currentListener = nullptr;
}

void reportProblem(const std::string& what) {
    // A fault in a per-frame callback would otherwise fill the log.
    World* current = World::current();
    // Without a world to record it, every problem is logged.
    if (!current || current->addProblem(what)) logError(what);
}

void reportMissing(std::string_view kind, std::string_view name) {
    reportProblem(cat("missing ", kind, " \"", name, '"'));
}

}  // namespace engine
