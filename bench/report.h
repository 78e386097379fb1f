#pragma once

#include <string_view>

namespace bench {

/// One line of the bench's output: a figure beside its goal.
void report(std::string_view what, double value, std::string_view unit, std::string_view goal);

/// A line of /proc/self/status, in megabytes.
double megabytes(std::string_view field);

double monotonicMilliseconds();
/// The process's CPU time, all its threads together.
double processCpuMilliseconds();

}  // namespace bench
