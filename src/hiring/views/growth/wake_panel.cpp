/*
 * Shows what waking a knight costs and gives, and carries it out. The cost appears only for a
 * knight at its level cap. Working out the cost also stores the needed and owned numbers in
 * fields, and both the button's check and the payment use those fields, so what is charged is what
 * was shown.
 */
#include "hiring/views/growth/wake_panel.h"

#include "forge/rules/special_materials.h"
#include "frame/views/popouts/popout_controller.h"
#include "hiring/rules/growth_costs.h"
#include "hiring/views/growth/cost_row.h"
#include "hiring/views/growth/promote_result.h"
#include "home/rules/currencies.h"
#include "inventory/rules/item_stacks.h"
#include "knights/rules/levels.h"
#include "knights/rules/roster.h"

namespace game {

void HLWakePanel::build(Node& root) {
    const auto cost =
        buildFrame(root, {"WakeInvitation", "WakeHint", "GrowthWake", "Icons/wakeStone"}, &wakeInfoBtnTapped);
    addChangeRow(cost.centred(), "GrowthWakings", "Knights/wakeBadge", wakeNum1, wakeNum2);
    badge = cost.add<CostRow>("awakeStones", [this] { createBadgeMaterialDropHint(); });
    badge2 = cost.add<CostRow>("elfStones");
}

StatBlock HLWakePanel::grownStats(const QVRHeroData& knight) const {
    // Previews the next waking: the base stats stay the same and only the count is one higher.
    return statsAt(knight, boostedBaseStats(knight), knight.wakeNum + 1);
}

void HLWakePanel::showGrowth(const QVRHeroData& knight) {
    const bool ready = checkIfKnightUpToMaxLv(knight.n_exp.number());
    showCost(ready);
    // Below the cap the cost fields are left untouched and may still hold the numbers of an
    // earlier knight.
    if (!ready) return;
    setupBadgeByCurrWakeNum(knight.wakeNum);
    setupPropChange(knight.wakeNum);
}

bool HLWakePanel::checkIfKnightUpToMaxLv(const Number& exp) const {
    return SDDataManager::getLevelByExp(exp) >= SDDataManager::getMaxLvByRarity(itemLevel);
}

void HLWakePanel::setupBadgeByCurrWakeNum(int wakeNum) {
    constexpr int elfStoneRarity = 4;
    badgeId = awakeStoneId;
    badgeReqNum = hiring::awakeStonesNeeded(wakeNum);
    if (badge->showMaterial(badgeId, badgeReqNum)) badgeOwnNum = SDDataManager::getMaterialNum(badgeId);
    badgeReqNum2 = hiring::elfStonesNeeded(wakeNum);
    badgeOwnNum2 = SDDataManager::getElfStoneNum();
    badge2->show("Icons/elfStone", elfStoneRarity, T("ElfStone"), badgeReqNum2, badgeOwnNum2);
    // Has to come last, as affordable() compares the four numbers set above.
    showStartAvailable(affordable());
}

void HLWakePanel::setupPropChange(int wakeNum) const {
    // The base class name is needed: this overload hides the version without parameters.
    GrowthPage::setupPropChange();
    wakeNum1->setText(cat(wakeNum));
    wakeNum2->setText(cat(wakeNum + 1));
}

void HLWakePanel::wakeInfoBtnTapped() {
    showGrowthInfo(T("C7WakeInfo"));
}

void HLWakePanel::createBadgeMaterialDropHint() const {
    CostRow::createMaterialDropHint(badgeId);
}

void HLWakePanel::startTrainBtnTapped() {
    if (!readyToStart()) return;
    if (traiKnightHashcode == 0) return showMessage(T("SelectTrainKnight3"));
    // Nothing is spent while the panel with the cost is hidden.
    if (!knightStarUpPanel->activeSelf()) return;
    if (!affordable()) return showMessage(T("ResourcesNotEnough"));
    SDDataManager::consumeMaterial(badgeId, badgeReqNum);
    SDDataManager::subElfStoneNum(badgeReqNum2);
    // Raised on the roster's own knight, after both kinds of stones have been paid.
    SDDataManager::GetHeroOwnedByHashcode(traiKnightHashcode)->wakeNum += 1;
    celebrate();
}

void HLWakePanel::fillResult(HLPromoteResult& result) {
    result.currWakeItem = *this;
    result.initWakePanel();
}

}  // namespace game
