#include "data/views/save_notice.h"

#include "data/rules/store/save_news.h"
#include "engine/engine.h"
#include "frame/rules/localization.h"
#include "frame/views/popouts/popout_controller.h"

namespace game {

void SaveNotice::update() {
    using QVRDataManager::SaveFailure;
    const QVRDataManager::SaveNews news = QVRDataManager::takeSaveNews();
    if (news.failure) {
        tell("SaveFailedTitle", *news.failure == SaveFailure::NoRoom ? "SaveFailedNoRoom" : "SaveFailedFolder");
    }
    // Over the other, which it explains when a save that cannot be read could not be moved aside either.
    if (news.unreadableKept) tell("UnreadableSaveTitle", "UnreadableSaveKept");
}

SLPopoutController& SaveNotice::tell(std::string_view titleKey, std::string_view messageKey) {
    SLPopoutController& window =
        SLPopoutController::CreatePopoutAlert({.title = T(titleKey), .message = T(messageKey)});
    world().scenes().markSurviving(window.node());
    return window;
}

}  // namespace game
