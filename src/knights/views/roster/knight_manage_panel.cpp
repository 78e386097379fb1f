/*
 * Builds the roster window and connects its list, sort tabs and buttons to the rest of the game.
 * `build` makes the widgets, and `knightsInit` then fills them from the player's data, so it has
 * to run after `build` and again whenever the roster should be refilled. The list reads the
 * selection mode kept in the game manager, which is why that mode is set before a fill and before
 * a knight's detail opens. Closing the window ends the mode.
 */
#include "knights/views/roster/knight_manage_panel.h"

#include "hiring/views/hire/hire_panel.h"
#include "home/views/guild/decoration_panel.h"
#include "home/views/scene/keep_tip.h"
#include "inventory/views/cells/single_item.h"
#include "knights/rules/roster.h"
#include "knights/views/collection/illustration_panel.h"
#include "knights/views/detail/hero_detail.h"
#include "knights/views/lists/page_controller.h"

namespace game {
namespace {

constexpr int placesPerTool = 3;
// Matches neither sort tab, whose indices are 0 and 1.
constexpr int noTab = -1;

// The hired count over the capacity, followed in green by the places won through tools. With
// `addKnightNum` at 2 the suffix reads (+6); at 0 it is left out.
std::string countText() {
    std::string text =
        cat(T("KnightNumber"), SDDataManager::getCurrentHireNum(), "/", SDDataManager::getMaxKnightHireNum());
    if (player().addKnightNum != 0)
        text += cat("<color=#68C26C>(+", placesPerTool * player().addKnightNum, ")</color>");
    return text;
}

// Both values are shared with other panels, so they are set again before use instead of being
// trusted to have lasted.
void startSelection() {
    gameManager().isSelectKnight = true;
    gameManager().knightSelectType = SDConstants::KnightSelectType::All;
}

}  // namespace

void HLKnightManagePanel::build(Node& root) {
    const auto page =
        ui::window(root, "RosterTitle", {.onClose = [this] { closeBtnTapped(); }, .height = ui::metrics::windowHeight});
    page.gap(10);
    const auto heading = page.row();
    const auto count = heading.amount("knightNum", "Icons/knight", Style::Small).into(knightNumText);
    count.box().on(Surface::Wood);
    // Tab 0 sorts by level and the other by fight force, so the order of the tabs below has to
    // match.
    const auto sort = [this](int tab) { tab == 0 ? sortKnightByLevel() : sortKnightByFightForce(); };
    sortTabs_ =
        heading.tabs("sort", {{"sortByLevelBtn", "SortByStars"}, {"sortByFightForceBtn", "SortByForce"}}, sort).grow();

    pageController = page.add<SDPageController>("list", SDPageController::Form::Roster);
    // The list sizes its content by the capacity: singleKnightHeight × (capacity / 3 + 1).
    pageController->singleKnightHeight = singleKnightHeight;
    // Needs `pageController`, because the cell is put into the list's own grid. At a capacity of
    // 30 the content is 180 × 11 = 1980 tall, and the eleventh row is the room for this cell.
    buildUnlockCell();
    clickKnightHintText = page.text("hint", Style::Note).height(28);
    keepTip_ = page.add<KeepTip>("keepTip");

    const auto buttons = page.buttonRow();
    buttons
        .button("illustrationBtn", "CollectionTitle", Tone::Magic,
                [] { panel<HLIllustarionPanel>().illustrationBtnTapped(); })
        .icon("Icons/collection")
        .small();
    buttons.button("gotoDecorationBtn", "Deco", Tone::Gold, [this] { gotoDecorationPanelBtnTapped(); })
        .icon("Icons/home")
        .small();
    buttons.button("gotoHireBtn", "GoToHire", Tone::Go, [this] { gotoHireBtnTapped(); }).icon("Icons/hire").small();
}

// A whole card that acts as a button, with the same handler as the decoration button below the
// list.
void HLKnightManagePanel::buildUnlockCell() {
    const auto cell = ui::Box(pageController->grid()).group("itemUnlock").asColumn(6).on(Surface::Card);
    cell.centred().height(SDSingleItem::rosterKnightHeight).into(itemUnlock).tappable([this] {
        gotoDecorationPanelBtnTapped();
    });
    cell.icon("Icons/lock", 76).hug();
    cell.label("RosterUnlockHint", Style::Note).fontSize(21);
}

void HLKnightManagePanel::knightsInit(bool showEmptyDetail) {
    ShowCrossInfoTip();
    // Has to come before `ItemsInit`, which picks the knights by this mode.
    startSelection();
    sortTabs_->select(noTab);
    pageController->ItemsInit(SDConstants::ItemsType::Hero);
    if (showEmptyDetail) showEmptyHeroDetail();
    // Offered while the capacity is below the limit; on reaching it the cell disappears.
    itemUnlock->setActive(SDDataManager::getMaxKnightHireNum() < SDConstants::hollowrimHeroesNumPerPage);
    knightNumText->setText(countText());
}

void HLKnightManagePanel::showEmptyHeroDetail() {
    clickKnightHintText->setText(T("clickKnightHintText"));
    // `ifShown` gives null when there is no detail to hide.
    if (auto* detail = heroDetail.ifShown()) detail->setActive(false);
}

void HLKnightManagePanel::ShowCrossInfoTip() {
    keepTip_->show(player().keepKnightsLv);
}

void HLKnightManagePanel::resetScollViewPosition() {
    uiEffects().ScrollToTop(*pageController->scrollRect);
}

void HLKnightManagePanel::showKnight(int hashcode) {
    // A tap during closing would set `isSelectKnight` again after `closeBtnTapped` has cleared it.
    if (closing()) return;
    // A panel that was opened over the roster may have run, and ended, a selection of its own.
    startSelection();
    heroDetail->open(hashcode);
}

void HLKnightManagePanel::sortKnightByLevel() {
    pageController->showHeroesOwnedByLevel();
}

void HLKnightManagePanel::sortKnightByFightForce() {
    pageController->showHeroesOwnedByFightForce();
}

void HLKnightManagePanel::gotoHireBtnTapped() {
    // Set before the panel is shown and filled, so that it is already in place for both steps.
    gameManager().isFromKnightManagerPanel = true;
    hirePanel->show();
    hirePanel->initHirePanel();
}

void HLKnightManagePanel::gotoDecorationPanelBtnTapped() {
    gameManager().isFromKnightManagerPanel = true;
    decorationPanel->show();
    decorationPanel->initDecoration();
}

void HLKnightManagePanel::closeBtnTapped() {
    hide();
    // `knightSelectType` keeps its value; `startSelection` sets it anew with the flag.
    gameManager().isSelectKnight = false;
}

}  // namespace game
