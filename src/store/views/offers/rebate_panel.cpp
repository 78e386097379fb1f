/*
 * Shows two lists of rebate tiers, one for money charged and one for gems spent, with a countdown
 * for the gems. Opening goes through rebateBtnTapped, which shows the panel and then refills both
 * lists from the player's saved totals. Cells are built once and refilled in place. The gem
 * countdown lives in remainT: initConsumePanel sets it, update runs it down, and its end clears
 * the spent total.
 */
#include "store/views/offers/rebate_panel.h"

#include "data/rules/data_manager.h"
#include "frame/rules/countdown_text.h"
#include "frame/rules/date_time.h"
#include "online/rules/time_manager.h"
#include "quests/views/badges/badges.h"
#include "store/rules/offer_tables.h"
#include "store/views/offers/rebate_cells.h"

namespace game {

void HLRebatePanel::build(Node& root) {
    const auto page =
        ui::window(root, "RebateTitle", {.onClose = [this] { closeBtnTapped(); }, .height = ui::metrics::windowHeight});
    tabs = page.tabs("tabs", {{"chargeTab", "RebateChargeTab"}, {"consumeTab", "RebateConsumeTab"}},
                     [this](int index) { showTab(index == 1); });
    if (auto* badge = findPanel<HLReddotChargeConsume>()) {
        badge->childReddot1 = tabs->buttons.front()->node().add<HLBasicRedDotController>();
        badge->childReddot2 = tabs->buttons.back()->node().add<HLBasicRedDotController>();
    }

    const auto charge = page.column(8).named("charge").grow().into(chargePanel);
    chargeNumText = charge.stat("total", "RebateCharged", "Icons/store");
    const auto chargeList = charge.scrollList("tiers").box();
    const auto consume = page.column(8).named("consume").grow().hidden().into(consumePanel);
    consumeNumText = consume.stat("total", "RebateConsumed", "Icons/gem");
    cdTimeText = consume.stat("countdown", "RebateEnds", "Icons/hourglass");
    const auto consumeList = consume.scrollList("tiers").box();
    // One loop fills both lists, so each gets chargeTiers.size() cells, and a cell's place in its
    // vector is its tier index.
    for (std::size_t tier = 0; tier < chargeTiers.size(); ++tier) {
        chargeItems.push_back(chargeList.add<HLSingleCharge>(cat("tier", tier)));
        consumeItems.push_back(consumeList.add<HLSingleConsumeGem>(cat("tier", tier)));
    }
}

void HLRebatePanel::rebateBtnTapped() {
    show();
    initRebatePanel();
}

void HLRebatePanel::initRebatePanel() {
    HLTimeManager::Instance().checkRealNetTime(false);
    initChargePanel();
    initConsumePanel();
    chargeBtnTapped();
    refreshBadge();
}

void HLRebatePanel::initChargePanel() {
    chargeNum = player().playerChargeNum;
    chargeNumText->setText(cat(chargeNum));
    for (int index = 0; index < std::ssize(chargeItems); ++index) {
        // initCharge takes no arguments, so the index and the total must be in the cell before the
        // call.
        chargeItems[index]->chargeIndex = index;
        chargeItems[index]->currNum = chargeNum;
        chargeItems[index]->initCharge();
    }
}

void HLRebatePanel::initConsumePanel() {
    consumeNum = player().playerConsumeGemNum;
    consumeNumText->setText(cat(consumeNum));
    for (int index = 0; index < std::ssize(consumeItems); ++index) {
        consumeItems[index]->consumeIndex = index;
        consumeItems[index]->currNum = consumeNum;
        consumeItems[index]->initConsume();
    }
    // Fractions are dropped: 90.7 seconds left gives 90. An end time 5 seconds past gives -5, so
    // update stays idle and the text set below remains.
    remainT = std::trunc((DateTime::parseMoment(player().gemConsumEndTime) - DateTime::now()).totalSeconds());
    cdTimeText->setText(T("TimeUp"));
}

void HLRebatePanel::showTab(bool gems) {
    tabs->select(gems ? 1 : 0);
    chargePanel->setActive(!gems);
    consumePanel->setActive(gems);
}

void HLRebatePanel::closeBtnTapped() {
    hide();
    refreshBadge();
}

void HLRebatePanel::refreshBadge() {
    checkBadge<HLReddotChargeConsume>();
}

void HLRebatePanel::update() {
    // Negative means that no countdown runs, as before the first opening.
    if (remainT < 0) return;
    remainT -= world().time().delta;
    cdTimeText->setText(timeLeftText(remainT));
    if (remainT > 0) return;
    // Cleared before the refill, which reads this total again and sets remainT anew.
    player().playerConsumeGemNum = 0;
    initConsumePanel();
}

}  // namespace game
