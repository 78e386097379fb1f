/*
 * Shows how a fight with a dimension boss ended and, on a win, moves the saved progress on.
 * initGameSuccessPanel fills the nodes that build made, so build comes first, and it must run once
 * per win, since each call raises the dimension and unlocks a chapter.
 */
#include "battle/views/results/boss_game_success.h"

#include "battle/rules/chapters.h"
#include "frame/rules/localization.h"
#include "home/rules/progress.h"

namespace game {

void HLBossGameSuccess::initGameSuccessPanel(const Number& goldGot, bool success) {
    refreshLogo(success);
    closeRun();
    showSpoils(goldGot);
    // Read before the unlocking below, so it names the boss just fought.
    currChapterText->setText(T(cat("C7BossName", battle::realmOf(SDDataManager::getUnlockedChapter()) + 1)));
    enableNextChapter->setActive(success);
    if (!success) return;

    player().showChapterEndDia = true;
    SDDataManager::SetDimension(SDDataManager::GetDimension() + 1);
    SDDataManager::addUnlockedChapter();
    // Read again after the unlocking. Chapters count from 0, so the first win shows 2.
    enableNextChapter->setText(T("C7ShareText16", SDDataManager::getUnlockedChapter() + 1));
}

void HLBossGameSuccess::refreshLogo(bool success) {
    constexpr int languageCount = 3;
    // Wins use pictures 0 to 2 and losses 3 to 5: language 1 gives 1 or 4. Another language would
    // shift the losses.
    resImg->setSprite(cat("Battle/bossBanner/", (success ? 0 : languageCount) + static_cast<int>(currentLanguage())));
}

void HLBossGameSuccess::build(Node& root) {
    const auto page = ui::window(root, "");
    resImg = page.group().height(190).image("resImg").size(560, 280).at(Anchor::Bottom, {0, -20});
    currChapterText = page.text("currChapterText", Style::Heading);
    enableNextChapter = page.text("enableNextChapter").color(ui::colors::good);
    buildSpoils(page);
    page.button("homeBtn", "BattleHome", Tone::Gold, [this] { homeBtnTapped(); })
        .icon("Icons/home")
        .hug()
        .minWidth(300);
}

}  // namespace game
