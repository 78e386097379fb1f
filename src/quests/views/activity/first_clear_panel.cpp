/*
 * Shows one cell and one progress bar for each entry of `firstClears`, and pays a cell's prize
 * when it is tapped. `build` makes the cells blank, and `initPassLvReward` fills them from the
 * best floor and the stored claims. A claim is written to `firstTimePassLvReward` and the cell is
 * then drawn again from that record.
 */
#include "quests/views/activity/first_clear_panel.h"

#include "frame/views/popouts/popout_controller.h"
#include "hiring/views/hire/guild_room.h"
#include "home/rules/progress.h"
#include "quests/rules/daily_rewards.h"
#include "quests/rules/reward_draws.h"
#include "quests/views/activity/activity_panel.h"
#include "quests/views/rewards/knight_reveal.h"

namespace game {

void HLPassLvItem::initPassLvRewardItem() {
    showPrize(firstClears.at(lvIndex).prize, cat(reqLv, "F"));
    // Until this has run the flag is false, so a tap gets the message about the floor still to be
    // reached.
    isCurrGetReward = SDDataManager::GetNewBestLevel() >= reqLv;
    showState(isCurrGetReward, isCurrGetReward && player().firstTimePassLvReward[lvIndex] == 1);
}

void HLPassLvItem::getReawrd() {
    if (!isCurrGetReward) return showMessage(T("PassLevelMsg", reqLv));
    if (isRewardReceived) return showMessage(T("C5_Got"));
    // Room is asked for before the claim is stored, so a full guild leaves the knight claimable.
    if (prize.type == SignUpType::Knight && !requireGuildRoom()) return;
    player().firstTimePassLvReward[lvIndex] = 1;
    if (prize.type == SignUpType::Knight) return getKnight();
    rewards::give(prize);
    initPassLvRewardItem();
}

void HLPassLvItem::getKnight() {
    if (!requireGuildRoom()) return;
    // The claim is already stored by `getReawrd`, so this redraw shows the cell as claimed before
    // the reveal covers it.
    initPassLvRewardItem();
    revealKnight(rewards::getRandomRareKnight(prize.amount));
}

void FirstClearPanel::build(Node& root) {
    const auto close = [] { panel<HLActivityPanel>().closePassLvRewardBtnTapped(); };
    const auto page = ui::window(root, "FirstClearRewards", {.onClose = close});
    bestFloor_ = page.stat("bestFloor", "FirstClearBestFloor", "Icons/floor");
    const ui::Box grid = page.grid(4, 8).on(Surface::Well);
    // Cell and bar are pushed together, so one index serves `passLvItems`, `progressItems` and
    // `firstClears` alike.
    for (int index = 0; index < std::ssize(firstClears); ++index) {
        const ui::Box place = grid.column(8).padding({0, 0, 0, 8});
        const auto cell = place.add<HLPassLvItem>(cat("passLv", index), index).height(236);
        cell.box().tappable([item = &*cell] { item->getReawrd(); });
        passLvItems.push_back(cell);
        progressItems.push_back(place.bar(cat("progress", index), Tone::Gold).height(22));
    }
    page.label("FirstClearTapHint", Style::Note);
}

void FirstClearPanel::initPassLvReward() {
    bestFloor_->setText(cat(SDDataManager::GetNewBestLevel(), "F"));
    for (const auto& cell : passLvItems) cell->initPassLvRewardItem();
    refreshProgressBar();
}

void FirstClearPanel::refreshProgressBar() {
    for (int index = 0; index < std::ssize(progressItems); ++index) {
        progressItems[index]->set(rewards::firstClearProgress(index));
    }
}

}  // namespace game
