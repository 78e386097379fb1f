/*
 * Drives the kingdom card: it shows the ruler, level, titles and play statistics, turns pending
 * levels into rewards and sells a new name. initSharePanel redraws the card from the stored state
 * and is run again after a level-up. The level-up and rename windows lie within the panel and are
 * faded in and out on their own.
 */
#include "home/views/kingdom/share_panel.h"

#include <array>

#include "data/rules/player_time.h"
#include "frame/rules/numeric.h"
#include "frame/rules/ruler_names.h"
#include "frame/rules/sound_manager.h"
#include "frame/views/popouts/popout_controller.h"
#include "home/rules/currencies.h"
#include "home/rules/progress.h"
#include "home/views/scene/feature_lock.h"
#include "home/views/scene/home_scene.h"
#include "inventory/rules/item_stacks.h"
#include "inventory/rules/item_stats.h"
#include "knights/views/lists/page_controller.h"
#include "quests/views/tutorial/tuts_controller.h"

namespace game {
namespace {

constexpr int gemsPerLevel = 10;
constexpr int bonusPotionId = 10092;
constexpr int firstLevelWithPotions = 10;

std::string statisticsText() {
    using namespace SDDataManager;
    const float minutes = static_cast<float>(GetPlayerOnlineTime()) / 60;
    // Rounds to two decimals by way of whole hundredths: 100 seconds are 1.6667 minutes, then 167
    // hundredths, shown as 1.67.
    const float shownMinutes = static_cast<float>(roundHalfEven(minutes * 100)) / 100;
    return cat(T("C7ShareText1"), getUnlockedChapter() + 1, '\n',                        //
               T("RebornTimes"), GetDimension(), '\n',                                   //
               T("PlayerGameTime"), ": ", formatFloat(shownMinutes), T("MINUTE"), '\n',  //
               T("PlayerBattleTimes"), ": ", settings().battleTimes.get(), '\n',         //
               T("PlayerMaxPassLevel"), ": ", GetMaxPassLevel());
}

void giveBonusPotions(int levels) {
    int potions = 0;
    // Each level gets its own draw; the sum is added and announced once.
    for (int level = 0; level < levels; ++level) potions += world().random().range(1, 4);
    SDDataManager::addPotion(bonusPotionId, false, potions);
    showMessage(cat(SDDataManager::getPotionNameById(bonusPotionId), '+', potions));
}

}  // namespace

void HLSharePanel::showSharePanel() {
    show();
    initSharePanel();
    // The tutorial comes after the card has been shown and filled.
    if (isFirstVisit(firstVisit::kingdomCard)) tutsController->showTutShare();
}

void HLSharePanel::initSharePanel() {
    const int level = kingdom::shownLevel();
    refershWeiBoWechatMoments();
    kindomImg->setSprite(SDHomeScene::rulerPortrait());
    kingdomNameInfo1->setText(player().kingdomName);
    kingdomLv->setText(cat("LV.", level));
    kingdomTitle->setText(SDHomeScene::getKindomTitleByLv(level, true));
    kingdomNextTitle->setText(SDHomeScene::getKindomTitleByLv(level + 1, true));
    kingdomProgess->set(kingdom::levelProgress());
    kingdomHint->setText(getHintTextByKindomLv(level));
    kingdomLvHint->setText(T("C7Knight42", level * kingdom::floorsPerLevel));
    // Only the colour tells that nothing is pending; the button still takes taps and answers with
    // a message.
    upgradeKindomLvBtn->setTone(kingdom::pendingLevels() > 0 ? Tone::Gold : Tone::Plain);
    playerInfoText->setText(statisticsText());
    pageController->showHeroesToShare();
    codeImage->setSprite(currentLanguage() == Language::SimplifiedChinese ? "Kingdom/code/1" : "Kingdom/code/0");
}

std::string HLSharePanel::getHintTextByKindomLv(int lv) {
    // Must stay in rising order for the search. The twelve entries use the texts C7ShareText2 to
    // C7ShareText13; a thirteenth would run into number 14, which is the message for no pending
    // level.
    constexpr std::array announcedLevels{2, 3, 4, 5, 7, 8, 9, 12, 17, 22, 32, 102};
    constexpr int firstHint = 2;
    // Finds the first announced level above lv: level 5 finds 7 at position 4 and so C7ShareText6.
    // From level 102 on none is left and the hint is empty.
    const auto next = std::ranges::upper_bound(announcedLevels, lv);
    return next == announcedLevels.end() ? "" : T(cat("C7ShareText", firstHint + (next - announcedLevels.begin())));
}

void HLSharePanel::infoBtnTapped() {
    SLPopoutController::CreateAnnoucePopout("PopoutConfirmConLong", {.message = T("C7ShareText15")});
}

void HLSharePanel::closeBtnTapped() {
    if (SDHomeScene* homeScene = findPanel<SDHomeScene>()) {
        // The name may have been changed here, and the home scene below still shows the old one.
        homeScene->refreshKindomName();
        homeScene->refreshAllLockState();
    }
    hide();
}

void HLSharePanel::upgradeKindomLvBtnTapped() {
    // Taken once before kingdomLv is raised, since both rewards and the window below need the
    // number of levels gained.
    const int levels = kingdom::pendingLevels();
    if (levels < 1) return showMessage(T("C7ShareText14"));

    player().kingdomLv += levels;
    // Judged by the level after the raise, but paid for every level gained: three levels taken at
    // once that end at 10 or above bring three draws.
    if (kingdom::shownLevel() >= firstLevelWithPotions) giveBonusPotions(levels);
    // Last, because it saves the game.
    SDDataManager::ChangeGem(gemsPerLevel * levels);

    kingdomUpgradeReward->setText(cat(gemsPerLevel * levels));
    // Picture 2 is for languages other than Chinese, 1 for traditional Chinese and 0 for the
    // remaining Chinese.
    lvUpImg->setSprite(cat("Kingdom/levelUp/", !isChinese() ? 2 : isTraditionalChinese() ? 1 : 0));
    uiEffects().showAnimFadeIn(*kingdomUpgradePanel);
    sound().PlayButtonSound(Sound::Success);
    // Redraws the card behind the window with the new level, title and button colour.
    initSharePanel();
}

void HLSharePanel::closeUpgradePanel() {
    uiEffects().hideAnimFadeOut(*kingdomUpgradePanel);
}

void HLSharePanel::renameBtnTapped() {
    // Clears the note about an empty name that an earlier try may have left.
    kingdomNameHint->setActive(false);
    uiEffects().showAnimFadeIn(*kingdomNamePanel);
}

void HLSharePanel::getRandomNameBtnTapped() {
    inputField->setText(randomRulerName());
}

void HLSharePanel::confirmNameBtnTapped() {
    // The window still takes taps while it fades, and a second one would pay again.
    if (uiEffects().isHiding(*kingdomNamePanel)) return;
    // Also hides the note again once a name has been entered.
    kingdomNameHint->setActive(inputField->text().empty());
    if (inputField->text().empty()) return;
    if (SDDataManager::GetGem() < renamePrice) return showMessage(T("DiamondNotEnough"));

    // Set before the gems are taken, because that call saves the game and the new name has to be
    // in the save.
    player().kingdomName = inputField->text();
    SDDataManager::ChangeGem(-renamePrice);
    logDebug("saveName:" + player().kingdomName);
    kingdomNameInfo1->setText(player().kingdomName);
    // Starts the fade that the check at the top looks for.
    closeRenamePanel();
}

void HLSharePanel::closeRenamePanel() {
    uiEffects().hideAnimFadeOut(*kingdomNamePanel);
}

}  // namespace game
