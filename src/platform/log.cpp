/*
 * Hands each line to one atomic sink, loaded once per call, or drops it.
 */
#include "platform/log.h"

#include <atomic>

namespace platform {
namespace {

std::atomic<LogSink> currentSink = nullptr;

}  // namespace

void setLogSink(LogSink sink) {
    currentSink = sink;
}

void log(std::string_view line) {
    if (const LogSink sink = currentSink) sink(line);
}

}  // namespace platform
