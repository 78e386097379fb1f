/*
 * Lays out a board of candidates and links their cells to the card that hires them. A tap copies
 * the candidate into the card and its slot number into the game manager, then opens the card. The
 * card reads that number when it hires, and calls back here to redraw the cells and celebrate.
 * Taps count only between beginHiring and closeBtnTapped, which switch a shared flag on and off.
 */
#include "hiring/views/hire/employer_board.h"

#include "frame/rules/sound_manager.h"
#include "hiring/views/ceremonies.h"
#include "hiring/views/hire/hero_info.h"
#include "hiring/views/hire/knight_hire_info.h"
#include "hiring/views/hire/single_hire_item.h"
#include "inventory/views/cells/single_item.h"
#include "knights/views/cards/knight_card.h"
#include "knights/views/lists/heroes_select.h"
#include "knights/views/roster/knight_manage_panel.h"
#include "quests/views/badges/badges.h"

namespace game {

ui::Box EmployerBoard::buildBoard(Node& root) {
    const auto page = ui::window(root, "HireBoardTitle", {.onClose = [this] { closeBtnTapped(); }});
    page.gap(10);

    const auto heading = page.row(10).height(64);
    heading.icon("Hiring/contract", 60);
    const auto hints = heading.column(0).grow();
    clickKnightHintText = hints.text("hint").wraps(false).left().height(32);
    mainCastleText = hints.text("castleHint", Style::Note).wraps(false).left();
    heading.imageButton("knightInfoBtn", "Icons/info", [this] { knightInfoBtnTapped(); }).size(56);

    const auto board = page.grid(3, 8).on(Surface::Well).padding(10);
    // Cells are added in slot order, so a slot number is also the index into hireItems.
    // celebrateHire relies on this.
    for (int slot = 0; slot < SDConstants::maxHireNumPerTime; ++slot)
        hireItems.push_back(board.add<HLSingleHireItem>(cat("employer", slot), slot));

    // Added to the root and not to the window, so it can cover the whole board. It starts hidden
    // until a candidate is tapped.
    heroInfo = ui::Box(root).add<HLHeroInfo>("employerDetailPanel", *this).fill().hidden();
    return page;
}

void EmployerBoard::beginHiring() {
    hideBadge<HLRedDotHire>();
    gameManager().isHireKnignt = true;
    heroInfo->closeBtnTapped();
    clickKnightHintText->setText(T("clickKnightHintText"));
}

void EmployerBoard::updateEmployersState() {
    // Slots count from 0, so -1 matches no cell and clears the mark.
    markSlot(-1);
    for (const auto& item : hireItems) item->updateEmployer();
}

void EmployerBoard::showNewCandidates() {
    constexpr float dealInterval = 0.04F;
    heroInfo->closeBtnTapped();
    updateEmployersState();
    // The cells flip one after another: slot 0 at once, slot 8 after 8 × 0.04 = 0.32 seconds.
    for (const auto& item : hireItems)
        flipIn(item->singleEmployer->card->node(), dealInterval * static_cast<float>(item->employerIndex));
}

void EmployerBoard::markSlot(int slot) const {
    for (const auto& item : hireItems) item->selectEffect->setActive(item->employerIndex == slot);
}

void EmployerBoard::candidateTapped(const SDSingleItem& cell) {
    if (!gameManager().isHireKnignt || cell.itemId == 0) return;
    clickKnightHintText->setText("");
    // The card reads these fields when it is initialised, so they must be loaded before
    // showHeroDetail.
    loadCandidate(cell);
    showHeroDetail();
    markSlot(cell.hireBtnIndex);
}

void EmployerBoard::loadCandidate(const SDSingleItem& cell) {
    heroInfo->currentSelectHeroId = cell.itemId;
    heroInfo->currentSelectHeroExp = cell.itemExp;
    heroInfo->currentSelectHeroLv = cell.itemLevel;
    gameManager().currentEmployerIndex = cell.hireBtnIndex;
}

void EmployerBoard::showHeroDetail() {
    // A card that is already open is only refilled, so moving from one candidate to the next
    // doesn't show it anew.
    if (!heroInfo->activeSelf()) heroInfo->show();
    heroInfo->initHeroInfoPanel();
}

void EmployerBoard::celebrateHire(int slot) const {
    // Call updateEmployersState first, so that the cell already shows its empty text when that
    // text pops in.
    const HLSingleHireItem& item = *hireItems.at(slot);
    burstAt(item.node(), ui::colors::gold);
    popIn(item.employerEmptyText->node());
    sound().PlayButtonSound(Sound::Success);
}

void EmployerBoard::showHeroesSelectPanel(int index) {
    heroesSelectPanel->show();
    heroesSelectPanel->index = index;
    heroesSelectPanel->heroesInit();
    heroesSelectPanel->resetScollViewPosition();
}

void EmployerBoard::knightInfoBtnTapped() {
    knightInfoPanel->show();
    knightInfoPanel->InitKnightHireInfoPanel();
}

void EmployerBoard::closeBtnTapped() {
    gameManager().isHireKnignt = false;
    // When the player came from the knight list, that list is rebuilt to include new hires. The
    // flag is then cleared, so it holds for one visit only.
    if (gameManager().isFromKnightManagerPanel) {
        panel<HLKnightManagePanel>().knightsInit(true);
        gameManager().isFromKnightManagerPanel = false;
    }
    hide();
}

}  // namespace game
