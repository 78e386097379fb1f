#pragma once

namespace playtest {

class Driver;

/// Taps, double-taps, drags, types and waits at random among whatever is shown, and restarts a game that quits. Now
/// and then it heads home, and fails when it cannot. The driver's seed decides everything. A failure lists the last
/// things it did.
void runMonkey(Driver& driver, int taps);

}  // namespace playtest
