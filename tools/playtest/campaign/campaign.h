#pragma once

namespace playtest {

class Driver;

/// Plays from the home scene as a sensible player would, until the best floor reaches `floor`. The player reads the
/// game's state to decide but acts by taps alone, pays nothing, watches no videos and leaves the clock alone.
/// Prints the play time at every tenth floor, and throws std::runtime_error when stuck.
void runCampaign(Driver& driver, int floor);

}  // namespace playtest
