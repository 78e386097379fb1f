#pragma once

#include <string>

#include "frame/views/panel.h"

namespace game {

class HLTutsController;
class SDPageController;

/// The kingdom card: level, title and statistics, the only place where the kingdom is raised or renamed, and the
/// sharing of its picture.
class HLSharePanel : public Panel {
public:
    static constexpr int renamePrice = 50;

    /// The kind of share that was started last; whichever share succeeds next is credited to it.
    SDConstants::ShareType shareType = SDConstants::ShareType::ALL;
    /// A share has succeeded, and the next update rewards it.
    bool shareFlag = false;

    void showSharePanel();
    void initSharePanel();
    /// What the next unlock level opens.
    static std::string getHintTextByKindomLv(int lv);
    static void infoBtnTapped();
    void closeBtnTapped();

    /// Takes every level that is due.
    void upgradeKindomLvBtnTapped();
    void closeUpgradePanel();

    void renameBtnTapped();
    void getRandomNameBtnTapped();
    void confirmNameBtnTapped();
    void closeRenamePanel();

    void refershWeiBoWechatMoments();
    void ShareButtonTapped() { share(SDConstants::ShareType::ALL); }
    void ShareWeiBoButtonTapped() { share(SDConstants::ShareType::WeiBo); }
    void ShareFriendButtonTapped() { share(SDConstants::ShareType::WechatMoments); }

    void build(Node& root) override;
    void start() override;
    void update() override;

private:
    void buildRuler(ui::Box page);
    void buildLevel(ui::Box page);
    void buildShareButtons(ui::Box page);
    void buildRenamePanel(ui::Box root);
    void buildUpgradePanel(ui::Box root);

    void share(SDConstants::ShareType type);
    Routine IEShareScreenShot(SDConstants::ShareType type);

    Link<HLTutsController> tutsController;

    Ref<Image> kindomImg;
    Ref<Text> kingdomNameInfo1;
    Ref<Text> kingdomLv;
    Ref<Text> kingdomTitle;
    Ref<Text> kingdomNextTitle;
    Ref<ui::Bar> kingdomProgess;
    Ref<Text> kingdomHint;
    Ref<Text> kingdomLvHint;
    Ref<ui::PushButton> upgradeKindomLvBtn;
    Ref<Text> playerInfoText;
    Ref<Image> codeImage;
    Ref<SDPageController> pageController;

    Ref<Node> kingdomNamePanel;
    Ref<InputField> inputField;
    Ref<Node> kingdomNameHint;

    Ref<Node> kingdomUpgradePanel;
    Ref<Text> kingdomUpgradeReward;
    Ref<Image> lvUpImg;

    Ref<Node> shareHintText;
    Ref<Node> weiboBtn;
    Ref<Node> momentsBtn;
    Ref<Node> weiboBtnText;
    Ref<Node> momentsBtnText;
};

}  // namespace game
