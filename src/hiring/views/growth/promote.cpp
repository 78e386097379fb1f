/*
 * Gives a knight one more star in exchange for gold and other knights. `showGrowth` stores the
 * knight's stars and level, from which the level caps, the partner cells, the price and the number
 * of partners are worked out; each partner added through `addKnightToTrain` refreshes the price
 * and the count. A tap on start runs its checks in order, and `promote` then pays, adds the star,
 * uses up the partners and celebrates.
 */
#include "hiring/views/growth/promote.h"

#include "frame/views/popouts/popout_controller.h"
#include "hiring/rules/growth_costs.h"
#include "hiring/views/growth/promote_result.h"
#include "hiring/views/growth/train_page_controller.h"
#include "home/rules/currencies.h"
#include "knights/rules/levels.h"
#include "knights/rules/roster.h"

namespace game {

void HLPromote::build(Node& root) {
    const auto cost = buildFrame(root, {"PromoteInvitation", "PromoteHint", "GrowthPromote", "Knights/promotionGem"},
                                 &createMaxLvInfoPopout);
    addChangeRow(cost.centred(), "GrowthLevelCap", "Icons/exp", maxLvNum1, maxLvNum2);
    cost.label("PromotePartnersLabel", Style::Note);
    pageController = cost.add<HLTrainPageController>("partners", *this);
    startBtn->setPrice("Icons/gold", "");
}

void HLPromote::reset() {
    GrowthPage::reset();
    pageController->PromoteItemsInit(maxPlainStars);
    initTrainPriceAndExp();
}

void HLPromote::initTrainPriceAndExp() {
    trainPrice = 0;
    showPrice(0, false);
}

StatBlock HLPromote::grownStats(const QVRHeroData& knight) const {
    // Only this local copy gains the star, so the preview leaves the knight itself unchanged.
    ROHeroData base = boostedBaseStats(knight);
    base.starNum += 1;
    return statsAt(knight, base, knight.wakeNum);
}

void HLPromote::showGrowth(const QVRHeroData& knight) {
    // Stored first, because the price and the partner count below are worked out from it. The
    // result card also reads it later as the stars before the promotion.
    trainKnightStarNum = itemLevel;
    trainKnightLevel = SDDataManager::getLevelByExp(knight.n_exp.number());
    showCost(true);
    setupPropChange(trainKnightStarNum);
    pageController->PromoteItemsInit(trainKnightStarNum);
    refreshTrainNumAndExp();
}

void HLPromote::setupPropChange(int starNum) const {
    GrowthPage::setupPropChange();
    maxLvNum1->setText(cat(SDDataManager::getMaxLvByRarity(starNum)));
    maxLvNum2->setText(cat(SDDataManager::getMaxLvByRarity(starNum + 1)));
}

int HLPromote::reqPromoteKnightsNum() const {
    return hiring::promotionKnightsNeeded(trainKnightStarNum);
}

void HLPromote::refreshTrainNumAndExp() {
    trainPrice = hiring::promotionPrice(trainKnightStarNum);
    // The flag covers the partners only; whether the gold suffices is checked at the tap.
    showPrice(trainPrice, pageController->getAllTraiNum() >= reqPromoteKnightsNum());
}

void HLPromote::addKnightToTrain(int hashcode) {
    pageController->addTrainKnight(hashcode);
    refreshTrainNumAndExp();
}

bool HLPromote::checkIfKnightUpToMaxLv(int currLv) const {
    // Reaching the cap exactly is enough.
    return currLv >= SDDataManager::getMaxLvByRarity(itemLevel);
}

bool HLPromote::checkConsumedKnightsInBattle() const {
    return pageController->checkConsumedKnightsInBattle();
}

void HLPromote::createMaxLvInfoPopout() {
    showGrowthInfo(T("C7Knight18"));
}

void HLPromote::startTrainBtnTapped() {
    if (!readyToStart()) return;
    if (pageController->getAllTraiNum() < reqPromoteKnightsNum()) return showMessage(T("C7Knight16"));
    if (SDDataManager::GetCoin() < trainPrice) return showMessage(T("CoinsNotEnough"));
    if (traiKnightHashcode == 0) return showMessage(T("SelectTrainKnight"));
    if (!checkIfKnightUpToMaxLv(trainKnightLevel)) return showMessage(T("C7Knight17"));
    // The question comes after the other checks, so a confirmed answer goes straight to `promote`.
    if (checkConsumedKnightsInBattle()) return askToConfirm(T("KnightsInBattle"), [this] { promote(); });
    promote();
}

void HLPromote::promote() {
    SDDataManager::SubCoin(trainPrice);
    // The star is added before `celebrate`, since the result card reads the knight as already
    // grown.
    addStar();
    pageController->consumeAllKnights();
    celebrate();
}

void HLPromote::fillResult(HLPromoteResult& result) {
    result.currPromoteItem = *this;
    result.initPromotePanel();
}

}  // namespace game
