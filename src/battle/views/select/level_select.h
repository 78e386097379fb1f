#pragma once

#include <vector>

#include "frame/views/panel.h"

namespace game {

class HLBasicRedDotController;
class HLChapterSelect;
class SDHeroSelect;

/// The button that starts a climb at the first of ten floors.
class HLSingleLevelItem : public Component {
public:
    int startLv = 1;
    bool isLevelLocked = false;

    void initSingleLevelItem();
    void levelBtnTapped();

    void build(Node& root) override;

private:
    Ref<Text> levelText;
    Ref<Node> lockImg;
    Ref<Image> bgImage;
    Ref<Image> scenery;
    Ref<Node> goImg;
};

/// Where a climb starts: one chapter's floors beside the battle team.
class SDLevelSelect : public Panel {
public:
    static constexpr int levelNum = 10;

    int currentIndex = 0;
    Ref<SDHeroSelect> heroSelect;
    Ref<HLBasicRedDotController> reddotController;
    Link<HLChapterSelect> chapterSelect;
    /// The buttons' parent. The highest floors come first, so the last button holds the chapter's first floor.
    Ref<Node> content;
    std::vector<Ref<HLSingleLevelItem>> levelItems;
    Ref<Node> chapterSelectBtn;

    /// Shows the chapter of the best floor.
    void initLevelSelect();
    void initLevelSelectByIndex(int index);
    /// A chapter was picked.
    void levelBtnTapped(int index);
    /// Scrolls to the best floor after `time` seconds.
    void resetScollViewPosition(float time);
    /// Redraws the home scene's progress bar.
    void refreshProgress();

    void rideBtnTapped();
    void chapterSelectBtnTapped();
    void closeBtnTapped();

    void build(Node& root) override;

private:
    Routine IEStandAtBestFloorWhileUnseen();
    Routine IEResetScollViewPosition(float time);
    void scrollToBestFloor();

    int currentMaxLv = 0;
    Ref<ScrollView> scrollbar;
    Ref<Text> hintText;
    Ref<Text> currChapterText;
    Ref<Text> chapterTitleText;
    Ref<Node> rideBtn;
    Ref<Node> hintTrans;
    /// Leads to the reborn door while it is open.
    Ref<Node> rebornBtn;
};

/// Has no behaviour; it marks the level select in the scene.
class SDLevelManager : public Component {};

}  // namespace game
