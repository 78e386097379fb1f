/*
 * Shows the MatchTime text as a hint popout through the game manager.
 */
#include "frame/rules/game_manager.h"
#include "online/rules/time_manager.h"

namespace game {

void HLTimeManager::popMsg() {
    gameManager().createHintPopout(T("MatchTime"));
}

}  // namespace game
