#pragma once

#include <string>

#include "frame/views/panel.h"

namespace game {

/// The simpler cloud save of builds whose players sign in with Game Center: no daily limit and no version gate.
class HLLeanCloudManager : public Component {
public:
    /// The player id, once it has been asked for.
    std::string UserUniqId;
    Ref<Text> uploadDataTimeText;

    /// Fills the account tab of the settings.
    void buildPage(ui::Box column);

    /// Empty while signed out.
    std::string getUserUniqId();
    void uploadBtnTapped();
    void downloladBtnTapped();
    static void popOutMsg(const std::string& message);
    /// For developers; no button is bound to it.
    void registerUser();

    void start() override { startRoutine(IEShowUploadTime()); }

private:
    /// Shows the refusal when the player is signed out.
    bool requireSignIn();
    Routine IEShowUploadTime();
    /// Hides the row of the last upload while there is none.
    void showUploadTime(std::string time);
    Routine IEUpload();
    Routine IEDownload();
};

}  // namespace game
