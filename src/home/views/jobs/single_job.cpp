/*
 * Runs one job's card: gold builds up period by period to a capacity, is collected by hand, and
 * the rate and capacity rise with the level. initJob is the single way to refresh: it reloads the
 * stored values, settles the time passed and redraws. update counts down between refreshes and
 * calls it when a period ends, and both buttons call it after changing the stored data. The fields
 * are copies, so they keep their old values until then.
 */
#include "frame/rules/countdown_text.h"
#include "frame/rules/date_time.h"
#include "frame/rules/sound_manager.h"
#include "frame/views/popouts/popout_controller.h"
#include "frame/views/top_bar/player_info_controller.h"
#include "home/rules/currencies.h"
#include "home/rules/jobs.h"
#include "home/rules/progress.h"
#include "home/views/jobs/jobs_panel.h"
#include "online/rules/time_manager.h"
#include "quests/views/badges/badges.h"

namespace game {

void HLSingleJob::build(Node& root) {
    const ui::Box card = ui::Box(root).asRow(8).height(182).padding({176, 12, 12, 12});
    bgImg = card.background(cat("Kingdom/job/", index()));
    const ui::Box subject = card.group().size(176, 182).at(Anchor::Left);
    lockImg = subject.image("lockImg", "Icons/lock").size(72);
    levelText = subject.text("level", Style::Small).at(Anchor::Bottom, {0, 10});
    upgradeImage = subject.image("flash", "Fx/glow").fill(-20).color(Color::clear());

    const ui::Box lines = card.column(3).on(Surface::Shade).padding({10, 8}).grow();
    lines.label(jobTerms.at(index()).titleKey, Style::Small).fontSize(25);
    goldAddPerTimeNumText = lines.text("pay", Style::Small).color(ui::colors::gold);
    const auto period = lines.bar("period");
    // The bar's fill and label are kept separately, as the countdown writes both directly, each
    // frame the job runs.
    progressBarForeImg = period->fill;
    goldAddRemainTimeText = period->label;
    capacityText = lines.text("capacity", Style::Small).fontSize(20);

    const ui::Box buttons = card.column(6).width(142);
    collectBtn = buttons.button("collectBtn", "JobCollect", Tone::Gold, [this] { collectBtnTapped(); }).small();
    upgradeBtn =
        buttons.button("upgradeBtn", "Upgrade", Tone::Go, [this] { upgradeBtnTapped(); }).small().priced("Icons/gold");
    redDotController = collectBtn->node().add<HLRedDotSingleJob>();
}

void HLSingleJob::initJobData() {
    const JobTerms& terms = jobTerms.at(index());
    goldNumAddDuration = terms.periodSeconds;
    unlockPrice = terms.unlockPrice;
    // The coin ratio raises the pay per period but not the capacity, so a doubled job fills up
    // sooner.
    goldNumAddPerLevel = terms.goldPerPeriod * SDDataManager::getDoubleCoinRatio();
    goldMaxNumPerLevel = terms.capacity;
    jobUnlockLv = SDDataManager::getJobsUnlockLv(index());
    goldCurrNum = SDDataManager::getJobsCurrGoldNum(index());
    // From here on the values depend on the level and the per-level amounts set above.
    goldNumAddPerTime = getGoldNumAddPerTimeByLevel(jobUnlockLv);
    goldMaxNum = getGoldMaxNumAddPerTimeByLevel(jobUnlockLv);
    // With an unlockPrice of 50, unlocking costs 50 * 1 = 50 and going from level 3 to 4 costs 50
    // * 4 = 200.
    upgradePrice = getUpgradePriceByLevel(jobUnlockLv);
}

Number HLSingleJob::getGoldNumAddPerTimeByLevel(int lv) const {
    // A locked job counts as level 1, so its card shows what unlocking would bring instead of
    // zero.
    return goldNumAddPerLevel * static_cast<float>(std::max(lv, 1));
}

Number HLSingleJob::getGoldMaxNumAddPerTimeByLevel(int lv) const {
    return goldMaxNumPerLevel * static_cast<float>(std::max(lv, 1));
}

void HLSingleJob::initJob() {
    initJobData();
    const bool locked = jobUnlockLv == 0;
    const bool complete = jobUnlockLv >= maxLevel;
    // A locked job is not settled; a full period left gives an empty bar. Otherwise settling
    // returns the seconds left of the current period.
    remainT = static_cast<float>(locked ? goldNumAddDuration
                                        : SDDataManager::settleJob(index(), goldNumAddPerTime, goldMaxNum));
    // Read again because settling may have added gold since initJobData loaded it.
    goldCurrNum = SDDataManager::getJobsCurrGoldNum(index());
    showCountdown();

    lockImg->setActive(locked);
    bgImg->color = locked ? Color::rgb(0x8C8499) : Color::white();
    levelText->setText(locked ? T("NOT_BUILD_YET") : cat(T("LV."), jobUnlockLv));
    goldAddPerTimeNumText->setText("<color=#FFFFFF>①</color>" + goldNumAddPerTime.ToString());
    capacityText->setText(cat(T("Capacity"), ": ", goldCurrNum.ToString(), '/', goldMaxNum.ToString()));
    collectBtn->setActive(!locked);
    collectBtn->setTone(goldCurrNum > 0 ? Tone::Gold : Tone::Plain);
    upgradeBtn->setText(T(locked ? "Unlock" : "Upgrade"));
    upgradeBtn->setPrice(complete ? Sprite() : "Icons/gold", complete ? T("MAX") : Number(upgradePrice).ToString());
    upgradeBtn->setTone(complete ? Tone::Plain : Tone::Go);
    // Comes last, when the stored gold is settled.
    redDotController->CheckRedDot();
}

void HLSingleJob::update() {
    // Without this a locked card would count down as well.
    if (jobUnlockLv == 0) return;
    remainT -= world().time().delta;
    // At the end of a period initJob settles the gold and sets the next remainT, so the countdown
    // starts over.
    remainT <= 0 ? initJob() : showCountdown();
}

void HLSingleJob::showCountdown() {
    goldAddRemainTimeText->setText(countdownText(remainT));
    // The share of the period that has passed: 4 of 10 seconds left gives 1 - 0.4 = 0.6.
    refreshProgressBar(1 - remainT / static_cast<float>(goldNumAddDuration));
}

void HLSingleJob::refreshProgressBar(float scale) {
    progressBarForeImg->fillAmount = scale;
}

void HLSingleJob::upgradeBtnTapped() {
    if (jobUnlockLv >= maxLevel) return showMaxLevelPopout();
    if (SDDataManager::GetCoin() < upgradePrice) return showMessage(T("CoinsNotEnough"));

    SDDataManager::SubCoin(upgradePrice);
    // The start time has to be stored before initJob below settles the job for the first time.
    if (jobUnlockLv == 0) SDDataManager::setJobsStartTime(index(), nowText());
    // jobUnlockLv still holds the level before the purchase, so 0 here means the job is just being
    // unlocked; that plays no glow.
    if (jobUnlockLv > 0) showUpgradeAnim();
    showMessage(T(jobUnlockLv == 0 ? "UnlockSuccess" : "UpgradeSuccess"));
    addJobsLv();
    initJob();
}

void HLSingleJob::collectBtnTapped() {
    // Checked before the clock, so an empty job gives its own message without the clock being
    // looked at.
    if (goldCurrNum == 0) return showMessage(T("CoinsNotReady"));
    if (!requireConfirmedClock()) return;

    showMessage(cat(T("YouGetRewards"), ' ', goldCurrNum.ToString()));
    // Both the message and the payment use the field, which keeps the amount until initJob reloads
    // it.
    SDDataManager::AddCoin(goldCurrNum);
    // The stored gold must be emptied before the refresh, or the card would offer the same gold
    // again.
    SDDataManager::setJobsCurrGoldNum(index(), 0);
    initJob();
    showFreeCoinAnim();
}

void HLSingleJob::addJobsLv() const {
    SDDataManager::addJobsUnlockLv(index());
}

void HLSingleJob::showMaxLevelPopout() {
    showMessage(T("MAXLevel"));
}

void HLSingleJob::showUpgradeAnim() {
    uiEffects().showUpgradeEffect(*upgradeImage);
}

void HLSingleJob::showFreeCoinAnim() {
    sound().PlayButtonSound(Sound::CoinLong);
    // Outside the list, which would clip the coins, and over the top bar, where they land.
    if (!freeCoin) {
        freeCoin = ui::Box(node().getInParents<HLJobsPanel>()->node()).group("freeCoin").order(ui::orders::topBar + 1);
    }
    // The coins fly to the top bar's gold counter, so without a top bar there is nothing to show.
    if (topBar()) startRoutine(IEshowFreeCoinAnim());
}

void HLSingleJob::hideFreeCoin() {
    // Removes coins still in flight when the card is disabled; the group itself stays for the next
    // collection.
    if (freeCoin) freeCoin->destroyChildren();
}

Routine HLSingleJob::IEshowFreeCoinAnim() {
    constexpr int coinCount = 8;
    for (int coin = 0; coin < coinCount; ++coin) {
        // The coins overlap: the eighth starts after 7 * 0.05 = 0.35 seconds, and each lasts 0.2 +
        // 0.5 + 0.2 = 0.9, so the whole takes about 1.25.
        startRoutine(IEShowCoinAnim(ui::Box(*freeCoin).icon("Icons/gold", 52)));
        co_await seconds(0.05F);
    }
}

// Takes the reference by value, so the routine holds its own across the waits.
Routine HLSingleJob::IEShowCoinAnim(Ref<Node> coin) {
    constexpr float fadeTime = 0.2F;
    constexpr float flightTime = 0.5F;
    // World positions are needed because the coin hangs under the panel, not under the card that
    // holds the button.
    coin->setWorldPosition(collectBtn->node().worldPosition());
    coin->alpha = 0;
    fadeTo(*coin, 1, fadeTime);
    co_await seconds(fadeTime);
    moveToWorld(*coin, topBar()->coinText->node().worldPosition(), flightTime);
    co_await seconds(flightTime);
    fadeTo(*coin, 0, fadeTime);
    // Runs alongside the last fade, so the coin swells as it vanishes.
    scaleTo(*coin, 1.3F, fadeTime);
    co_await seconds(fadeTime);
    coin->destroy();
}

}  // namespace game
