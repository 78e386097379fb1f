#pragma once

#include "playtest/driver.h"
#include "playtest/script.h"

namespace playtest {

/// tests/play/, where a script that is not a file finds what it includes.
std::filesystem::path playFolder();

/// What the script's first line, "options ...", asks for, which it then skips. A settings file is named relative to
/// the script. A mistyped option throws std::runtime_error with the script's line.
Setup setupOf(Script& script);

/// Runs the commands that docs/playtest.md lists. A failure throws std::runtime_error with the script's line and
/// what was on the screen.
void runScript(Driver& driver, Script& script);

}  // namespace playtest
