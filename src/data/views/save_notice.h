#pragma once

#include "frame/rules/singleton.h"

namespace game {

class SLPopoutController;

/// Tells the player, over whatever scene is up, that their progress is not being saved, or that the save found at the
/// start could not be read and was kept. Its window outlives scene switches until the player closes it.
class SaveNotice : public PersistentSingleton<SaveNotice> {
public:
    void update() override;

    /// The window that says it, in the player's language.
    static SLPopoutController& tell(std::string_view titleKey, std::string_view messageKey);
};

}  // namespace game
