/*
 * Lets the player pick a chapter from a carousel of cards or a two-column list. Both views end in
 * pick(), which stores the chapter, passes it to the level select and closes the panel; both read
 * the stored chapter back to mark it. The carousel owns just three cards: a swipe sets a target,
 * update() eases towards it, and gotoChapter() then refills the cards around the new index and
 * moves the position back. Chapters and cards are counted from zero throughout.
 */
#include "battle/views/select/chapter_select.h"

#include "battle/rules/chapters.h"
#include "battle/views/select/level_select.h"
#include "frame/rules/localization.h"
#include "frame/views/popouts/popout_controller.h"
#include "frame/views/ui_effect_manager.h"
#include "home/rules/progress.h"

namespace game {

using battle::chaptersPerInfiniteChapter;
using battle::floorsPerChapter;

namespace {

constexpr int cardCount = 3;
constexpr float cardWidth = 592;
/// In the carousel's position: from one card to the next, the shortest swipe, and when a snap has arrived.
constexpr float cardStep = 0.5F;
// About 2.4 units of content (0.002 / 0.5 * 592). A shorter move slides back to the same card.
constexpr float shortestSwipe = 0.002F;
// Easing covers only a part of the remaining way per frame, so arrival needs a tolerance, here
// about 1.2 units.
constexpr float snapTolerance = 0.001F;
constexpr float snapSpeed = 5;

constexpr int singlePrefHeight = 70;
constexpr int listColumns = 2;
constexpr int listMargin = 350;

std::string floorsOf(int chapter) {
    // Floors count from one: chapter 0 starts at floor 1, chapter 1 at floorsPerChapter + 1.
    return battle::floorRangeText(chapter * floorsPerChapter + 1, floorsPerChapter);
}

}  // namespace

// The panel

void HLChapterSelect::initInfiniteChapter() {
    showList(false);
    scrollRectToggleManage->initChapter(SDDataManager::getUnlockedChapter());
}

void HLChapterSelect::initChapter() {
    showList(true);
    const ui::Box chapterParent(scrollRect->content());
    // The rows are made anew at each showing, which also updates the mark on the picked chapter;
    // without this they would pile up.
    chapterParent.node().destroyChildren();
    const int count = std::min(SDConstants::chapterMaxNum, SDDataManager::GetDimension() + 1);
    for (int chapter = 0; chapter < count; ++chapter) {
        const auto row = chapterParent.add<HLSingleChapter>(cat("row", chapter));
        row->chapterIndex = chapter;
        row->initSingleChapterItem();
    }
    // Two chapters share a line, so each adds half a line's height: 5 chapters give 5 * 70 / 2 +
    // 350 = 525. The margin also makes up for the half line that an odd count lacks.
    chapterParent.minHeight(static_cast<float>(count * singlePrefHeight / listColumns + listMargin));
    resetScollViewPosition();
}

void HLChapterSelect::showList(bool shown) {
    tabs->select(shown ? 1 : 0);
    scrollRect->setActive(shown);
    scrollRectToggleManage->setActive(!shown);
}

void HLChapterSelect::pick(int chapter) {
    // Stored first, because refreshLevels() reads it.
    currChapterIndex = chapter;
    refreshLevels();
    closeBtnTapped();
}

void HLChapterSelect::refreshLevels() {
    levelSelect->levelBtnTapped(currChapterIndex);
}

void HLChapterSelect::closeBtnTapped() {
    uiEffects().hideAnimToTop(node());
}

void HLChapterSelect::resetScollViewPosition() {
    uiEffects().ScrollToTop(*scrollRect);
}

void HLChapterSelect::build(Node& root) {
    const auto page = ui::window(root, "ChapterSelectTitle", {.onClose = [this] { closeBtnTapped(); }, .height = 950});
    tabs = page.tabs("tabs", {{"realmsTab", "ChapterRealms"}, {"listTab", "ChapterList"}},
                     [this](int tab) { tab == 0 ? initInfiniteChapter() : initChapter(); });
    scrollRectToggleManage = page.add<ScrollRectToggleManage>("carousel").grow();
    scrollRect = page.scrollGrid("list", listColumns, 8);
}

// The plain list

void HLSingleChapter::initSingleChapterItem() {
    button->setText(floorsOf(chapterIndex));
    button->setTone(chapterIndex == node().getInParents<HLChapterSelect>()->currChapterIndex ? Tone::Gold : Tone::Info);
}

void HLSingleChapter::chapterBtnTapped() {
    node().getInParents<HLChapterSelect>()->pick(chapterIndex);
}

void HLSingleChapter::build(Node& root) {
    button = ui::Box(root).asStack().button("chapterBtn", "", Tone::Info, [this] { chapterBtnTapped(); }).small();
}

// The carousel

int ScrollRectToggleManage::pickedInfiniteChapter() const {
    // Whole division finds the card that holds the chapter: with five to a card, chapter 7 is on
    // card 1.
    return chapterSelect->currChapterIndex / chaptersPerInfiniteChapter;
}

float ScrollRectToggleManage::position() const {
    // The content moves left as the position grows: x = 0 is position 0, x = -592 is 0.5 and x =
    // -1184 is 1.
    return -scrollRect->content().position.x / cardWidth * cardStep;
}

void ScrollRectToggleManage::setPosition(float position) {
    scrollRect->content().position.x = -position / cardStep * cardWidth;
}

void ScrollRectToggleManage::gotoChapter(int centerIndex) {
    logDebug(cat(currChapterIndex));
    // Set before the calls below, since restingPosition() and refreshButtons() both depend on it.
    currChapterIndex = centerIndex;
    // The chapter in view goes on the middle card, so 4 fills the cards with 3, 4 and 5. Chapter 0
    // has none before it: the cards hold 0, 1 and 2, and the position rests on the first.
    int shown = std::max(centerIndex - 1, 0);
    for (const auto& card : cards) card->initChapter(shown++);
    setPosition(restingPosition());
    isDrag = false;
    scrollRect->draggable = true;
    refreshButtons();
}

void ScrollRectToggleManage::refreshButtons() {
    backCurrChapter->setActive(currChapterIndex != pickedInfiniteChapter());
    leftArrow->setActive(currChapterIndex != 0);
    backFirstChapter->setActive(currChapterIndex != 0);
}

void ScrollRectToggleManage::fingerLifted() {
    // Has to be read before the index changes, as the resting position differs for chapter 0.
    targetPos = restingPosition();
    const float swipe = position() - targetPos;
    // From chapter 4, at rest on 0.5, a drag to 0.6 gives step 1: the index becomes 5 and the
    // target 1. On arrival the cards are refilled with 4, 5 and 6 and the position returns to 0.5,
    // so the same chapter stays in view. At chapter 0 a step back is refused.
    const int step = swipe > shortestSwipe ? 1 : swipe < -shortestSwipe && currChapterIndex > 0 ? -1 : 0;
    currChapterIndex += step;
    targetPos += static_cast<float>(step) * cardStep;
    isDrag = true;
    // Dragging is locked during the snap, so that a finger can't pull against update();
    // gotoChapter() unlocks it.
    scrollRect->draggable = false;
    refreshButtons();
}

void ScrollRectToggleManage::update() {
    if (!isDrag) return;
    if (std::abs(position() - targetPos) <= snapTolerance) return gotoChapter(currChapterIndex);
    // Moves by a share of the remaining distance, about 8% per frame at 60 frames a second. The
    // clamp stops a frame longer than 0.2 s from overshooting.
    setPosition(mix(position(), targetPos, clamp01(world().time().delta * snapSpeed)));
}

void ScrollRectToggleManage::build(Node& root) {
    chapterSelect = root.getInParents<HLChapterSelect>();
    const ui::Box page = ui::Box(root).asColumn();
    const auto view = page.scrollRow("cards", 0).into(scrollRect);
    // After the finger lifts, update() alone should move the content.
    view->inertia = view->elastic = false;
    view->onDragEnded = [this] { fingerLifted(); };
    for (int card = 0; card < cardCount; ++card) {
        cards.push_back(view.box().padding(0).add<HLSingleInfiniteChapter>(cat("card", card)).width(cardWidth));
    }

    const ui::Box jumps = page.row().centred().height(ui::metrics::smallButtonHeight);
    backFirstChapter = jumps.button("firstBtn", "ChapterFirst", Tone::Wood, [this] { BackToFirstChapter(); }).small();
    backCurrChapter =
        jumps.button("currentBtn", "ChapterCurrent", Tone::Info, [this] { BackToStartChapter(); }).small();
    leftArrow = page.imageButton("leftArrow", "Icons/arrowLeft", [this] { gotoLastChapter(); })
                    .size(84)
                    .at(Anchor::TopLeft, {-30, -220});
    // No reference is kept, since the carousel has no last chapter at which this arrow would have
    // to be hidden.
    page.imageButton("rightArrow", "Icons/arrowRight", [this] { gotoNextChapter(); })
        .size(84)
        .at(Anchor::TopRight, {30, -220});
}

// A card

void HLSingleInfiniteChapter::initChapter(int index) {
    chapterIndex = index;
    title->setText(T("NewChapterNum", index + 1));
    subtitle->setText(battle::getChapterNameByIndex(index));
    des->setText(T(cat("NewChapterContent", battle::realmOf(index) + 1)));
    storyBg->setSprite(cat("Battle/chapter/", battle::realmOf(index)));

    const bool isLastOpen = index == SDDataManager::getUnlockedChapter();
    for (int place = 0; place < chaptersPerInfiniteChapter; ++place) {
        const int chapter = index * chaptersPerInfiniteChapter + place;
        const bool open = battle::isChapterOpen(chapter);
        // The remainder gives only a place within a card, so without isLastOpen every card would
        // mark that same place.
        const bool holdsBest = isLastOpen && place == battle::chapterOfBestFloor() % chaptersPerInfiniteChapter;
        const Choice& choice = choices.at(place);
        // Closed is tested first and wins over the best-floor mark.
        choice.btnImg->setSprite(cat("Hud/chapterButton/", !open ? 1 : holdsBest ? 2 : 0));
        choice.numImg->setSprite(cat(open ? "Hud/chapterNumber/" : "Hud/chapterNumberGrey/", place));
        choice.floorsText->setText(floorsOf(chapter));
        choice.selectedAnim->setActive(chapter == chapterSelect->currChapterIndex);
    }
}

void HLSingleInfiniteChapter::chapterSelectBtnTapped(int index) {
    const int chapter = chapterIndex * chaptersPerInfiniteChapter + index;
    // An open chapter closes the panel through pick(); a closed one only shows a hint and leaves
    // the panel open.
    if (battle::isChapterOpen(chapter)) return chapterSelect->pick(chapter);
    // The numbers go in without the + 1 that the title adds: for chapter 12, on card 2, the hint
    // gets 2 and 12.
    showMessage(chapterIndex == 0 ? T("NewChapterHint1", index) : T("NewChapterHint2", chapterIndex, chapter));
}

void HLSingleInfiniteChapter::build(Node& root) {
    chapterSelect = root.getInParents<HLChapterSelect>();
    const ui::Box card = ui::Box(root).asColumn(4).padding({16, 0});
    title = card.text("title", Style::Note);
    subtitle = card.text("subtitle", Style::Heading).wraps(false);
    storyBg = card.image("storyBg").height(360);
    des = card.text("des").fontSize(24).height(120);

    const ui::Box row = card.row(4).centred();
    for (int place = 0; place < chaptersPerInfiniteChapter; ++place) {
        Choice& choice = choices.at(place);
        const ui::Box button = row.column(2).named(cat("chapter", place)).width(108).align(Align::Centre);
        // `place` is captured by value, so that each button keeps its own number after the loop.
        button.tappable([this, place] { chapterSelectBtnTapped(place); });
        const ui::Box medal = button.image("btnImg").size(96).into(choice.btnImg).box();
        choice.numImg = medal.image("numImg").size(80);
        choice.selectedAnim = medal.image("selectedAnim", "Hud/actionSign").size(40).centredOn(Anchor::Top, {0, 4});
        choice.floorsText = button.text("floors", Style::Note).fontSize(19).wraps(false).width(108);
    }
}

}  // namespace game
