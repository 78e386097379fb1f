/*
 * Fills the home with the current state: names, levels, counts, locks, scroll arrows and the
 * fading of name plates. The refresh methods read the rules and the player's data afresh and write
 * to nodes made by build(), so they can be repeated freely, but not before the scene is built. The
 * arrows and the plates are redone each frame, the rest on arrival or on request.
 */
#include "home/views/scene/home_scene.h"

#include "frame/rules/numeric.h"
#include "home/rules/buildings.h"
#include "home/rules/progress.h"
#include "home/views/scene/feature_lock.h"
#include "knights/rules/roster.h"
#include "quests/rules/quest_records.h"

namespace game {

void SDHomeScene::refreshHomeInfo() {
    refreshLevelProgressBar();
    refreshMainCastle();
    KnightsNumberChanged();
    refreshAllLockState();
}

void SDHomeScene::refreshKindomName() {
    kingdomNamePart1->setText(player().kingdomName);
    kingdomLv->setText(cat("LV.", kingdom::shownLevel()));
    kingdomTitle->setText(getKindomTitleByLv(kingdom::shownLevel(), false));
    kingdomProgess->set(kingdom::levelProgress());
    kindomAnim->setActive(kingdom::pendingLevels() > 0);
    kindomImg->setSprite(rulerPortrait());
}

Sprite SDHomeScene::rulerPortrait() {
    constexpr int male = 1;
    return player().sex == male ? "Portraits/king" : "Portraits/queen";
}

// Each title spans 25 levels, and the seventh has no upper end. Level 30 gives (30 - 1) / 25 = 1,
// so the second title and "Lv.5"; level 25 is still the first title, "Lv.25"; level 200 is held at
// band 6 and shows "Lv.50".
std::string SDHomeScene::getKindomTitleByLv(int lv, bool showLv) {
    constexpr int levelsPerTitle = 25;
    constexpr int titleCount = 7;
    const int band = std::clamp((lv - 1) / levelsPerTitle, 0, titleCount - 1);
    const std::string title = T(cat("C7TitleText", band + 1));
    return showLv ? cat(title, " Lv.", lv - band * levelsPerTitle) : title;
}

void SDHomeScene::refreshLevelProgressBar() {
    const float progress = kingdom::climbProgress();
    // Rounded down, so 99.9% reads as 99 and the bar does not claim 100 too early.
    lvProgressText->setText(cat(T("PROGRESS"), ' ', floorToInt(progress * 100), '%'));
    lvForeImg->fillAmount = progress;
}

void SDHomeScene::refreshMainCastle() {
    mainCastleLvText->setText(cat(T("Guild"), ": ", T("LV."), SDDataManager::getMainCastleLevel()));
}

void SDHomeScene::KnightsNumberChanged() {
    const std::string count = cat(SDDataManager::GetHeroOwned().size(), '/', SDDataManager::getMaxKnightHireNum());
    knightNumText->setText(T("A_HireKnights", count));
}

void SDHomeScene::refreshAllLockState() {
    refreshFeatureLocks();
}

void SDHomeScene::refreshHintArrows() {
    const ScrollView::Beyond beyond = homeSceneScrollRect->contentBeyond();
    leftArrow->setActive(beyond.left);
    rightArrow->setActive(beyond.right);
}

void SDHomeScene::fadeCutPlates() {
    // A plate mostly in view shows whole; one that has slid past this share of its width is gone.
    constexpr float wholeFrom = 0.9F;
    constexpr float goneBelow = 0.6F;
    const Rect view = homeSceneScrollRect->node().worldRect();
    for (const Ref<Node>& plate : namePlates) {
        const Rect place = plate->worldRect();
        // A plate without width would make the share below a division by zero.
        if (place.width() <= 0) continue;
        const float inside = place.intersect(view).width() / place.width();
        // With three quarters of the plate in view, (0.75 - 0.6) / (0.9 - 0.6) gives half its
        // opacity.
        plate->alpha = clamp01((inside - goneBelow) / (wholeFrom - goneBelow));
    }
}

void SDHomeScene::checkGuideActiveSignState() {
    guideActiveSign->setActive(!SDDataManager::checkIfPlayerFinishGuideTarget());
}

}  // namespace game
