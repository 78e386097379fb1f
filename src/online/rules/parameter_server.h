#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "frame/rules/game_namespace.h"

namespace game {

/// What the parameter server has answered. After a failure every field is empty.
struct ServerParameters {
    std::optional<long long> resultCode;
    /// "key1" to "key3".
    std::array<std::optional<std::string>, 3> keys;
    /// The developer mode's secret: never log it.
    std::optional<std::string> jumpUrl;

    /// Only the exact text "ON" is on.
    bool isOn(int index) const { return keys.at(index) == "ON"; }
};

enum class ParameterAsker { DovIvi, Partner, IOS, RedeemPanel };

/// Blocks for up to three seconds. A failure is logged, not thrown.
ServerParameters askParameterServer(ParameterAsker asker);

struct RedeemVerdict {
    /// 0 for a good code.
    long long resultCode;
    std::string type;
};

/// Uses a gift code up on the server. None after a failure.
std::optional<RedeemVerdict> verifyRedeemCode(const std::string& code);

/// Shows or hides its own node by one of the server's switches.
class OnlineSwitch : public Component {
public:
    explicit OnlineSwitch(int index, bool shownByDefault = true)
        : defaultShowState(shownByDefault), paramIndex(index) {}

    /// Holds when the server does not answer in full.
    bool defaultShowState;
    /// 0 to 2; any other leaves the node as it is.
    int paramIndex;

protected:
    void follow(ParameterAsker asker);
};

/// The switch of the DovIvi edition. On any other it does nothing.
class HLOnlineParam : public OnlineSwitch {
public:
    using OnlineSwitch::OnlineSwitch;

    void start() override { refreshState(); }
    void refreshState();
    void checkDovIvi() { follow(ParameterAsker::DovIvi); }
    void check() { follow(ParameterAsker::IOS); }
};

/// The switch of the partner edition.
class HLOnlineParamVeskar : public OnlineSwitch {
public:
    using OnlineSwitch::OnlineSwitch;

    bool forceToShow = false;

    void start() override { forceToShow ? setActive(true) : check(); }
    void check() { follow(ParameterAsker::Partner); }
};

}  // namespace game
