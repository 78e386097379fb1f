#pragma once

#include <string>
#include <vector>

namespace platform {

/// The program that the game runs inside: purchases, native ads, partner login, permissions, rating. A call returns
/// nothing; the host answers later with named messages (Answers::send).
class HostActivity {
public:
    virtual ~HostActivity() = default;

    virtual void call(const std::string& method, const std::vector<std::string>& arguments) = 0;
};

/// The receivers that the host addresses.
namespace HostReceiver {
inline constexpr const char* login = "HLGooglePlayManager";
inline constexpr const char* redeem = "HLRedeem";
inline constexpr const char* shop = "ShopListener";
inline constexpr const char* ads = "HLAdsInit";
inline constexpr const char* share = "ExternalManager";
}  // namespace HostReceiver

}  // namespace platform
