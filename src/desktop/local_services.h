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
    LocalServices() = default;
    LocalServices(const LocalServices&) = delete;
    LocalServices& operator=(const LocalServices&) = delete;
    /// Stops them.
    virtual ~LocalServices() = default;

    /// For example "http://127.0.0.1:41523".
    virtual std::string address() const = 0;
    /// What callers of the backend must send as `X-App-Key`: the settings' key, or, where they leave it empty, one
    /// made at random when the services started. Never log it.
    virtual std::string backendKey() const = 0;
};

/// Starts the local services, from their own library: its HTTP server, SQLite and libcrypto are loaded now rather
/// than with the program, where they would hold back the first frame. They keep their database in `folder`; where
/// that is full or read-only when they start, they read a copy of it and refuse every change with 503 until they start
/// again. Port 0 takes any free one. `clock` must outlive the services.
/// Throws `std::runtime_error` when the port is taken or the library cannot be loaded.
std::unique_ptr<LocalServices> startLocalServices(const platform::Settings& settings, const std::string& folder,
                                                  const platform::Clock& clock, int port = 0);

/// Points every address that is still empty at the local services that run at `address`.
void fillAddresses(platform::Addresses& addresses, const std::string& address);
/// The same for a game's settings; when that makes `services` its backend, the game sends their key.
void fillAddresses(platform::Settings& settings, const LocalServices& services);

}  // namespace desktop
