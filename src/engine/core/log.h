#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error, Off };

/// Lines below this level are not printed. It starts at `Warning`.
void setLogLevel(LogLevel level);

void logDebug(std::string_view line);
void logInfo(std::string_view line);
void logWarning(std::string_view line);
/// For failures that the game expects and handles, such as a server that is down.
void logError(std::string_view line);

/// Hands every line to `listener` while it exists, whatever the level. For tests.
class LogListener {
public:
    explicit LogListener(std::function<void(LogLevel, std::string_view)> listener);
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;
    ~LogListener();
};

/// Records a fault of the program in the current world. The game goes on; a test or a play script fails.
void reportProblem(const std::string& what);
/// Reports that a resource ("sprite", "sound", "text key") does not exist.
void reportMissing(std::string_view kind, std::string_view name);

/// Runs a callback of the game; an exception is reported instead of ending the program.
template <class Callback>
void guarded(std::string_view where, Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        reportProblem(std::string(where) + ": " + error.what());
    }
}

}  // namespace engine
