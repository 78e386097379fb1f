/*
 * Keeps a list of observers for each name and calls their handlers, in order of registration,
 * within the post itself. The other ways to post build a `Notification` and end in the one that
 * takes it whole. The centre is made on demand in the active scene and found again through the
 * world's state.
 */
#include "frame/rules/notification_center.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace game {
namespace {

constexpr const char* objectKey = "_PostNotificationObject";

struct SharedBus {
    Ref<NotificationCenter> defaultCenter;
};

}  // namespace

Ref<Component> NotificationCenter::Notification::object() const {
    const auto found = data.find(objectKey);
    // The cast needs exactly the type that `PostNotificationWithObject` stores; anything else
    // under this key throws.
    return found == data.end() ? nullptr : std::any_cast<Ref<Component>>(found->second);
}

NotificationCenter& NotificationCenter::DefaultCenter() {
    Ref<NotificationCenter>& center = world().state<SharedBus>().defaultCenter;
    // The reference turns empty when the centre goes with its scene. The next call then makes a
    // new centre, which has no observers yet.
    if (!center) center = world().scenes().active().addChild("Default Notification Center").add<NotificationCenter>();
    return *center;
}

void NotificationCenter::AddObserver(Component& observer, std::string_view name, Handler handler) {
    if (name.empty()) return logDebug("Null name specified for notification in AddObserver.");
    auto& list = observations[std::string(name)];
    // Compares the observer and not the handler, so the first handler stays.
    if (std::ranges::count(list, Ref(observer), &Observation::observer) == 0) {
        list.push_back({observer, std::move(handler)});
    }
}

void NotificationCenter::AddObserver(Component& observer, std::string_view name, Action handler) {
    AddObserver(observer, name, [handler = std::move(handler)](const Notification&) { handler(); });
}

void NotificationCenter::RemoveObserver(Component& observer, std::string_view name) {
    const auto found = observations.find(name);
    if (found == observations.end()) return;
    std::erase_if(found->second, [&](const Observation& each) { return each.observer.get() == &observer; });
    if (found->second.empty()) observations.erase(found);
}

void NotificationCenter::PostNotification(const Notification& notification) {
    if (notification.name.empty()) return logDebug("Null name sent to PostNotification.");
    const auto found = observations.find(notification.name);
    if (found == observations.end()) return;
    // Observers destroyed since the last post are dropped here, as nothing requires them to
    // unregister.
    std::erase_if(found->second, [](const Observation& each) { return !each.observer; });

    // A copy, since a handler may register or unregister.
    for (const Observation& each : std::vector(found->second)) {
        // An earlier handler of this same post may have destroyed this observer. One that was
        // merely unregistered meanwhile is still called, and one that was added waits for the next
        // post.
        if (!each.observer) continue;
        each.observer->guard(notification.name.c_str(), [&] { each.handler(notification); });
    }
}

void NotificationCenter::PostNotification(Component* sender, std::string_view name, Notification::Data data) {
    PostNotification({.sender = sender, .name = std::string(name), .data = std::move(data)});
}

void NotificationCenter::PostNotificationWithString(Component* sender, std::string_view name, std::string text) {
    PostNotification({.sender = sender, .name = std::string(name), .quickAccessString = std::move(text)});
}

void NotificationCenter::PostNotificationWithObject(Component* sender, std::string_view name, Component& behaviour) {
    PostNotification(sender, name, {{objectKey, Ref(behaviour)}});
}

}  // namespace game
