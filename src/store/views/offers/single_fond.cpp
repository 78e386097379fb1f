/*
 * Draws one growth fund milestone and pays out its gems. initFond derives the whole row from
 * fondIndex and the saved state, so it runs again after a claim to show the new state.
 */
#include "store/views/offers/single_fond.h"

#include "home/rules/progress.h"
#include "store/rules/offer_tables.h"
#include "store/views/offer_card.h"
#include "store/views/rewards.h"

namespace game {

void HLSingleFond::build(Node& root) {
    const auto row = ui::Box(root).asRow().on(Surface::Card).padding({14, 10});
    row.icon("Store/gemPack/1", 76);
    const auto words = row.column(0).grow();
    gemText = words.text("gems", Style::Value).fontSize(30).left();
    titleText = words.text("title", Style::Note).left();
    rewardBtn = row.button("rewardBtn", "", Tone::Go, [this] { getRewardBtnTapped(); }).small().width(150);
}

void HLSingleFond::initFond() {
    // Index 0 asks for floor 0, so the purchase alone opens it, hence its own title. Index 3 asks
    // for three steps.
    reqLvNum = fondIndex * fondFloorStep;
    rewardGemNum = fondGems.at(fondIndex);
    gemText->setText(cat("X", rewardGemNum));
    titleText->setText(fondIndex == 0 ? T("C5_FondGet1") : T("PassLevelMsg", reqLvNum));
    const bool claimed = settings().fondGotState[fondIndex] != 0;
    // Needs the fund bought, the floor reached and the reward not yet taken.
    isRewardCanGet = settings().fondPurchaseState && SDDataManager::GetNewBestLevel() >= reqLvNum && !claimed;
    showClaimState(*rewardBtn, isRewardCanGet, claimed);
}

void HLSingleFond::getRewardBtnTapped() {
    // Marked first, since the gems save the game.
    settings().fondGotState[fondIndex] = 1;
    getGem(rewardGemNum);
    initFond();
}

void HLSingleFond::getGem(int num) {
    rewardGems(num);
}

}  // namespace game
