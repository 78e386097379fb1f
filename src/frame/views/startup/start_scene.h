#pragma once

#include <string>

#include "frame/rules/ruler_names.h"
#include "frame/views/panel.h"

namespace game {

class HLVeskarLeanCloud;

/// The title screen, "Open". It keeps no state between taps: each tap on the start button looks for the first thing
/// that is still missing (the partner's login and cloud save, sex, name, version notes), or else enters the game.
class HLStartScene : public Component {
public:
    Ref<Node> kingdomNamePanel;
    Ref<Node> kingdomSexPanel;
    Ref<Node> kingdomNameHint;
    Ref<InputField> inputField;
    Ref<Image> logoImg;
    Ref<Node> buttonStartText;
    Ref<Node> buttonStartLoading;
    /// Flames and embers, for a kingdom whose sword has been drawn.
    Ref<Node> fireEffect;
    Ref<Node> fire;
    Ref<Node> permissionPanel;
    Ref<HLVeskarLeanCloud> saveManager;
    // Set by the host's answers.
    bool isDeviceSupportGooglePlay = false;
    bool isAllPermissionOK = false;

    void refreshLogo();
    void refreshFire() const;
    void startBtnTapped();
    /// The start button spins, and ignores taps, for a moment.
    void ShowButtonStart() { startRoutine(IEShowButtonStart()); }

    void showNamePanel() const;
    void confirmNameBtnTapped();
    void getRandomNameBtnTapped() const { inputField->setText(getRandomNamePart1()); }
    static std::string getRandomNamePart1() { return randomRulerName(); }
    static bool checkKindomNameExist();

    static bool checkVQLogin() { return gameManager().isVQLogin; }
    static void loginVQ();
    static void changeVQAccount();

    static void checkPermission();
    void nextBtnTapped() const;
    Routine IEShowPermissionPanel();
    bool checkSupportGPService() const { return isDeviceSupportGooglePlay; }
    bool checkAllGPPermission() const { return isAllPermissionOK; }

    static void popoutDownLoadAlert();
    static void gotoDownloadPage();
    /// Asks the parameter server whether purchases are open. Any failure shuts them.
    static void checkDovIvi();
    /// The iOS edition's switch for ads; no other asks it.
    static void check();

    void build(Node& root) override;
    void start() override;

private:
    void buildMenu(ui::Box screen);
    void buildNamePanel(ui::Box sheet);
    void buildPermissionPanel(ui::Box sheet);
    bool passPartnerAccount() const;
    bool passSexAndName() const;
    Routine IEShowButtonStart();
};

}  // namespace game
