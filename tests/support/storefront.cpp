/*
 * Registers a scene with the store and the services around it, and drives the game there for
 * tests. The functions at the end work directly on the player's data, without going through the
 * screen.
 */
#include "support/storefront.h"

#include "forge/rules/items.h"
#include "frame/views/popouts/popout_controller.h"
#include "frame/views/top_bar/player_info_controller.h"
#include "inventory/rules/bag_capacity.h"
#include "online/rules/time_manager.h"
#include "online/views/online_scene.h"
#include "store/views/store_scene.h"

namespace game {
namespace {

const SceneRegistration scene("Storefront", [](Node& root) {
    addTopBar(root);
    addOnlineServices(root);
    addPlayServices(root);
    addStore(root);
});

struct RecordingHost : platform::HostActivity {
    void call(const std::string& method, const std::vector<std::string>& arguments) override {
        std::string joined;
        // The first argument is known by its address, not its value, so equal arguments are still
        // parted: "buy" with "a" and "a" is kept as "buy(a, a)".
        for (const std::string& argument : arguments) joined += (&argument == arguments.data() ? "" : ", ") + argument;
        calls.push_back(cat(method, '(', joined, ')'));
    }

    /// Its watcher and its sheets still point at it.
    std::unique_ptr<platform::HostActivity> replaced;
    std::vector<std::string> calls;
};

}  // namespace

Storefront::Storefront(const std::string& channel, std::function<void(platform::Settings&)> adjust)
    : Driver({.options = {.language = "en", .channel = channel},
              .adjust = [adjust = std::move(adjust)](platform::Settings& launch) {
                  launch.edition.IsHideGem = false;
                  // Runs after the line above, so a caller can override it. An empty function is
                  // skipped, as calling one would throw.
                  if (adjust) adjust(launch);
              }}) {
    enter();
}

void Storefront::enter() {
    jumpToScene("Storefront");
    HLTimeManager::Instance().checkRealNetTime(false);
    wait(0.1);
}

void Storefront::dismissAlerts() {
    for (SLPopoutController* alert : world().root().getAllInChildren<SLPopoutController>()) {
        // An alert with neither button is left alone.
        if (alert->okayButton || alert->confirmButton) alert->ConfirmTapped();
    }
    wait(1);
}

void Storefront::hear(const char* receiver, const std::string& method, const std::string& argument) {
    device().answers.send(receiver, method, argument);
    wait(0.05);
}

// The list belongs to the recorder, which the device now owns, so the reference lasts only as long
// as that recorder does. A second call wraps the first recorder in a new one, and the earlier list
// then stops growing.
std::vector<std::string>& Storefront::recordHost() {
    auto recorder = std::make_unique<RecordingHost>();
    std::vector<std::string>& calls = recorder->calls;
    recorder->replaced = std::move(device().host);
    device().host = std::move(recorder);
    return calls;
}

void fillEquipmentBags() {
    // Takes the room away instead of adding items, so equipmentOwned() gives the same count before
    // and after.
    for (const EquipType kind : equipKinds) bagCapacity(kind) = 0;
}

void fillPotionBag() {
    // Unlocks exactly as many places as there are entries: with 3 entries, 3 places.
    player().potionUnlockedNum = player().potions.size();
}

int equipmentOwned() {
    int copies = 0;
    for (const EquipType kind : equipKinds) {
        for (const EquipStack& stack : ownedStacks(kind)) {
            // Adds up copies, not stacks: a stack of 3 and a stack of 1 make 4.
            if (stack.id != placeholderItemId) copies += stack.num;
        }
    }
    return copies;
}

int potionsOwned() {
    int potions = 0;
    for (const auto& stack : player().potions) potions += stack->num;
    return potions;
}

}  // namespace game
