/*
 * Opens the loopback socket that the local services listen on, and answers questions about a
 * socket without waiting on it or taking bytes from it. Port 0 lets the system choose a port,
 * which portOf then reads back. Both close the socket they hold before they throw, so a caller
 * that catches the error must not close it again.
 */
#include "desktop/services/sockets.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <stdexcept>
#include <string>

namespace desktop {

int listenOnLoopback(int port, std::chrono::seconds keptBySystem) {
    const int listening = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (listening < 0) throw std::runtime_error("no socket for the local services");
    // Lets a restarted server take its port at once; a second server still cannot share it and split the players.
    const int on = 1;
    ::setsockopt(listening, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    // The option takes whole seconds as an int.
    const int defer = static_cast<int>(keptBySystem.count());
    ::setsockopt(listening, IPPROTO_TCP, TCP_DEFER_ACCEPT, &defer, sizeof defer);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listening, SOMAXCONN) != 0) {
        ::close(listening);
        throw std::runtime_error(port == 0 ? "no port is free for the local services"
                                           : "cannot listen on 127.0.0.1:" + std::to_string(port));
    }
    return listening;
}

int portOf(int socket) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    if (::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        ::close(socket);
        throw std::runtime_error("the services' port is unknown");
    }
    return ntohs(address.sin_port);
}

bool hungUp(int socket) {
    // A timeout of 0 makes poll return at once. POLLHUP and POLLERR are reported unasked, while
    // POLLRDHUP has to be requested.
    pollfd watched{.fd = socket, .events = POLLRDHUP, .revents = 0};
    return ::poll(&watched, 1, 0) > 0 && (watched.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
}

bool hasUnread(int socket) {
    int unread = 0;
    // A query that fails counts as unread bytes.
    return ::ioctl(socket, FIONREAD, &unread) != 0 || unread != 0;
}

}  // namespace desktop
