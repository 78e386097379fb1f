/*
 * Builds a scrolling list with one card per entry of jobTerms and refreshes the cards together;
 * each card does its own counting and paying.
 */
#include "home/views/jobs/jobs_panel.h"

#include "data/rules/data_manager.h"
#include "home/rules/jobs.h"
#include "home/views/scene/keep_tip.h"
#include "online/rules/time_manager.h"
#include "quests/views/badges/badges.h"

namespace game {

void HLJobsPanel::build(Node& root) {
    const auto page =
        ui::window(root, "Jobs", {.onClose = [this] { closeBtnTapped(); }, .height = ui::metrics::windowHeight});
    page.label("JobsIntro", Style::Note);
    const auto list = page.scrollList("jobs").into(scrollRect);
    for (int index = 0; index < std::ssize(jobTerms); ++index) {
        // The index is the card's name, its job type and its place in jobTerms, so the enum and
        // the table must keep the same order.
        jobs.push_back(list.box().add<HLSingleJob>(cat("job", index), static_cast<SDConstants::JobsType>(index)));
    }
    keepTip = page.add<KeepTip>("keepTip");
}

void HLJobsPanel::initJobsPanel() {
    ShowCrossInfoTip();
    // Asked for before the cards settle their gold below.
    HLTimeManager::Instance().checkRealNetTime(true);
    hideBadge<HLRedDotJobs>();
    for (const Ref<HLSingleJob>& job : jobs) job->initJob();
}

void HLJobsPanel::ShowCrossInfoTip() {
    keepTip->show(player().keepJob);
}

void HLJobsPanel::resetScollViewPosition() {
    uiEffects().ScrollToTop(*scrollRect);
}

}  // namespace game
