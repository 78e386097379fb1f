#pragma once

#include <optional>
#include <string>
#include <vector>

#include "frame/views/panel.h"

namespace platform {
class BackendObject;
}

namespace game {

class AccountPage;
class HLBasicRedDotController;
class HLInvitePanel;
class LoadingCover;
class PhoneLoginPanel;

/// The player's account: phone login, cloud save and invites. It lives on a node of its own, so that a request goes on
/// when the settings window closes; reach it through `saveManager()`.
class HLSaveManager : public Component {
public:
    static constexpr const char* TEST_USER_UPLAD_NAME = "dovrel00001";

    /// Counts as logged in, under the developer id of the settings.
    bool isDebugAccount = false;
    /// The account tab is open, and not the basic settings.
    bool showSavePanel = false;
    /// When the cloud save was written, once asked. While it is known a download skips the daily limit's test.
    std::string lastUploadTime;
    std::string versionCloud;

    // Copies of the player's invite fields.
    int inviteNum = 0;
    int inviteRewardGetNum = 0;
    std::string myInviteCode;
    std::string inviterCode;
    // The invites' parameters; the backend has not answered while `inviteOpenState` is absent.
    int inviteRewardGemNum = 500;
    std::optional<bool> inviteOpenState;

    Ref<AccountPage> accountPage;
    /// On the account tab and on the invite button.
    std::vector<Ref<HLBasicRedDotController>> inviteRedDots;
    Link<PhoneLoginPanel> loginPanel;
    Link<HLInvitePanel> invitePanel;

    /// Fills the page of the settings window with two tabs, and gives the column of the first, for the basic settings.
    ui::Box buildTabs(ui::Box page);
    void basicSettingBtnTapped() { showTab(false); }
    void accountSettingBtnTapped() { showTab(true); }

    bool isPlayerLogin() const;
    std::string getUserUniqId() const;
    /// Brings the account tab up to date, cooldowns included.
    void checkUserLogInState();

    // The cloud save.
    void uploadBtnTapped();
    void downloladBtnTapped();

    // The phone login.
    void loginBtnTapped() { login(); }
    void login();
    void closeLoginPanel();
    void getCodeBtnTapped();
    void loginByPhone();
    void logoutBtnTapped();
    bool checkPhoneRight() const;
    bool checkCodeRight() const;
    void onGameCenterSignIn(bool succeeded);
    void onGooglePlaySignIn(bool succeeded);

    // Invites.
    void checkInviteBadges() const;
    void inviteBtnTapped();
    void inputInviterCode(const std::string& code);
    /// Claims the invite panel's current tier.
    void addInviteNum();
    static std::string GetRandomInviteCode();
    static void getGem(int num);

    static void showLoading(std::string_view textKey);
    static void hideLoading();
    static void popOutMsg(const std::string& message);

    // For developers; no button is bound to them.
    void testUpload();
    void registerUser() const;

    void start() override;

private:
    void showTab(bool account);
    /// Shows the refusal when nobody is logged in.
    bool requireLogin() const;
    /// The cover hidden and "OP_FAIL"; when the backend left a request unanswered, nothing: the cover goes by itself.
    static void fail(bool unanswered = false);

    Routine IEUpload();
    void uploaded();
    Routine checkLastUploadDataTime();
    void offerDownload();
    Routine IEDownload();
    void savePlayerPrefsData(const platform::BackendObject& cloud);
    Routine IETestUpload();
    Routine IEVerifyPhone(std::string phone, std::string code);
    Routine IEReadInviteSwitch();
    Routine IEOpenInvites();
    Routine IECreditInviter(std::string code);
    Routine setInviterCode(std::string code);
    Routine IEClaimInviteTier();

    Ref<ui::Tabs> tabs_;
    Ref<Node> basicPage_;
    Ref<Node> accountPanel_;
};

/// The scene's account manager, made on first use.
HLSaveManager& saveManager();

}  // namespace game
