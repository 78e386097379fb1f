#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "frame/rules/game_namespace.h"

namespace game {

/// What the data gateway announces.
namespace notifications {
inline constexpr std::string_view CoinsNumberChanged = "CoinsNumberChanged";
inline constexpr std::string_view GemsNumberChanged = "GemsNumberChanged";
inline constexpr std::string_view KnightsNumberChanged = "KnightsNumberChanged";
inline constexpr std::string_view ElfStoneNumberChanged = "ElfStoneNumberChanged";
inline constexpr std::string_view CrystalNumberChanged = "CrystalNumberChanged";
}  // namespace notifications

/// The message bus. It goes with its scene, so observers register again whenever their scene starts:
///
///     NotificationCenter::DefaultCenter().AddObserver(*this, notifications::GemsNumberChanged, [this] { ... });
class NotificationCenter : public Component {
public:
    struct Notification {
        using Data = std::map<std::string, std::any>;

        Ref<Component> sender;
        std::string name;
        Data data;
        std::string quickAccessString;

        /// The component that was posted with `PostNotificationWithObject`, if any.
        Ref<Component> object() const;
    };
    using Handler = std::function<void(const Notification&)>;

    static NotificationCenter& DefaultCenter();

    /// An observer has one handler for a name: registering again changes nothing. The handler is called even while
    /// the observer's node is inactive, but never once it is destroyed, so it may capture the observer.
    void AddObserver(Component& observer, std::string_view name, Handler handler);
    void AddObserver(Component& observer, std::string_view name, Action handler);
    void RemoveObserver(Component& observer, std::string_view name);

    /// Every handler has run when a post returns. A handler that throws is reported and disturbs nobody else.
    void PostNotification(const Notification& notification);
    void PostNotification(Component* sender, std::string_view name, Notification::Data data = {});
    void PostNotificationWithString(Component* sender, std::string_view name, std::string text);
    void PostNotificationWithObject(Component* sender, std::string_view name, Component& behaviour);

private:
    struct Observation {
        Ref<Component> observer;
        Handler handler;
    };

    std::map<std::string, std::vector<Observation>, std::less<>> observations;
};

}  // namespace game
