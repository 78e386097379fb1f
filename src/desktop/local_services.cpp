/*
 * Loads the local services from a shared library on first use, starts them, and points the game's
 * empty addresses at them.
 */
#include "desktop/local_services.h"

#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>

#include "desktop/services/entry.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

constexpr const char* libraryName = "libquillmarch-services.so";

/// Beside the program in a build tree; in ../lib/quillmarch once installed.
fs::path libraryFile() {
    // The link gives the program's real path, whatever the working folder is. A program in
    // /usr/bin without the library beside it looks in /usr/lib/quillmarch.
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path beside = programFolder / libraryName;
    return fs::exists(beside) ? beside : programFolder.parent_path() / "lib/quillmarch" / libraryName;
}

/// Loaded once, and kept to the end: the services' threads run its code.
ServicesEntry entry() {
    // If loading throws, the static stays unset and the next call tries again.
    static const ServicesEntry found = [] {
        const fs::path file = libraryFile();
        // RTLD_NOW makes a missing symbol fail here, not in the middle of a request.
        void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
        void* start = library ? dlsym(library, servicesEntryName) : nullptr;
        if (!start) {
            const char* why = dlerror();
            throw std::runtime_error("cannot load the local services from " + file.string() + ": " +
                                     (why ? why : "it has no entry"));
        }
        return reinterpret_cast<ServicesEntry>(start);
    }();
    return found;
}

}  // namespace

std::unique_ptr<LocalServices> startLocalServices(const platform::Settings& settings, const std::string& folder,
                                                  const platform::Clock& clock, int port) {
    // The entry hands over a raw pointer, owned from here on.
    return std::unique_ptr<LocalServices>(entry()(settings, folder, clock, port));
}

void fillAddresses(platform::Addresses& addresses, const std::string& address) {
    // An address that is already set stays. Only the time page gets a path of its own; the others
    // take the bare address.
    if (addresses.timePage.empty()) addresses.timePage = address + "/time";
    for (std::string* server : {&addresses.parameterServer, &addresses.paymentServer, &addresses.backend}) {
        if (server->empty()) *server = address;
    }
}

void fillAddresses(platform::Settings& settings, const LocalServices& services) {
    // Must come before the addresses are filled: afterwards the backend is no longer empty, and
    // the key would never be set.
    if (settings.addresses.backend.empty()) settings.keys.backendAppKey = services.backendKey();
    fillAddresses(settings.addresses, services.address());
}

}  // namespace desktop
