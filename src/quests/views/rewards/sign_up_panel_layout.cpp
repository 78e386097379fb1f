/*
 * Builds the daily rewards window in two stages. build makes the tabs, their badges, five empty
 * pages and the shared claim button. buildPage later fills a single page and stores its cells in
 * the vectors that setUpPage walks. The tab buttons, the pages and the Tab enum must keep the same
 * order, because one index is used for all three.
 */
#include <numeric>

#include "frame/views/widgets/ornaments.h"
#include "quests/views/badges/badges.h"
#include "quests/views/rewards/reward_cells.h"
#include "quests/views/rewards/sign_up_panel.h"
#include "store/rules/offer_tables.h"
#include "store/views/ads/ads_controller.h"
#include "store/views/offers/single_fond.h"

namespace game {
namespace {

/// Two rows of three days, and the last day across the bottom.
std::vector<Ref<HLSignUpItem>> buildCalendar(ui::Box page, std::string_view hintKey, const Action& onTap) {
    page.label(hintKey, Style::Note);
    const ui::Box well = page.column(10).on(Surface::Well).grow();
    const ui::Box grid = well.grid(3, 10);
    std::vector<Ref<HLSignUpItem>> days;
    for (int day = 0; day < daysInCalendar; ++day) {
        // The last day goes into the well, below the grid, and grows to fill what is left; the
        // others have a fixed height in the grid.
        const bool last = day == daysInCalendar - 1;
        const auto cell = (last ? well : grid).add<HLSignUpItem>(cat("day", day + 1), day);
        last ? cell.grow() : cell.height(200);
        // The lambda outlives this call, so it keeps a plain pointer to the cell and its own copy
        // of onTap, which came in by reference.
        cell.box().tappable([today = &*cell, onTap] {
            // Read at the time of the tap, so it follows the latest init. Taps on other days do
            // nothing.
            if (today->isCurrGetRewardDay) onTap();
        });
        days.push_back(cell);
    }
    return days;
}

}  // namespace

void HLSignUpPanel::build(Node& root) {
    const auto page = ui::window(root, "DailyRewards", {.onClose = [this] { closeBtnTapped(); }, .height = 1080});
    tabs_ = page.tabs("tabs",
                      {{"sevenDaysTab", "TabSevenDays"},
                       {"noviceTab", "TabNoviceWeek"},
                       {"fundTab", "TabGrowthFund"},
                       {"gemsTab", "TabDailyGems"},
                       {"onlineTab", "TabOnlineTime"}},
                      [this](int index) { btnTappedByIndex(index); });
    // Stops before Online, so tabBadges_ holds the indexes 0 to 3, which checkBadges reads by tab.
    for (int tab = SevenDays; tab < Online; ++tab) {
        tabBadges_.emplace_back(tabs_->buttons.at(tab)->node().add<HLBasicRedDotController>());
    }
    redDotOnline = tabs_->buttons.at(Online)->node().add<HLRedodotOnline>();

    // The home builds this panel for its badge, so each page is filled only when its tab first opens.
    for (const char* name : {"sevenDays", "noviceWeek", "fund", "dailyGems", "online"}) {
        // Each page starts hidden, and btnTappedByIndex shows the one that is chosen.
        signPanels.push_back(page.column().named(name).grow().hidden());
    }
    // Stands outside the pages, so one button serves the three tabs that use it.
    claimBtn_ = page.button("claimBtn", "GotRewards", Tone::Go, [this] { getSignUpReward(); }).width(320);
}

void HLSignUpPanel::buildPage(int index) {
    const ui::Box page(*signPanels.at(index));
    // A tap on today's cell takes the same path as the claim button, with the same checks.
    const auto claim = [this] { getSignUpReward(); };
    switch (index) {
        case SevenDays: signUp7Items = buildCalendar(page, "SevenDaysHint", claim); break;
        case NoviceWeek: signUpItems = buildCalendar(page, "NoviceWeekHint", claim); break;
        case Fund: buildFund(page); break;
        case DailyGems: buildDailyGems(page); break;
        // Only Online is left here, as at() above throws on an index beyond the five pages.
        default: buildOnline(page); break;
    }
}

void HLSignUpPanel::buildFund(ui::Box page) {
    const ui::Box header = page.row();
    header.icon("Store/growthFund", 110);
    // Summed from the table, so the pitch stays right when a row is added or changed. The sum
    // starts from 0.
    const int total = std::reduce(fondGems.begin(), fondGems.end());
    header.text("pitch").fontSize(24).left().grow().says(T("GrowthFundPitch", total));
    header.iconButton("fondInfoBtn", "Icons/info", FondInfoBtnTapped).size(66);

    const ui::Box list = page.scrollList("fundList").box();
    for (int index = 0; index < std::ssize(fondGems); ++index) {
        const auto row = list.add<HLSingleFond>(cat("fond", index));
        // Set by hand, as the row is added without constructor arguments. It must be in place
        // before setUpPage calls initFond.
        row->fondIndex = index;
        fondItems.push_back(row);
    }
    // Made visible at first; setUpPage hides it once the fund has been bought.
    fondBuyBtn = page.button("fondBuyBtn", "GrowthFundBuy", Tone::Gold, buyFondBtnTapped).width(360);
}

void HLSignUpPanel::buildDailyGems(ui::Box page) {
    const ui::Box well = page.column(24).on(Surface::Well).grow().centred().clipped();
    well.label("DailyGemsHeading", Style::Heading);
    addShowpiece(well, "Store/gemPack/4", 340);
    // The same constant is used for the free grant and in the video button's text, so the figures
    // cannot drift apart.
    well.text("amount", Style::Title).fontSize(56).says(cat("X", dailyFreeGems));
    well.label("DailyGemsHint", Style::Note);
    // A video grants the gems and marks the day whatever it held, so it is offered only once the free claim is spent.
    const auto video =
        well.button("videoGemsBtn", "", Tone::Magic, [] { ads().watchAdsFor20Gem(); }).icon("Icons/video").width(440);
    video->setText(T("DailyGemsVideo", dailyFreeGems));
    videoGemsBtn_ = video.node();
    // refershGetrewardBtn runs at the end of the same tab tap and shows the button if the day's
    // gems are already claimed.
    videoGemsBtn_->setActive(false);
}

void HLSignUpPanel::buildOnline(ui::Box page) {
    const ui::Box clock = page.row(10).on(Surface::Strip).centred();
    clock.icon("Icons/clock", 40);
    todayOnlineText = clock.text("todayOnline", Style::Value);
    const ui::Box list = page.scrollList("onlineList").box();
    for (int index = 0; index < std::ssize(onlineTiers); ++index) {
        // The index also picks the tier in onlineTiers and the saved state in onlineGotState, so
        // the rows must follow the table's order.
        onlineItems.push_back(list.add<HLSingleOnline>(cat("online", index), index));
    }
}

}  // namespace game
