#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "frame/rules/game_namespace.h"

namespace game {

/// Receives the host's answers about logins and permissions, and carries out the partner's account switch.
class HLGooglePlayManager : public Component {
public:
    /// A switch is being handled, and further ones are ignored.
    bool isUploading = false;

    static void loginVQ();
    static void VQLoginSuccess(const std::string& userId);
    /// Returns to the start screen, after uploading the old account's save when a game is under way.
    void SwitchToOpenScene();
    void uploadData();

    static void popOutMsg(const std::string& message);
    static void showLoading();
    static void hideLoading();

    void awake() override;

private:
    static Routine IEUploadAndSwitch(Ref<HLGooglePlayManager> manager);

    std::shared_ptr<const void> listener_;
};

/// Uploads the save of the partner account that entered the game, behind the cover. A failure is shown.
Routine IEUploadPartnerSave(std::shared_ptr<bool> uploaded);
/// Whether the active scene has a game whose progress the partner account would lose.
bool sceneHoldsProgress();
/// Loads the start screen for another partner account, once any scene change under way has ended.
void returnToStartForAccountSwitch();
Routine IEReturnToStartForAccountSwitch();
/// Points a player who has declined to leave at the upload button.
void remindToUpload();

}  // namespace game
