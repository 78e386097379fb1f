#pragma once

#include <string>
#include <vector>

#include "data/rules/data_manager.h"
#include "frame/rules/device.h"
#include "frame/views/panel.h"
#include "playtest/driver.h"

namespace game {

/// The real game, in English and with a confirmed clock, in a scene that holds only the top bar, the store and the
/// online services. The store's test period is over.
class Storefront : public playtest::Driver {
public:
    explicit Storefront(const std::string& channel = "DOVIVI", std::function<void(platform::Settings&)> adjust = {});

    /// Also after a restart.
    void enter();
    bool showsText(const std::string& text) { return shows({text, true}); }
    bool showsKey(std::string_view key) { return showsText(T(key)); }
    /// Answers every open window with OK or confirm.
    void dismissAlerts();
    /// A message from the host, delivered.
    void hear(const char* receiver, const std::string& method, const std::string& argument = {});
    /// Replaces the host by one that never answers. Each call is kept as "method(argument, argument)".
    std::vector<std::string>& recordHost();
};

/// Leaves no room in the equipment bags, or in the potion bag.
void fillEquipmentBags();
void fillPotionBag();
/// Leaves out the placeholder that every game starts with.
int equipmentOwned();
int potionsOwned();

}  // namespace game
