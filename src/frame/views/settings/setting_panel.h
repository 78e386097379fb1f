#pragma once

#include <string>

#include "frame/rules/ruler_names.h"
#include "frame/views/panel.h"

namespace game {

/// The settings window of every edition. Its account tab belongs to `HLSaveManager`.
/// The game stays paused from the top bar's tap until this window, or the introduction that replaced it, closes.
class HLSettingPanel : public Panel {
public:
    /// A tile that switches something on and off.
    struct Switch {
        Ref<Image> icon;
        Ref<Image> lever;

        void show(bool on) const;
    };

    Switch musicImage;
    Switch soundImage;
    Switch hapticImage;
    Ref<Node> backHomeBtn;
    Ref<Node> DebugButton;
    Ref<Image> portrait;
    Ref<Text> kingdomNamePart1;
    Ref<Text> kingdomNamePart2;

    Ref<Node> playerInfoPanel;
    Ref<Text> playerInfoText;
    Ref<Text> playerInfoText2;
    Ref<Text> kingdomNameInfo1;
    Ref<Text> kingdomNameInfo2;
    Ref<Node> introPanel;

    /// Call on every opening.
    void initSettingPanel();
    void refreshMusicState() const;
    void refreshBackHomeState() const;
    void refreshHapticTouchBtnState() const;
    void refreshKindomName() const;
    void refreshPlayerInfoText() const;
    static void refreshGameCenterID() {}

    static std::string getKindomDimension(int generation);
    static std::string getChar(int digit) { return chineseDigit(digit); }
    /// Logs the numerals of 0 to 1000.
    static void testKingdomName();
    /// Takes four bytes to their hex text and back, and keeps nothing.
    static void testBytesToString();

    void musicBtnTapped() const;
    void soundEffectBtnTapped() const;
    void hapticTouchBtnTapped() const;
    void showPlayerInfoPanel() const;
    void hidePlayerInfoPanel() const;
    static void VersionContentBtnTapped();
    static void backHomeBtnTapped();
    void introBtnTapped() const;
    void introCloseBtnTapped() const;
    void closeBtnTapped() const;

    void build(Node& root) override;

private:
    void buildGamePage(ui::Box page);
    void buildPlayerInfo(ui::Box sheet);
    void buildIntro(ui::Box sheet);
};

}  // namespace game
