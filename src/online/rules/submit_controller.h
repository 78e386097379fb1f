#pragma once

#include <string>

#include "frame/rules/singleton.h"

namespace game {

/// Reports the player's role to the partner channel. On every other channel it sends nothing.
class HLSubmitController : public PersistentSingleton<HLSubmitController> {
public:
    /// Also stamps the role's creation time.
    void createRoleSubmit();
    void enterGameSubmit() { summbit("enterGameSubmit"); }
    void crossDimensionSubmit() { summbit("crossDimensionSubmit"); }
    void exitGameSubmit() { summbit("exitGameSubmit"); }

    void summbit(const std::string& report);
    static std::string getCurrUnixTime();
};

}  // namespace game
