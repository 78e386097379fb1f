#pragma once

#include <memory>
#include <string>

#include "platform/clock.h"
#include "platform/settings.h"

namespace desktop {

/// One small HTTP server that stands in for everything the game reaches over the network: the time page, the
/// parameter server, the partner's payment server and the backend. It serves the loopback interface, on threads of
/// its own, for as long as it lives. docs/services.md lists the paths.
class LocalServices {
public:
    /// Keeps its database in `folder`, or in memory while the folder is full or read-only. Port 0 takes any free one.
    /// `clock` must outlive the services. Throws `std::runtime_error` when the port is taken.
    LocalServices(const platform::Settings& settings, const std::string& folder, const platform::Clock& clock,
                  int port = 0);
    ~LocalServices();

    /// For example "http://127.0.0.1:41523".
    std::string address() const;

private:
    class Server;
    std::unique_ptr<Server> server_;
};

/// Points every address that is still empty at the local services that run at `address`.
void fillAddresses(platform::Addresses& addresses, const std::string& address);

}  // namespace desktop
