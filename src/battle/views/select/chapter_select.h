#pragma once

#include "battle/rules/run.h"
#include "frame/views/panel.h"

namespace game {

class HLChapterSelect;
class SDLevelSelect;

/// The card of one infinite chapter, with a button for each of its five chapters.
class HLSingleInfiniteChapter : public Component {
public:
    int chapterIndex = 0;

    void initChapter(int index);
    void chapterSelectBtnTapped(int index);

    void build(Node& root) override;

private:
    struct Choice {
        Ref<Image> btnImg;
        Ref<Image> numImg;
        Ref<Text> floorsText;
        Ref<Node> selectedAnim;
    };

    Ref<HLChapterSelect> chapterSelect;
    Ref<Text> title;
    Ref<Text> subtitle;
    Ref<Text> des;
    Ref<Image> storyBg;
    std::array<Choice, battle::chaptersPerInfiniteChapter> choices;
};

/// An endless carousel made of three cards, which are refilled around the one in view after every swipe.
class ScrollRectToggleManage : public Component {
public:
    /// The infinite chapter in view.
    int currChapterIndex = 0;

    void initChapter(int index) { gotoChapter(index); }
    void gotoChapter(int centerIndex);
    void gotoLastChapter() { gotoChapter(std::max(currChapterIndex - 1, 0)); }
    void gotoNextChapter() { gotoChapter(currChapterIndex + 1); }
    void BackToStartChapter() { gotoChapter(pickedInfiniteChapter()); }
    void BackToFirstChapter() { gotoChapter(0); }

    void build(Node& root) override;
    void update() override;

private:
    int pickedInfiniteChapter() const;
    /// From 0, the first card, to 1, the third.
    float position() const;
    void setPosition(float position);
    float restingPosition() const { return currChapterIndex == 0 ? 0 : 0.5F; }
    void fingerLifted();
    void refreshButtons();

    Ref<HLChapterSelect> chapterSelect;
    Ref<ScrollView> scrollRect;
    std::vector<Ref<HLSingleInfiniteChapter>> cards;
    Ref<Node> leftArrow;
    Ref<Node> backFirstChapter;
    Ref<Node> backCurrChapter;
    /// True while it snaps to `targetPos`.
    bool isDrag = false;
    float targetPos = 0;
};

/// One row of the plain list of chapters.
class HLSingleChapter : public Component {
public:
    int chapterIndex = 0;

    void initSingleChapterItem();
    void chapterBtnTapped();

    void build(Node& root) override;

private:
    Ref<ui::PushButton> button;
};

/// Picks the chapter that the level select shows: from a carousel, or from a plain list.
class HLChapterSelect : public Panel {
public:
    /// The chapter picked last.
    int currChapterIndex = 0;
    Ref<ScrollRectToggleManage> scrollRectToggleManage;

    /// Shows the carousel, on the last open infinite chapter.
    void initInfiniteChapter();
    /// Shows the plain list.
    void initChapter();
    /// Hands the chapter to the level select, and closes.
    void pick(int chapter);
    void refreshLevels();
    void closeBtnTapped();
    void resetScollViewPosition();

    void build(Node& root) override;

private:
    void showList(bool shown);

    Link<SDLevelSelect> levelSelect;
    Ref<ui::Tabs> tabs;
    Ref<ScrollView> scrollRect;
};

}  // namespace game
