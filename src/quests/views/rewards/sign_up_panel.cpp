/*
 * Switches between the five reward tabs and claims what the open one offers. A tab tap goes
 * through btnTappedByIndex, which builds the page on first use, brings its cells up to date in
 * setUpPage and then sets the shared claim button. getSignUpReward routes that button by signType,
 * to today's cell or to the daily gems, so signType has to match the page on show.
 */
#include "quests/views/rewards/sign_up_panel.h"

#include <algorithm>

#include "data/rules/data_manager.h"
#include "frame/rules/countdown_text.h"
#include "frame/rules/date_time.h"
#include "frame/rules/device.h"
#include "frame/views/popouts/popout_controller.h"
#include "online/rules/host.h"
#include "online/rules/time_manager.h"
#include "quests/rules/daily_rewards.h"
#include "quests/views/badges/badges.h"
#include "quests/views/rewards/reward_cells.h"
#include "store/views/offers/single_fond.h"
#include "store/views/purchase/purchase_flow.h"

namespace game {
namespace {

HLSignUpItem* todaysCell(const std::vector<Ref<HLSignUpItem>>& calendar) {
    // Relies on the flag that each cell's init method sets. The result is null when no cell is
    // today's, or when the page has not been built and the calendar is empty.
    const auto today = std::ranges::find_if(calendar, [](const auto& cell) { return cell->isCurrGetRewardDay; });
    return today == calendar.end() ? nullptr : today->get();
}

}  // namespace

void HLSignUpPanel::initSignUpPanel() {
    // Without this, reopening the panel on the seven-day tab would return early and show the old
    // state.
    signType = NoTab;
    btnTappedByIndex(SevenDays);
}

void HLSignUpPanel::btnTappedByIndex(int index) {
    if (index == signType) return;
    HLTimeManager::Instance().checkRealNetTime(false);
    signType = index;
    tabs_->select(index);
    for (int page = 0; page < std::ssize(signPanels); ++page) signPanels[page]->setActive(page == index);
    // A page without children has not been built yet. This has to precede setUpPage, which uses
    // the cells and buttons made here.
    if (signPanels.at(index)->childCount() == 0) buildPage(index);
    // The fund has its own buy button and each online row its own claim button.
    claimBtn_->setActive(index != Fund && index != Online);
    setUpPage(index);
    refershGetrewardBtn(index);
}

void HLSignUpPanel::setUpPage(int index) {
    switch (index) {
        case SevenDays:
            for (const auto& cell : signUp7Items) cell->initSignUp7Item();
            break;
        case NoviceWeek:
            for (const auto& cell : signUpItems) cell->initSignUpItem();
            break;
        case Fund:
            for (const auto& row : fondItems) row->initFond();
            fondBuyBtn->setActive(!settings().fondPurchaseState);
            break;
        case Online:
            redDotOnline->hideRedDot();
            // Reloads the shown clock from the saved counter, since update advances it separately
            // by whole seconds.
            onlineTime = static_cast<float>(settings().onlineTimeToday);
            refreshOnline();
            break;
        default: break;
    }
}

void HLSignUpPanel::getSignUpReward() {
    if (signType == SevenDays) {
        if (HLSignUpItem* today = todaysCell(signUp7Items)) today->getSignUpDays7Reawrd();
    } else if (signType == NoviceWeek) {
        if (HLSignUpItem* today = todaysCell(signUpItems)) today->getReawrd();
    } else if (signType == DailyGems) {
        if (!rewards::checkDailyGem()) {
            showMessage(T("DAILY_SIGNUP_DONE"));
        } else if (requireConfirmedClock()) {
            watchDailyGemAdsSuccess();
        }
    }
    refershGetrewardBtn(signType);
}

void HLSignUpPanel::refershGetrewardBtn(int index) {
    // A reference, so the assignments below grey the button itself, and the text and the video
    // offer then follow the same value.
    bool& grayScale = claimBtn_->node().grey;
    if (index == SevenDays || index == NoviceWeek) {
        const HLSignUpItem* today = todaysCell(index == SevenDays ? signUp7Items : signUpItems);
        if (today) grayScale = today->isRewardReceived;
    } else if (index == DailyGems) {
        grayScale = !rewards::checkDailyGem();
    }
    claimBtn_->setText(T(grayScale ? "C5_Got" : "GotRewards"));
    // Null until the daily gems tab has been opened once.
    if (videoGemsBtn_)
        videoGemsBtn_->setActive(index == DailyGems && grayScale && !isChannel(SDConstants::ChannelType::VESKAR));
    checkBadges();
}

void HLSignUpPanel::checkBadges() {
    auto* redDotSignUp = findPanel<HLRedDotSignUp>();
    if (!redDotSignUp) return;
    // The online tab is not passed on here, as it has a badge of its own in redDotOnline.
    redDotSignUp->childReddot1 = tabBadges_.at(SevenDays);
    redDotSignUp->childReddot2 = tabBadges_.at(NoviceWeek);
    redDotSignUp->childReddot3 = tabBadges_.at(Fund);
    redDotSignUp->childReddot4 = tabBadges_.at(DailyGems);
    redDotSignUp->CheckRedDot();
}

void HLSignUpPanel::watchDailyGemAdsSuccess() {
    // The free claim comes through here too, straight from getSignUpReward. Once the day is saved,
    // the refresh below greys the claim button and can bring up the video offer.
    settings().lastGetDailyGem5Time = todayText();
    rewards::getGem(dailyFreeGems);
    refershGetrewardBtn(signType);
}

void HLSignUpPanel::update() {
    // Counts in real time, so the clock does not depend on the game's speed. One call adds one
    // second at most.
    time -= world().time().realDelta;
    if (time > 0) return;
    time = 1;
    ++onlineTime;
    refreshOnline();
}

void HLSignUpPanel::refreshOnline() {
    // The panel ticks on any tab, so the text may not exist yet; the list of rows is then empty as
    // well.
    if (todayOnlineText) todayOnlineText->setText(cat(T("C7OnlineText"), ":", countdownText(onlineTime)));
    // On every tick, as the stored counter that the rows test may reach a tier a moment after the clock shown.
    for (const auto& row : onlineItems) row->initOnlineItem();
}

void HLSignUpPanel::closeBtnTapped() {
    hide();
    checkBadges();
}

void HLSignUpPanel::FondInfoBtnTapped() {
    SLPopoutController::CreatePopoutAlert({.message = T("fondHint")});
}

void HLSignUpPanel::buyFondBtnTapped() {
    if (!requireConfirmedClock()) return;
    device().analytics->event("BuyClick", "Fond");
    HLIPAManager::BuyProductID(SDConstants::product_11);
}

void HLSignUpPanel::buyFondSuccess() {
    settings().fondPurchaseState = true;
    // The player may still be on the fund tab, where btnTappedByIndex would return early and leave
    // the buy button in place.
    signType = NoTab;
    btnTappedByIndex(Fund);
}

}  // namespace game
