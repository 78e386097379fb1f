/*
 * Offers new rolls of the hire board: free when a countdown has run out, otherwise for a video,
 * and for gems at any time. Opening goes through `initHirePanel()`, which forces a roll where one
 * is due before `showEmployers()` turns the stored time into `remainT`. From there `update()`
 * counts down and swaps the buttons at zero. Forced and free rolls restart the countdown; a gem
 * roll leaves it running.
 */
#include "hiring/views/hire/hire_panel.h"

#include "frame/rules/countdown_text.h"
#include "frame/rules/date_time.h"
#include "hiring/rules/board_rolls.h"
#include "hiring/views/hire/hero_info.h"
#include "hiring/views/hire/single_hire_item.h"
#include "home/rules/currencies.h"
#include "inventory/views/cells/single_item.h"
#include "knights/rules/roster.h"
#include "online/rules/time_manager.h"
#include "store/views/ads/ads_controller.h"
#include "store/views/rewards.h"

namespace game {
namespace {

constexpr int rerollGems = 2;
/// What a player has at least when the board rolls for a new kingdom.
constexpr int startingGold = 1000;

}  // namespace

void HLHirePanel::build(Node& root) {
    buildRerolls(buildBoard(root));
}

void HLHirePanel::buildRerolls(ui::Box page) {
    // The whole group is kept as `nextRefreshTime`, so that clock, label and text are shown and
    // hidden together.
    const auto countdown = page.group().height(32).row(8).at(Anchor::Centre).into(nextRefreshTime);
    countdown.icon("Icons/clock", 30);
    countdown.label("FreeRerollIn", Style::Note).wraps(false);
    cdTimeText = countdown.text("countdown", Style::Value).width(120).left();

    const auto buttons = page.buttonRow();
    freeRefreshBtn =
        buttons.button("freeRefreshBtn", "RerollBoard", Tone::Go, [this] { freeRefreshKnightsBtnTapped(); })
            .priced("Icons/refresh", T("Free"));
    adsRefreshBtn = buttons.button("adsRefreshBtn", "RerollBoard", Tone::Go, [] { ads().watchAdsForKnightsRefresh(); })
                        .priced("Icons/video", T("Free"));
    buttons.button("gemRefreshBtn", "RerollBoard", Tone::Info, [this] { refreshByGemBtnTapped(); })
        .priced("Icons/gem", cat(rerollGems));
    buttons.button("rareHireBtn", "SummonKnights", Tone::Magic, [this] { showRareKnightHirePanel(); })
        .priced("Icons/star", "2-5");
}

void HLHirePanel::initHirePanel() {
    HLTimeManager::Instance().checkRealNetTime(true);
    // A level of 0 in the first place is taken to mean that the board has not been filled yet.
    const bool neverRolled = SDDataManager::getEmployer(0)->employerLv == 0;
    if (settings().tut_hire == 0 || settings().RefreshEmployersOnce == 1 || neverRolled) {
        // Tops the gold up to the minimum and does not add to it: 300 becomes 1000, while 1500
        // stays as it is.
        if (SDDataManager::GetCoin() < startingGold) {
            SDDataManager::SetCoin(startingGold);
            SDDataManager::AddCoin(0);  // for the top bar
        }
        refreshEmployers();
        // Must be stored before `showEmployers()` below reads it, so that the countdown starts at
        // its full length.
        saveCurrentRefreshTime();
        settings().RefreshEmployersOnce = 0;
    }
    beginHiring();
    showEmployers();
    updateEmployersState();
    initMainCastleText();
}

void HLHirePanel::initMainCastleText() {
    mainCastleText->setText(T("KnightsLvHintText2"));
}

void HLHirePanel::refreshEmployers() {
    logDebug("refreshEmployers");
    hiring::rollBoard();
    showNewCandidates();
}

void HLHirePanel::freeRefreshKnightsBtnTapped() {
    // The clock must be confirmed only while `tut_hire` is 1. With another value the free roll
    // goes ahead without it.
    if (settings().tut_hire == 1 && !requireConfirmedClock()) return;
    saveCurrentRefreshTime();
    refreshEmployers();
    refreshBtnState(false);
}

void HLHirePanel::refreshByGemBtnTapped() {
    if (!requireGemsOrOfferStore(rerollGems)) return;
    refreshEmployers();
    // Payment follows the roll, because paying gems saves the game and the save should hold the
    // new candidates.
    SDDataManager::ChangeGem(-rerollGems);
}

void HLHirePanel::saveCurrentRefreshTime() {
    settings().employersRefreshTime = nowText();
    // Setting this also wakes `update()`, which stands still while the value is negative.
    remainT = SDConstants::knightsRefreshSeconds;
}

void HLHirePanel::showEmployers() {
    const std::string last = settings().employersRefreshTime;
    // With no stored time nothing counts as elapsed, so the player gets a full countdown and no
    // free roll.
    const double elapsed = last.empty() ? 0 : (DateTime::now() - DateTime::parseMoment(last)).totalSeconds();
    const bool due = elapsed >= SDConstants::knightsRefreshSeconds;
    refreshBtnState(due);
    // A due roll sets -1, which keeps `update()` from counting. Otherwise the elapsed part is
    // taken off: 600 seconds after the last roll, 600 less than the full duration remain.
    remainT = due ? -1 : static_cast<float>(knightRefreshDuration - static_cast<long long>(elapsed));
}

// The free button takes the place of both the video button and the countdown, so a free roll and a
// video roll are not on offer together.
void HLHirePanel::refreshBtnState(bool showFreeRefreshBtn) {
    freeRefreshBtn->setActive(showFreeRefreshBtn);
    adsRefreshBtn->setActive(!showFreeRefreshBtn);
    nextRefreshTime->setActive(!showFreeRefreshBtn);
}

void HLHirePanel::update() {
    if (remainT < 0) return;
    remainT -= world().time().delta;
    cdTimeText->setText(countdownText(remainT));
    // Usually reached once per countdown: the frame that takes the value below zero shows the free
    // button, and the check at the top ends the frames after it.
    if (remainT <= 0) refreshBtnState(true);
}

void HLHirePanel::autoHireBtnTapped() {
    for (const auto& item : hireItems) {
        const SDSingleItem& cell = *item->singleEmployer;
        // An id of 0 marks a place without a candidate.
        if (cell.itemId == 0) continue;
        logDebug(cat("auto hire: id ", cell.itemId, ", exp ", cell.itemExp.ToString(), ", rarity ", cell.itemLevel));
        loadCandidate(cell);
        heroInfo->initHeroInfoPanel();
        heroInfo->hireBtnTapped();
    }
}

void HLHirePanel::Debug_FireAllKnight() {
    SDDataManager::fireAllKnights();
}

}  // namespace game
