#pragma once

// The test period of builds that start with purchases hidden: they open 15 minutes after the player first came by.
namespace game {

/// Starts the period, unless it has been started or purchases are not hidden.
void stampStoreGate();
/// Whether purchases are open. Once they are, they stay open until the game ends.
bool isStoreGateOpen();
/// The same, but a refusal shows the tip.
bool passStoreGate();

}  // namespace game
