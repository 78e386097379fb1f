/*
 * Hangs the target bar on the scene's mainTargetPlace, which must already exist, then adds the
 * tutorial.
 */
#include "quests/views/quests_home.h"

#include "home/views/scene/home_scene.h"
#include "quests/views/targets/main_target.h"
#include "quests/views/tutorial/tuts_controller.h"

namespace game {

void addQuestsToHome(SDHomeScene& home) {
    ui::Box(*home.mainTargetPlace).add<HLMainTarget>("mainTargetBtn");
    addTutorialToHome(home);
}

}  // namespace game
