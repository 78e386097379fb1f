/*
 * Fills the subscriber's row and hands out its knight. initWeeklyReward works out from the
 * subscription and the days since the last claim what the row shows. getRewardBtnTapped saves the
 * claim time, reveals a knight and runs it again, so the button gives way to the next date.
 */
#include "quests/views/rewards/reward_weekly.h"

#include "data/rules/data_manager.h"
#include "data/rules/player_time.h"
#include "hiring/views/hire/guild_room.h"
#include "online/rules/time_manager.h"
#include "quests/rules/reward_draws.h"
#include "quests/views/rewards/knight_reveal.h"

namespace game {
namespace {

constexpr int daysBetweenRewards = 7;

std::string nextRewardDate() {
    const std::string& last = settings().lastSubscribedWeeklyRewardTime;
    // With no claim saved, the seven days are counted from now. A last claim on the 3rd gives the
    // 10th.
    return (last.empty() ? DateTime::now() : DateTime::parseDay(last)).addDays(daysBetweenRewards).format("yyyy-MM-dd");
}

}  // namespace

void HLRewardWeekly::build(Node& root) {
    // Comes first, as the title, content and button used below belong to the base card.
    OfferCard::build(root);
    ui::Box(root).minWidth(513).minHeight(190);
    title->setText(T("WeeklyKnight"));
    content->setText(T("WeeklyKnightHint"));
    nextRewardTime =
        ui::Box(*content->node().parent()).text("nextRewardTime", Style::Note).left().color(ui::colors::good);
    button->node().name = "rewardBtn";
    button->setText(T("GotRewards"));
    button->addListener([this] { getRewardBtnTapped(); });
}

void HLRewardWeekly::initWeeklyReward() {
    setActive(SDDataManager::GetSubscibeState());
    if (!activeSelf()) return;
    const bool due = SDDataManager::GetDaysSinceLastWeeklyReward() >= daysBetweenRewards;
    picture->setSprite(due ? "Hiring/offer/0" : "Hiring/offer/1");
    button->setActive(due);
    nextRewardTime->setText(due ? "" : T("VIP_NEXT_REWARD_TIME") + nextRewardDate());
}

void HLRewardWeekly::getRewardBtnTapped() {
    if (!requireConfirmedClock() || !requireGuildRoom()) return;
    // Saved ahead of the reveal, and only after both checks have passed, so a full guild does not
    // cost the player the week.
    SDDataManager::SaveSubscribedWeeklyRewardTime();
    revealKnight(rewards::getRandomWeeklyKnight(false));
    initWeeklyReward();
}

void HLRewardWeekly::getKnightStar5() {
    revealKnight(rewards::getRandomWeeklyKnight(true));
}

}  // namespace game
