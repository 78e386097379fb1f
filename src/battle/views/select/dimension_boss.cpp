/*
 * Shows the home scene's gate while a dimension boss is due, plays the dialogs around the fight
 * and starts the battle. A tap goes from BossBtnTapped through the confirm popout of showDiaBoss
 * to challenge, which plays the boss's intro if it is still unseen and then calls enterGame. The
 * number of the unlocked chapter serves as the index of the coming boss. RandomBoss picks the
 * portrait that build hangs on the gate.
 */
#include "battle/views/select/dimension_boss.h"

#include "battle/rules/chapters.h"
#include "battle/rules/run.h"
#include "battle/views/scene/game_controller.h"
#include "frame/rules/device.h"
#include "frame/rules/localization.h"
#include "frame/views/popouts/popout_controller.h"
#include "home/rules/progress.h"
#include "home/views/scene/feature_lock.h"
#include "home/views/scene/landmark.h"
#include "knights/rules/base_stats.h"
#include "knights/rules/teams.h"
#include "quests/views/story/dialog_manager.h"
#include "quests/views/story/dialogs_manager.h"
#include "quests/views/tutorial/tuts_controller.h"
#include "ui/kit.h"

namespace game {

namespace {

constexpr int dimensionBossTutorial = 10;
constexpr int portraitCount = 8;

}  // namespace

void HLDimensionBoss::start() {
    const bool due = battle::isDimensionBossDue();
    if (due && isFirstVisit(dimensionBossTutorial)) panel<HLTutsController>().showTutDimensionBoss();
    // Not tied to `due`: the end dialog also plays when the gate is about to be hidden. Clearing
    // the flag keeps it from playing again on the next start.
    if (player().showChapterEndDia) {
        showEndDia();
        player().showChapterEndDia = false;
    }
    setActive(due);
}

void HLDimensionBoss::showEndDia() {
    // The next chapter is already unlocked when this plays, so the beaten boss is one behind: with
    // chapter 3 unlocked, the dialog is that of boss 2.
    const int beaten = SDDataManager::getUnlockedChapter() - 1;
    playDialog(SLDialogsManager::Instance().getDimensionBossDia(true, beaten), cat("dialogs_dboss_end_", beaten),
               hideDialogLayer);
}

void HLDimensionBoss::BossBtnTapped() {
    if (SDDataManager::checkIFHeroTeamEmpty()) return showMessage(T("Select1Knight"));
    if (battle::isDimensionBossDue()) return showDiaBoss(SDDataManager::getUnlockedChapter());
    SLPopoutController::CreatePopoutAlert({.message = T("PassLevelMsg", battle::dimensionBossFloor())});
}

void HLDimensionBoss::showDiaBoss(int bossIndex) {
    SLPopoutController::CreateBossPopoutAlert({.message = T("C7PassLv10"),
                                               .type = PopoutWindowAlertType::ConfrimOrCancel,
                                               .action = onConfirm([this, bossIndex] { challenge(bossIndex); })});
}

void HLDimensionBoss::challenge(int bossIndex) {
    // The key holds the boss index, so having seen the intro of boss 3 does not skip that of boss
    // 4.
    const std::string introSeen = cat("DIAL_BOSS_START_", bossIndex);
    if (device().preferences.getInt(introSeen) != 0) return enterGame();
    const DialogScript& intro = SLDialogsManager::Instance().getDimensionBossDia(false, bossIndex);
    // The key is written in the callback, so an intro that never gets that far plays again next
    // time.
    playDialog(intro, cat("dialogs_dboss_", bossIndex), [this, introSeen] {
        device().preferences.setInt(introSeen, 1);
        enterGame();
    });
}

void HLDimensionBoss::enterGame() {
    battle::beginRun(SDConstants::GameType::DimensionBoss, battle::floorsPerChapter);
    loadBattleScene();
}

void HLDimensionBoss::build(Node& root) {
    const Landmark gate =
        addLandmark(root, {"bossBtn", "Home/dimensionBoss", {}, "C7PassLv9", [this] { BossBtnTapped(); }});
    gate.button.box().image("portrait").size(130).centredOn(Anchor::Bottom, {0, 140}).node().add<RandomBoss>();
}

void RandomBoss::randomBoss() {
    const int index = SDDataManager::Rand(0, portraitCount, SDDataManager::getUnlockedChapter(), 0);
    // The sprite names count from 1, so a draw of 0 shows boss1.
    node().get<Image>()->setSprite(cat("Sprites/EnemyAnimImage/Portrait/boss", index + 1));
}

}  // namespace game
