/*
 * Describes the pictures of the account tab, the invitations, the cloud save and the screens that
 * belong to the host. Most recipes go through one helper, which stores a phone number, picks the
 * channel, opens the settings and plays a tap script on the account tab. The others run a single
 * call on the default backdrop. Scripts and lambdas are only stored when the table is built, and
 * the game is first touched when the gallery runs a recipe.
 */
#include "data/rules/data_manager.h"
#include "frame/rules/device.h"
#include "frame/views/settings/setting_panel.h"
#include "frame/views/top_bar/player_info_controller.h"
#include "gallery/entry.h"
#include "online/rules/host.h"
#include "online/views/account/invite_panel.h"
#include "online/views/account/save_manager.h"
#include "store/rules/veskar_pay.h"

namespace gallery {
namespace {

using namespace game;

/// Plays the script on the account tab of the settings, and then runs `finish`.
Recipe account(
    std::string phone, std::string script, Action finish = [] {},
    SDConstants::ChannelType channel = SDConstants::ChannelType::DOVIVI) {
    // The lambdas hold copies of their arguments, because the recipe runs long after this call has
    // returned.
    return {.prepare = [phone](Driver&) { player().lastLoginPhoneNumber = phone; },
            .open =
                [script, finish, channel](Driver& game) {
                    // The account tab is laid out for the edition when the settings are first built.
                    gameManager().channelType = channel;
                    // Only VESKAR turns this off, so the IOS entry has it on as well.
                    gameManager().isDovIviVersion = channel != SDConstants::ChannelType::VESKAR;
                    addTopBar(world().scenes().active());
                    panel<HLSettingPanel>().show();
                    panel<HLSettingPanel>().initSettingPanel();
                    // The tab is tapped first, so a script passed in starts on the account tab.
                    game.play("tap accountTab\n" + script);
                    // Runs after the script, so it can work on a panel that the script has just
                    // opened, as inviteThreeFriends does.
                    finish();
                }};
}

/// The partner's account is logged in by the host.
Recipe partnerAccount() {
    Recipe recipe = account("", "", [] {}, SDConstants::ChannelType::VESKAR);
    // Replaces the whole prepare step, so no phone number is stored; the user id takes its place.
    recipe.prepare = [](Driver&) { HLVeskarPay::Instance().p_userId = "player1"; };
    return recipe;
}

Recipe showing(const Action& open) {
    return {.open = [open](Driver&) { open(); }};
}

// Relies on the script having tapped inviteBtn and waited a second. The fields are set after that,
// so the opening cannot overwrite them, and before initInvitePanel.
void inviteThreeFriends() {
    HLInvitePanel& invites = panel<HLInvitePanel>();
    invites.inviteNum = 3;
    invites.inviteRewardGetNum = 2;
    invites.myInviteCode = "k7QmRx2WbT9d";
    invites.initInvitePanel();
}

void showAchievements() {
    for (const char* id : {"floor_10", "floor_20", "floor_30"}) device().gameServices->reportProgress(id, 100);
    device().gameServices->showAchievements();
}

void showLeaderboard() {
    // The score is reported before the board is shown, so that the board can include it.
    device().gameServices->reportScore(37, "floors");
    device().gameServices->showLeaderboard();
}

constexpr const char* phone = "13800000000";
// Its users must wrap it in std::string before appending, since two character pointers cannot be
// added.
constexpr const char* upload = "tap uploadBtn\n tap confirmButton\n tap okayButton";

const Entry entries[] = {
    {"online/logged-out", account("", "")},
    {"online/login", account("", "tap loginBtn\n tap phoneInput\n type 13800000000\n tap getCodeBtn\n tap confirmBtn")},
    {"online/account", account(phone, "tap uploadBtn\n tap confirmButton\n tap okayButton")},
    {"online/cover", account(phone, "", [] { HLSaveManager::showLoading("ac_uploading"); })},
    {"online/invites", account(phone, "tap inviteBtn\n wait 1", inviteThreeFriends)},
    {"online/invite-entry", account(phone, "tap inviteBtn\n tap inputTab")},
    {"online/upload-question", account(phone, "tap uploadBtn")},
    {"online/download-time", account(phone, std::string(upload) + "\n tap downloadBtn\n wait 1")},
    {"online/no-cloud-save", account(phone, "tap downloadBtn\n wait 1")},
    {"online/partner-account", partnerAccount()},
    {"online/game-center", account(
                               "", "", [] {}, SDConstants::ChannelType::IOS)},
    {"online/redeem", account(phone, "tap redeemBtn\n tap codeInput\n type gift2026")},
    {"host/partner-login", showing([] { callHost("loginBtnTapped", {""}); })},
    {"host/share", showing([] { device().shareKit->showPlatformList({}, 0, 0); })},
    {"host/sign-in", showing([] { device().gameServices->signIn([](bool) {}); })},
    {"host/leaderboard", showing(showLeaderboard)},
    {"host/achievements", showing(showAchievements)},
};

}  // namespace
}  // namespace gallery
