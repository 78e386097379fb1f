/*
 * Fills the settings window from the shared settings and the player's record, and answers its
 * taps. `initSettingPanel` redraws what the main window shows, while the statistics are read when
 * their sheet is shown. A switch's tap changes the setting first and then calls the refresh that
 * draws it, so the picture follows the stored value. Closing the settings or the introduction
 * clears the game's pause flag.
 */
#include "frame/views/settings/setting_panel.h"

#include "data/rules/player_time.h"
#include "data/rules/store/save_format.h"
#include "frame/rules/numeric.h"
#include "frame/views/loading/loading_scene.h"
#include "frame/views/popouts/popout_controller.h"
#include "home/rules/progress.h"
#include "online/views/account/save_manager.h"

namespace game {
namespace {

// About 0.49, so the icon of a switch that is off is drawn at roughly half strength.
constexpr float offAlpha = 125.F / 255;
constexpr int femaleSex = 2;

// Shared by the main window and the statistics sheet, so both show the same name and generation.
// Generation 0 empties and hides the second line; any other puts its numeral before the translated
// word.
void showKingdom(Text& name, Text& generationLine) {
    const int generation = SDDataManager::GetDimension();
    name.setText(player().kingdomName);
    generationLine.setText(generation == 0 ? "" : HLSettingPanel::getKindomDimension(generation) + T("Generation"));
    generationLine.setActive(generation != 0);
}

}  // namespace

void HLSettingPanel::Switch::show(bool on) const {
    icon->color.a = on ? 1 : offAlpha;
    lever->setSprite(on ? "Kit/switch/on" : "Kit/switch/off");
}

void HLSettingPanel::initSettingPanel() {
    refreshMusicState();
    refreshBackHomeState();
    refreshHapticTouchBtnState();
    refreshKindomName();
    DebugButton->setActive(settings().IsDebug);
    // A sheet left open when the settings last closed would otherwise come back with them.
    playerInfoPanel->setActive(false);
    saveManager().checkUserLogInState();
    saveManager().checkInviteBadges();
}

// Both sound taps end here, after the setting has changed, so the game manager is called with the
// new values in place.
void HLSettingPanel::refreshMusicState() const {
    musicImage.show(settings().isMusicOn);
    soundImage.show(settings().isSoundEffectOn);
    gameManager().UpdateMusicAndSoundState();
}

void HLSettingPanel::refreshBackHomeState() const {
    const std::string& scene = world().scenes().activeName();
    logDebug("Current Scene Name:" + scene);
    backHomeBtn->setActive(scene == "GameScene");
}

void HLSettingPanel::refreshHapticTouchBtnState() const {
    hapticImage.show(settings().enableHapticTouch);
}

void HLSettingPanel::refreshKindomName() const {
    portrait->setSprite(player().sex == femaleSex ? "Portraits/queen" : "Portraits/king");
    showKingdom(*kingdomNamePart1, *kingdomNamePart2);
}

void HLSettingPanel::refreshPlayerInfoText() const {
    const float exactMinutes = static_cast<float>(SDDataManager::GetPlayerOnlineTime()) / 60;
    // Keeps two decimals: 100 seconds are 1.6667 minutes, which become 166.67, then 167, then
    // 1.67.
    const float minutes = static_cast<float>(roundHalfEven(exactMinutes * 100)) / 100;
    // Labels and values are two separate texts matched by line alone, so a row added or moved here
    // needs the same change in the values below.
    playerInfoText->setText(
        cat(T("PlayerGameTime"), "：\n", T("PlayerBattleTimes"), "：\n", T("PlayerMaxPassLevel"), "："));
    playerInfoText2->setText(cat(formatFloat(minutes), T("MINUTE"), '\n', settings().battleTimes.get(), '\n',
                                 SDDataManager::GetMaxPassLevel()));
    showKingdom(*kingdomNameInfo1, *kingdomNameInfo2);
}

std::string HLSettingPanel::getKindomDimension(int generation) {
    std::string numeral = generationNumeral(generation);
    logDebug(cat(generation, ':', numeral, "世"));
    return numeral;
}

void HLSettingPanel::testKingdomName() {
    for (int generation = 0; generation <= 1000; ++generation) getKindomDimension(generation);
}

void HLSettingPanel::testBytesToString() {
    HexStringToBytes(bytesToHexString("\x01\x02\xFE\xFF"));
}

void HLSettingPanel::musicBtnTapped() const {
    settings().isMusicOn = !settings().isMusicOn;
    refreshMusicState();
}

void HLSettingPanel::soundEffectBtnTapped() const {
    settings().isSoundEffectOn = !settings().isSoundEffectOn;
    refreshMusicState();
}

void HLSettingPanel::hapticTouchBtnTapped() const {
    settings().enableHapticTouch = !settings().enableHapticTouch;
    refreshHapticTouchBtnState();
}

void HLSettingPanel::showPlayerInfoPanel() const {
    uiEffects().showAnimFadeIn(*playerInfoPanel);
    refreshPlayerInfoText();
}

void HLSettingPanel::hidePlayerInfoPanel() const {
    uiEffects().hideAnimFadeOut(*playerInfoPanel);
}

void HLSettingPanel::VersionContentBtnTapped() {
    gameManager().popVersionContent();
}

void HLSettingPanel::backHomeBtnTapped() {
    // Leaving and the reset of the run's values wait together for the player's answer.
    askToConfirm(T("BACK_HOME_HINT"), [] {
        SLLoadingSceneController::LoadScene("HomeScene");
        SDGameManager& run = gameManager();
        run.goldRate = 1;
        run.isSpeed3ModeEnabled = false;
        run.isShowInteAds = true;
    });
}

// The introduction takes the place of the settings, so the pause is set again after `hide`.
// Closing it leads back to the game, not to the settings.
void HLSettingPanel::introBtnTapped() const {
    hide();
    introPanel->bringToFront();
    uiEffects().showAnimFadeIn(*introPanel);
    gameManager().isGamePaused = true;
}

void HLSettingPanel::introCloseBtnTapped() const {
    uiEffects().hideAnimFadeOut(*introPanel);
    gameManager().isGamePaused = false;
}

void HLSettingPanel::closeBtnTapped() const {
    gameManager().isGamePaused = false;
    hide();
}

}  // namespace game
