/*
 * Runs the claims of the calendar days and of the online-time rows. An init method compares the
 * cell's index with the saved progress and draws the result. A claim method saves the claim before
 * it calls rewards::give, then runs the same init again to redraw. HLSignUpItem serves two
 * calendars with separate settings, so its init and claim methods must be used in matching pairs.
 */
#include "quests/views/rewards/reward_cells.h"

#include "data/rules/data_manager.h"
#include "frame/rules/date_time.h"
#include "frame/views/popouts/popout_controller.h"
#include "hiring/views/hire/guild_room.h"
#include "online/rules/time_manager.h"
#include "quests/rules/daily_rewards.h"
#include "quests/views/rewards/knight_reveal.h"
#include "store/views/offer_card.h"

namespace game {

void HLSignUpItem::initSignUp7Item() {
    showPrize(sevenDayPrizes.at(dayIndex), T("SIGN_UP_DAY", dayIndex + 1));
    const int today = rewards::sevenDayIndex();
    isCurrGetRewardDay = dayIndex == today;
    // Past days count as received by their position alone, and only today's asks the rules. If
    // today is index 2, days 0 and 1 are received and days 3 onwards are not.
    showState(isCurrGetRewardDay, isCurrGetRewardDay ? !rewards::checkSignUp7Item() : dayIndex < today);
}

void HLSignUpItem::getSignUpDays7Reawrd() {
    if (isRewardReceived) return showMessage(T("DAILY_SIGNUP_DONE"));
    if (!requireConfirmedClock()) return;
    settings().lastSignUpTime = todayText();
    ++settings().allSignUpTimes;
    rewards::give(prize);
    initSignUp7Item();
}

void HLSignUpItem::initSignUpItem() {
    showPrize(noviceWeekPrizes.at(dayIndex), T("SIGN_UP_DAY", dayIndex + 1));
    const bool weekDone = settings().SignUpDone == 1;
    isCurrGetRewardDay = dayIndex == rewards::noviceDayIndex();
    // signUpTimes works as a count of days from the start: a value of 3 marks the indexes 0 to 2
    // as received.
    showState(isCurrGetRewardDay && !weekDone, weekDone || dayIndex < settings().signUpTimes);
}

void HLSignUpItem::getReawrd() {
    if (settings().SignUpDone == 1) return showMessage(T("SignDone"));
    if (isRewardReceived) return showMessage(T("DAILY_SIGNUP_DONE"));
    const bool knightDay = prize.type == SignUpType::Knight;
    // Both checks come before anything is saved, so a refusal leaves the day open for a later
    // claim.
    if (!requireConfirmedClock() || (knightDay && !requireGuildRoom())) return;
    settings().signUpTimes += knightDay ? 2 : 1;
    // From here on the whole week shows as received, whatever signUpTimes says.
    if (knightDay) settings().SignUpDone = 1;
    rewards::give(prize);
    initSignUpItem();
}

void HLSingleOnline::build(Node& root) {
    const Milestone& tier = onlineTiers.at(onlineIndex);
    const ui::Box row = ui::Box(root).asRow().on(Surface::Card).padding({14, 10});
    contentImg = row.icon(rewards::pictureOf(tier.prize), 76);
    const ui::Box words = row.column(0).grow();
    gemText = words.text("amount", Style::Value).fontSize(30).left().says(rewards::captionOf(tier.prize));
    titleText = words.text("title", Style::Note).left().says(T("C7OnlineText2", tier.need));
    rewardBtn = row.button("rewardBtn", "", Tone::Go, [this] { getRewardBtnTapped(); }).small().width(150);
}

void HLSingleOnline::initOnlineItem() {
    isRewardCanGet = rewards::isOnlineTierDue(onlineIndex);
    showClaimState(*rewardBtn, isRewardCanGet, settings().onlineGotState[onlineIndex] == 1);
}

void HLSingleOnline::getRewardBtnTapped() {
    settings().onlineGotState[onlineIndex] = 1;
    rewards::give(onlineTiers.at(onlineIndex).prize);
    initOnlineItem();
}

}  // namespace game
