// The system's sockets as the local services use them.

#pragma once

#include <chrono>

namespace desktop {

/// A socket that listens on the loopback address, which takes a caller only once its first bytes have come or the
/// system has kept it for that while.
int listenOnLoopback(int port, std::chrono::seconds keptBySystem);

/// The port that the socket listens on; closes it where that is unknown.
int portOf(int socket);

/// Whether the caller has hung up, or at least said it sends no more, as a caller does who leaves.
bool hungUp(int socket);

/// Whether some of what the caller sent waits unread in the socket.
bool hasUnread(int socket);

}  // namespace desktop
