/*
 * Builds the achievements window and fills it with a row for each achievement record that the
 * table knows. build makes the frame and the empty list, initAchievePanel then creates the rows,
 * and sortAchievements orders them by the flags that the rows worked out. Closing refreshes the
 * red dots elsewhere, since claims made here can change them.
 */
#include "quests/views/achievements/achievement_panel.h"

#include "online/rules/time_manager.h"
#include "quests/rules/achieve_lead.h"
#include "quests/rules/achievements.h"
#include "quests/views/achievements/single_achieve.h"
#include "quests/views/badges/badges.h"

namespace game {

void HLAchievementPanel::build(Node& root) {
    const auto page = ui::window(root, "AchievementsTitle",
                                 {.onClose = [this] { closeBtnTapped(); }, .height = ui::metrics::windowHeight});
    achieveParent = page.scrollList("achievements").into(scrollRect).box();
    // The platform buttons come last in the window, so leaving here still gives a complete list
    // without them.
    if (!HLAchieveLead::isAvailable()) return;
    const ui::Box platform = page.buttonRow();
    platform.button("leaderboardBtn", "PlatformLeaderboard", Tone::Info, HLAchieveLead::leaderboardBtnTapped)
        .small()
        .icon("Icons/leaderboard");
    platform.button("platformAchieveBtn", "PlatformAchievements", Tone::Info, HLAchieveLead::achieveBtnTapped)
        .small()
        .icon("Icons/achievements");
}

void HLAchievementPanel::initAchievePanel() {
    HLTimeManager::Instance().checkRealNetTime(false);
    // The rows are rebuilt from nothing, as a second opening would otherwise add each achievement
    // again.
    achieveParent->destroyChildren();
    const Table table = SDDataManager::ReadFromCSV("achievement");
    for (const auto& record : SDDataManager::getAchievements()) {
        const Row row = table.findById(record->id);
        // A saved record whose id has no row in the table is passed over, because there is nothing
        // to show for it.
        if (!row) continue;
        ui::Box(*achieveParent)
            .add<HLSingleAchieve>(cat("achieve", record->id.get()), row, record->isRewardReceived.get())
            .minHeight(singlePrefHeight)
            ->initAchieve();
    }
    sortAchievements();
}

// Relies on initAchieve having run for the rows, as it sets isAchieveFinished. The two flags are
// never both true, so a row is moved once at most. Each claimable row goes to index 0 in turn, so
// the last one visited ends on top.
void HLAchievementPanel::sortAchievements() {
    for (Node* child : achieveParent->children()) {
        const HLSingleAchieve& row = *child->get<HLSingleAchieve>();
        if (row.isAchieveReceived) child->bringToFront();
        if (row.isAchieveFinished) child->setSiblingIndex(0);
    }
}

void HLAchievementPanel::resetScollViewPosition() {
    uiEffects().ScrollToTop(*scrollRect);
}

void HLAchievementPanel::closeBtnTapped() {
    // The top bar and the guild hall have one each.
    for (auto* badge : world().scenes().active().getAllInChildren<HLRedDotAchievement>(Search::All))
        badge->CheckRedDot();
    hide();
}

}  // namespace game
