/*
 * Works out which rewards wait to be claimed and lights the badges for them, parents together with
 * their optional children. A parent computes each child's answer first and then joins them with
 * "or". The invite badge is the exception: its answer comes later from the backend, and `update`
 * picks it up.
 */
#include <span>

#include "data/rules/data_manager.h"
#include "online/rules/backend_requests.h"
#include "online/views/account/save_manager.h"
#include "quests/rules/daily_rewards.h"
#include "quests/views/badges/badges.h"
#include "store/rules/offer_tables.h"

namespace game {
namespace {

/// Passes `due` on, so that a parent can add its children up.
bool showChild(const Ref<HLBasicRedDotController>& child, bool due) {
    // A missing child changes only what is drawn, as the answer still reaches the parent.
    if (child) child->setShown(due);
    return due;
}

bool isRebateDue(std::span<const RebateTier> tiers, int total, const IntListField& claimed) {
    for (int tier = 0; tier < std::ssize(tiers); ++tier) {
        // A tier counts when its total is reached and its entry is still 0, so one unclaimed tier
        // lights the badge even if higher ones are out of reach.
        if (total >= tiers[tier].reqNum && claimed[tier] == 0) return true;
    }
    return false;
}

}  // namespace

void HLReddotActivity::CheckRedDot() {
    setShown(showChild(childReddot1, rewards::isFirstClearDue()));
}

void HLReddotChargeConsume::CheckRedDot() {
    const bool charge =
        showChild(childReddot1, isRebateDue(chargeTiers, player().playerChargeNum, settings().chargeGotState));
    const bool consume =
        showChild(childReddot2, isRebateDue(consumeTiers, player().playerConsumeGemNum, settings().consumeGotState));
    // Both answers are already stored, so a due charge rebate cannot keep the second child from
    // being updated.
    setShown(charge || consume);
}

void HLReddotInvite::CheckRedDot() {
    hideRedDot();
    // The account manager runs the step, as this badge may be on a tab that is not showing.
    if (saveManager().isPlayerLogin()) saveManager().startRoutine(IEAskInvites(this));
}

Routine HLReddotInvite::IEAskInvites(Ref<HLReddotInvite> badge) {
    const CloudQuery query = CloudQuery::ofUser(saveManager().getUserUniqId());
    co_await query.answered();
    // The badge may be gone by the time the answer arrives, and a failed query has no object.
    // Either way the dot stays hidden.
    if (!badge || !query.object()) co_return;
    badge->inviteNum = query.object()->getInt("inviteCodeNum");
    badge->showReddotFlag = true;
}

void HLReddotInvite::update() {
    constexpr int mostInvites = 4;
    // Four invites still light the badge and five do not. The flag is cleared below, so one answer
    // shows the dot once.
    if (!showReddotFlag || !gameManager().DEBUG_SHOW_INVITE || inviteNum > mostInvites) return;
    showReddotFlag = false;
    showRedDot();
}

void HLRedDotNoviceGift::CheckRedDot() {
    setShown(rewards::advanceNoviceGifts());
}

void HLRedDotSignUp::CheckRedDot() {
    // The calendars move on before the sign-in check, so that it judges the current day.
    const bool noviceDay = rewards::advanceCalendars();
    const bool signIn = showChild(childReddot1, rewards::checkSignUp7Item());
    // The second tab repeats the first one's answer. The novice day and the online tiers light the
    // parent alone.
    showChild(childReddot2, signIn);
    const bool fund = showChild(childReddot3, rewards::checkFond());
    const bool gems = showChild(childReddot4, rewards::checkDailyGem());
    setShown(noviceDay || signIn || fund || gems || rewards::isAnyOnlineTierDue());
}

void HLRedodotOnline::checkLastRefreshTime() {
    rewards::resetOnlineTimeIfDue();
}

void HLRedodotOnline::CheckRedDot() {
    // A new day's reset must come before the test, or yesterday's count could light the badge.
    checkLastRefreshTime();
    setShown(rewards::isAnyOnlineTierDue());
}

}  // namespace game
