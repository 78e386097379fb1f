/*
 * Lets the player pick the block of floors at which a climb starts, next to the team that will
 * climb. SDLevelSelect holds a current chapter index; initLevelSelectByIndex turns it into texts
 * and gives its block items their first floor and lock before they draw themselves. The best floor
 * passed decides which blocks are open, which one is highlighted and where the list scrolls.
 * Tapping an open block begins a normal run at its first floor and loads the battle scene.
 */
#include "battle/views/select/level_select.h"

#include "battle/rules/run.h"
#include "battle/views/scene/field.h"
#include "battle/views/scene/game_controller.h"
#include "battle/views/select/chapter_select.h"
#include "battle/views/select/reactive_door.h"
#include "frame/rules/localization.h"
#include "frame/views/loading/loading_scene.h"
#include "frame/views/popouts/popout_controller.h"
#include "frame/views/ui_effect_manager.h"
#include "home/rules/progress.h"
#include "home/views/reborn_store/ride_panel.h"
#include "home/views/scene/feature_lock.h"
#include "home/views/scene/home_scene.h"
#include "knights/rules/teams.h"
#include "knights/views/team/hero_select.h"
#include "quests/views/tutorial/tuts_controller.h"

namespace game {

using battle::floorsPerBlock;
using battle::floorsPerChapter;

namespace {

constexpr int chapterSelectTutorial = 11;

int bestFloor() {
    return player().maxPassLevel;
}

void slideIn(const Panel& panel) {
    panel.node().bringToFront();
    uiEffects().showAnimFromTop(panel.node());
}

}  // namespace

// Meant for opening the panel: it goes to the chapter of the best floor whatever was shown before,
// and rereads the conditions for the ride and reborn buttons.
void SDLevelSelect::initLevelSelect() {
    const int index = battle::chapterOfBestFloor();
    initLevelSelectByIndex(index);
    heroSelect->HeroPanelInit();
    const bool hasRides = SDDataManager::getUnlockedChapter() > 0;
    rideBtn->setActive(hasRides);
    hintTrans->setActive(hasRides);
    const SDReactiveDoor* door = findPanel<SDReactiveDoor>();
    // The button's handler uses the door without a null check, so the button is shown only if the
    // door was found, and open, at this point.
    rebornBtn->setActive(door && door->isDoorActive);
    if (SDDataManager::GetDimension() > 0 && isFirstVisit(chapterSelectTutorial)) {
        panel<HLTutsController>().showTutSelectChapter();
    }
}

void SDLevelSelect::initLevelSelectByIndex(int index) {
    currentIndex = index;
    // Floors count from 1 while chapter indexes count from 0, so index 0 starts at floor 1.
    const int firstFloor = index * floorsPerChapter + 1;
    currChapterText->setText(battle::floorRangeText(firstFloor, floorsPerChapter));
    // Integer division: chaptersPerInfiniteChapter neighbouring indexes share one number in the
    // title.
    chapterTitleText->setText(T("NewChapterNum", index / battle::chaptersPerInfiniteChapter + 1));

    const bool open = index <= SDDataManager::GetDimension();
    content->setActive(open);
    hintText->setText(open ? "" : T("RebornHintText", index));
    hintText->node().parent()->setActive(!open);
    // A closed chapter shows the hint in place of the list. The items keep the floors of the
    // chapter shown before, which is harmless as their parent is inactive.
    if (!open) return;

    currentMaxLv = bestFloor();
    for (int place = 0; place < levelNum; ++place) {
        HLSingleLevelItem& item = *levelItems.at(place);
        // Place 0 is the top of the list and gets the highest block; the last place, 9, gets
        // firstFloor itself.
        item.startLv = firstFloor + floorsPerBlock * (levelNum - 1 - place);
        // Reaching the first floor of a block is enough to open it: with a best floor of 31, the
        // block from 31 is open and the one from 41 is locked.
        item.isLevelLocked = item.startLv > currentMaxLv;
        // Draws from startLv and isLevelLocked, so both must be set by now.
        item.initSingleLevelItem();
    }
}

void SDLevelSelect::levelBtnTapped(int index) {
    // Picking the chapter already shown leaves the list and its scroll position alone.
    if (index == currentIndex) return;
    initLevelSelectByIndex(index);
    resetScollViewPosition(0.01F);
}

void SDLevelSelect::resetScollViewPosition(float time) {
    // Two routines share the work: this one holds the position while the panel is prepared unseen,
    // the other sets it once after the delay.
    startRoutine(IEStandAtBestFloorWhileUnseen());
    startRoutine(IEResetScollViewPosition(time));
}

Routine SDLevelSelect::IEStandAtBestFloorWhileUnseen() {
    // While a window prepares the panel, unseen, before it comes in, the list already stands where the reset will put
    // it: the floors it shows there are read by then, rather than as it pops in.
    while (node().preparesPictures) {
        scrollToBestFloor();
        co_await nextFrame();
    }
}

Routine SDLevelSelect::IEResetScollViewPosition(float time) {
    co_await seconds(time);
    scrollToBestFloor();
}

void SDLevelSelect::scrollToBestFloor() {
    const bool holdsBest = battle::dimensionOf(bestFloor()) == currentIndex;
    // The cast comes before the division, which would otherwise give 0. A chapter without the best
    // floor uses 1, which is the top of the list.
    const float fromBottom = holdsBest ? static_cast<float>(bestFloor() % floorsPerChapter) / floorsPerChapter : 1;
    // Offset 0 is the top, hence the flip: a quarter of the way up the chapter means scrolling
    // down three quarters of the range.
    scrollbar->scrollTo({0, (1 - fromBottom) * scrollbar->offsetRange().height()});
    if (holdsBest && content->activeSelf()) {
        // The fraction is only approximate, so the item itself is brought into view. With ten
        // floors to a block, best floor 37 gives 36 / 10 = 3 and place 9 - 3 = 6, the block from
        // 31. Subtracting 1 first keeps floor 40 in that same block.
        scrollbar->reveal(levelItems.at(levelNum - 1 - (bestFloor() - 1) / floorsPerBlock % levelNum)->node());
    }
}

void SDLevelSelect::refreshProgress() {
    findPanel<SDHomeScene>()->refreshLevelProgressBar();
}

void SDLevelSelect::rideBtnTapped() {
    slideIn(panel<HLRidePanel>());
    panel<HLRidePanel>().initRidePanel();
}

void SDLevelSelect::chapterSelectBtnTapped() {
    slideIn(*chapterSelect);
    // Set before initInfiniteChapter, so that the picker already knows the chapter shown here when
    // it fills itself.
    chapterSelect->currChapterIndex = currentIndex;
    chapterSelect->initInfiniteChapter();
}

void SDLevelSelect::closeBtnTapped() {
    hide();
}

void SDLevelSelect::build(Node& root) {
    root.add<SDLevelManager>();
    const auto page = ui::window(root, "LevelSelectTitle",
                                 {.onClose = [this] { closeBtnTapped(); }, .height = ui::metrics::windowHeight});
    const ui::Box header = page.row(10);
    const ui::Box names = header.column(0).grow();
    chapterTitleText = names.text("chapterTitleText", Style::Note).left();
    currChapterText = names.text("currChapterText", Style::Heading).left().wraps(false);
    rideBtn =
        header.button("rideBtn", "LevelRides", Tone::Magic, [this] { rideBtnTapped(); }).small().icon("Icons/ride");
    chapterSelectBtn =
        header.button("chapterSelectBtn", "ChapterSelectTitle", Tone::Info, [this] { chapterSelectBtnTapped(); })
            .small()
            .icon("Icons/map");
    hintTrans = page.label("LevelRidesHint", Style::Note).fontSize(20);
    rebornBtn =
        page.button("rebornBtn", "RebornDoorName", Tone::Magic, [] { findPanel<SDReactiveDoor>()->activeBtnTapped(); })
            .small()
            .icon("Icons/reborn");

    const auto list = page.scrollList("floors").into(scrollbar);
    content = list.box();
    for (int place = 0; place < levelNum; ++place) {
        // Added from the highest block down, block10 to block1. The order of levelItems must stay
        // that of the list, since places are turned into floors by position.
        levelItems.push_back(list.box().add<HLSingleLevelItem>(cat("block", levelNum - place)));
    }
    // The hint's direct parent: initLevelSelectByIndex switches this whole box, door picture
    // included, through hintText's parent.
    const ui::Box closed = ui::Box(list.node()).column().align(Align::Centre).at(Anchor::Centre).width(500);
    closed.icon("Home/rebornDoor", 200);
    hintText = closed.text("hintText");

    heroSelect = page.add<SDHeroSelect>("team");
    reddotController = heroSelect->reddotController;
}

void HLSingleLevelItem::initSingleLevelItem() {
    // The range is half open: a block from 31 holds best floors 31 to 40. Such a block is never
    // locked, as its first floor is not above the best.
    const bool holdsBest = bestFloor() >= startLv && bestFloor() < startLv + floorsPerBlock;
    levelText->setText(battle::floorRangeText(startLv, floorsPerBlock));
    levelText->color = holdsBest ? ui::colors::gold : ui::colors::cream;
    lockImg->setActive(isLevelLocked);
    goImg->setActive(!isLevelLocked);
    // Sprite 1 is a locked block, 2 the block with the best floor and 0 any other open one.
    bgImage->setSprite(cat("Hud/floorButton/", isLevelLocked ? 1 : holdsBest ? 2 : 0));
    scenery->setSprite(cat("Battle/floorStrip/", battle::sceneryIndex(SDConstants::GameType::Normal, startLv)));
    scenery->node().grey = isLevelLocked;
}

void HLSingleLevelItem::levelBtnTapped() {
    if (isLevelLocked) return showMessage(T("PassLevelFirst"));
    if (SDDataManager::checkIFHeroTeamEmpty()) return showMessage(T("Select1Knight"));
    // A further tap while the scene is changing must not begin a second run.
    if (SLLoadingSceneController::isTransitingScene()) return;
    battle::beginRun(SDConstants::GameType::Normal, startLv);
    loadBattleScene();
}

void HLSingleLevelItem::build(Node& root) {
    const ui::Box item = ui::Box(root).asRow(18).height(112).padding({18, 0});
    item.tappable([this] { levelBtnTapped(); })->pressedScale = 0.98F;
    scenery = item.image("scenery").stretched().fill();
    const ui::Box door = item.image("bgImage").size(86, 92).into(bgImage).box();
    lockImg = door.icon("Icons/lock", 46).offset({0, -6});
    levelText = item.text("levelText", Style::Title).left().grow();
    goImg = item.icon("Icons/battle", 64);
}

}  // namespace game
