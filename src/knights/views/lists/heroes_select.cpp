/*
 * Runs the pop-up list for picking a knight: it sets the game's selection state, has the page
 * controller fill the cells, and shows a sign when the list is empty. Each fill ends in
 * `finishFill`, which reads the count that the controller has just set and hides a detail panel
 * that is still open.
 */
#include "knights/views/lists/heroes_select.h"

#include "hiring/views/hire/hire_panel.h"
#include "inventory/views/equip/equip_select.h"
#include "knights/views/detail/hero_detail.h"
#include "knights/views/lists/page_controller.h"

namespace game {

void SDHeroesSelect::build(Node& root) {
    const auto page = ui::window(root, "ChooseKnightTitle", {.onClose = [this] { closeBtnTapped(); }, .height = 1000});
    const auto list = page.add<SDPageController>("list", SDPageController::Form::Selector).into(pageController);

    const auto empty = list.box().column(18).at(Anchor::Centre).width(440).hidden().into(emptyKnightPanel);
    empty.icon("Knights/unknownKnight", 200).hug();
    empty.label("NoKnightToChoose");
    empty.button("gotoHireBtn", "GoToHire", Tone::Go, [this] { gotoHireBtnTapped(); }).icon("Icons/hire").hug();
}

// The mode is set before `heroesInit`, because the controller chooses the list by it. In the
// consuming modes that first fill counts no knights and the empty sign comes up, until
// `trainKnightsInit` or `promoteKnightsInit` fills again.
void SDHeroesSelect::open(SDConstants::KnightSelectType mode) {
    gameManager().isSelectKnight = true;
    gameManager().knightSelectType = mode;
    show();
    heroesInit();
    resetScollViewPosition();
}

void SDHeroesSelect::heroesInit() {
    pageController->ItemsInit(SDConstants::ItemsType::Hero);
    finishFill();
}

void SDHeroesSelect::trainKnightsInit(const std::vector<int>& chosen, int targetHashcode) {
    pageController->TrainItemsInit(chosen, targetHashcode);
    finishFill();
}

void SDHeroesSelect::promoteKnightsInit(const std::vector<int>& chosen, int targetHashcode, int starNum) {
    pageController->PromoteItemsInit(chosen, targetHashcode, starNum);
    finishFill();
}

void SDHeroesSelect::finishFill() {
    showEmptyHeroDetail();
    emptyKnightPanel->setActive(pageController->itemsCount == 0);
}

void SDHeroesSelect::resetScollViewPosition() {
    uiEffects().ScrollToTop(*pageController->scrollRect);
}

void SDHeroesSelect::showEmptyHeroDetail() {
    // `setActive` hides the detail without the refreshes that its `closeBtnTapped` would set off.
    if (auto* detail = heroDetail.ifShown()) detail->setActive(false);
    // The equipment dialog reads its knight from the detail, which may show another by the time it is uncovered.
    if (auto* dialog = shownPanel<SDEquipSelect>()) dialog->setActive(false);
}

void SDHeroesSelect::closeBtnTapped() {
    gameManager().isSelectKnight = false;
    hide();
}

void SDHeroesSelect::gotoHireBtnTapped() {
    // Closing first ends the selection, so `isSelectKnight` is false by the time the hire panel
    // opens.
    closeBtnTapped();
    hireBtnTapped();
}

void SDHeroesSelect::hireBtnTapped() {
    panel<HLHirePanel>().show();
    panel<HLHirePanel>().initHirePanel();
}

}  // namespace game
