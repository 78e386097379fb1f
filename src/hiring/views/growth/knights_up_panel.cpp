/*
 * Holds the four growth pages under one row of tabs and shows one of them at a time. A tap goes
 * through tabTapped() to the method of its tab, which checks the lock if there is one, switches
 * over with refreshBtns(), starts the page and may introduce it with a tutorial. Closing first
 * asks the shown page, whose handler leads back to closeBtnTapped(). The result, the effect and
 * the blocker belong to the window, so the pages share them.
 */
#include "hiring/views/growth/knights_up_panel.h"

#include "hiring/views/ceremonies.h"
#include "hiring/views/growth/promote.h"
#include "hiring/views/growth/promote_result.h"
#include "hiring/views/growth/star_up_panel.h"
#include "hiring/views/growth/train_panel.h"
#include "hiring/views/growth/wake_panel.h"
#include "hiring/views/hire/hire_ten_panel.h"
#include "home/views/scene/feature_lock.h"
#include "knights/rules/roster.h"
#include "knights/views/detail/hero_detail.h"
#include "knights/views/roster/knight_manage_panel.h"
#include "knights/views/team/hero_select.h"
#include "quests/views/tutorial/tuts_controller.h"

namespace game {
namespace {

// The values index both the tab buttons and `tabPanels`, so the three lists must keep the same
// order.
enum Tab { TrainTab, StarUpTab, WakeTab, PromoteTab };

// Entries of the saved `newTuts`
constexpr int starUpTutorial = 0;
constexpr int wakeTutorial = 3;
constexpr int promoteTutorial = 7;

// The tabs share this test and differ in `show`, the member that runs their tutorial. Without a
// tutorial controller the page simply opens.
void introduce(int tutorial, void (HLTutsController::*show)()) {
    auto* director = findPanel<HLTutsController>();
    if (isFirstVisit(tutorial) && director) (director->*show)();
}

/// Whichever page was used, the panels beneath may show knights that have grown or gone.
void refreshPanelsBeneath() {
    if (auto* roster = shownPanel<HLKnightManagePanel>()) roster->knightsInit(true);
    if (auto* tenPull = shownPanel<HLHireTenPanel>()) tenPull->initKnights();
    if (auto* team = shownPanel<SDHeroSelect>()) team->HeroPanelInit();
    if (auto* detail = shownPanel<SDHeroDetail>()) {
        // The knight on show may have left the roster while the window was open. Its detail panel
        // is then closed, as there is nothing to load; otherwise it is filled again with the grown
        // stats.
        const bool owned = static_cast<bool>(SDDataManager::GetHeroOwnedByHashcode(detail->heroHashcode));
        owned ? detail->InitHeroDetailPanel(detail->heroHashcode) : detail->setActive(false);
    }
}

}  // namespace

void HLKnightsUpPanel::build(Node& root) {
    // `shownTab_` is read at the moment of the tap, so the close request reaches whichever page is
    // up by then.
    const auto page = ui::window(
        root, "GrowthTitle",
        {.onClose = [this] { tabPanels.at(shownTab_)->closeBtnTapped(); }, .height = ui::metrics::windowHeight});
    page.gap(12);
    tabs = page.tabs("tabs",
                     {{"trainTab", "GrowthTrain"},
                      {"starUpTab", "GrowthStarUp"},
                      {"wakeTab", "GrowthWake"},
                      {"promoteTab", "GrowthPromote"}},
                     [this](int index) { tabTapped(index); });
    tabs->buttons[WakeTab]->node().add<HLSingleLock>(Feature::WakeTab);
    tabs->buttons[PromoteTab]->node().add<HLSingleLock>(Feature::PromoteTab);

    const auto pages = page.stack().grow();
    // All four pages are built at once and hidden; refreshBtns() reveals the one that is wanted.
    tabPanels = {pages.add<HLTrainPanel>("trainPanel").into(trainPanel).hidden(),
                 pages.add<HLStarUpPanel>("starUpPanel").into(starUpPanel).hidden(),
                 pages.add<HLWakePanel>("wakePanel").into(wakePanel).hidden(),
                 pages.add<HLPromote>("promotePanel").into(promotePanel).hidden()};

    const ui::Box over(root);
    // Added to the root after the window, with the blocker last, so that it comes after the result
    // and the effect as well.
    promoteResult = over.add<HLPromoteResult>("promoteResult").fill().hidden();
    awakeAnim = over.add<GrowthEffect>("awakeAnim").hidden();
    blockImg = over.blocker();
}

void HLKnightsUpPanel::tabTapped(int index) {
    // A tap on the open tab doesn't start its page again, which leaves the knight in its slot.
    if (index == shownTab_) return;
    // A locked tab leaves the selection where it was.
    tabs->select(shownTab_);
    // Each method moves the selection itself once its gate is passed. From training, a tap on a
    // locked waking tab selects 0 again, fails the gate and changes nothing more.
    switch (index) {
        case TrainTab: return tap1BtnTapped();
        case StarUpTab: return tap2BtnTapped();
        case WakeTab: return tap3BtnTapped();
        default: return tap4BtnTapped();
    }
}

// Keeps `shownTab_`, the highlighted tab and the visible page in step. Switch pages through here,
// since selecting a tab alone would leave the old page up.
void HLKnightsUpPanel::refreshBtns(int index) {
    shownTab_ = index;
    tabs->select(index);
    for (int i = 0; i < std::ssize(tabPanels); ++i) tabPanels[i]->setActive(i == index);
}

void HLKnightsUpPanel::tap1BtnTapped() {
    refreshBtns(TrainTab);
    trainPanel->initTrainPanel();
}

void HLKnightsUpPanel::tap2BtnTapped() {
    refreshBtns(StarUpTab);
    starUpPanel->initStarUpPanel();
    // Comes last, so that the tutorial opens over a page that is already visible and filled.
    introduce(starUpTutorial, &HLTutsController::showDiaAltar);
}

void HLKnightsUpPanel::tap3BtnTapped() {
    // Tested before anything changes, so a refusal leaves the present page as it is. It also
    // covers calls that don't come from the tab.
    if (!passFeatureGate(Feature::WakeTab)) return;
    refreshBtns(WakeTab);
    wakePanel->initStarUpPanel();
    introduce(wakeTutorial, &HLTutsController::showTutWake);
}

void HLKnightsUpPanel::tap4BtnTapped() {
    if (!passFeatureGate(Feature::PromoteTab)) return;
    refreshBtns(PromoteTab);
    promotePanel->initPromote();
    introduce(promoteTutorial, &HLTutsController::showTutPromote);
}

// The last step of closing. Calling it directly passes over the page's own handler, which in
// KnightSlotPage clears the selection flag.
void HLKnightsUpPanel::closeBtnTapped() {
    hide();
    refreshPanelsBeneath();
}

}  // namespace game
