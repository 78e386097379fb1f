/*
 * Lists the accepted quests and keeps the count and the empty hint in step with the stored
 * targets. build() makes the frame, and initTargetPanel() then needs its nodes to replace the rows
 * with the stored list. Closing refreshes what else depends on the quests: the red dot, the
 * council panel and the home scene's guide sign.
 */
#include "quests/views/targets/target_panel.h"

#include "home/views/scene/home_scene.h"
#include "online/rules/time_manager.h"
#include "quests/rules/quest_records.h"
#include "quests/views/badges/badges.h"
#include "quests/views/council/congress_panel.h"
#include "quests/views/targets/single_target.h"

namespace game {

void HLTargetPanel::build(Node& root) {
    const auto page = ui::window(root, "AcceptedQuests", {.onClose = [this] { closeBtnTapped(); }, .height = 1040});
    targetNumText = page.row().on(Surface::Strip).centred().text("count", Style::Value);
    const auto list = page.scrollList("targets").into(scrollRect);
    targetParent = list.box();

    // The hint hangs on the list's node and not in its box, because initTargetPanel() destroys the
    // children of the box.
    const ui::Box hint = ui::Box(list.node()).column().at(Anchor::Centre).width(440).into(emptyHintText);
    hint.image("councillor", "Figures/npc1").size(200, 260);
    hint.label("NoQuestsHint");
}

void HLTargetPanel::initTargetPanel() {
    HLTimeManager::Instance().checkRealNetTime(false);
    targetParent->destroyChildren();
    int index = 0;
    for (const auto& quest : SDDataManager::getTargets()) {
        // The index moves on only for a row that is built, so the names stay consecutive: with the
        // second of three skipped, the rows are target0 and target1.
        if (!questRow(quest->id)) continue;
        ui::Box(*targetParent)
            .add<HLSingleTarget>(cat("target", index++), quest->id.get(), quest->NPCID.get())
            ->initTarget();
    }
    refreshTargetNum();
}

void HLTargetPanel::refreshTargetNum() {
    const int count = SDDataManager::getTargets().size();
    targetNumText->setText(cat(T("正在执行任务数量:"), count, "/6"));
    emptyHintText->setActive(count == 0);
}

void HLTargetPanel::resetScollViewPosition() {
    uiEffects().ScrollToTop(*scrollRect);
}

void HLTargetPanel::closeBtnTapped() {
    checkBadge<HLRedDotTarget>();
    hide();
    if (auto* congressPanel = findPanel<HLCongressPanel>()) congressPanel->initCongressPanel();
    if (auto* homeScene = findPanel<SDHomeScene>()) homeScene->checkGuideActiveSignState();
}

}  // namespace game
