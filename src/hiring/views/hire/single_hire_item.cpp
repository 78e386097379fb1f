/*
 * Fills one place of a hire board from the employer record stored under its index. `build` creates
 * the cell and keeps references to its parts; `updateEmployer` then copies the record into them
 * and shows either the candidate or an empty card. `build` has to run first, because the update
 * writes through those references.
 */
#include "hiring/views/hire/single_hire_item.h"

#include "inventory/views/cells/single_item.h"
#include "knights/rules/levels.h"
#include "knights/rules/roster.h"
#include "knights/views/cards/knight_card.h"

namespace game {

void HLSingleHireItem::build(Node& root) {
    const auto place = ui::Box(root).asStack();
    singleEmployer = place.add<SDSingleItem>("employerBtn", SDSingleItem::Look::Employer);
    singleEmployer->hireBtnIndex = employerIndex;
    employerBtn = singleEmployer->button;
    selectEffect = singleEmployer->selection;
    employerEmptyText = place.label("EmployerHired", Style::Caption).at(Anchor::Bottom, {0, 22}).hidden();
}

void HLSingleHireItem::updateEmployer() {
    const auto employer = SDDataManager::getEmployer(employerIndex);
    employerID = employer->employerId;
    employerLv = employer->employerLv;
    const bool hired = employer->isHired;
    employerBtn->setInteractable(!hired);
    employerEmptyText->setActive(hired);

    SDSingleItem& cell = *singleEmployer;
    // A hired place gives the cell id 0, and the return below leaves the cell's experience and
    // level as they were.
    cell.itemId = hired ? 0 : employerID;
    if (hired) return cell.card->showEmpty("Hiring/contract");
    cell.itemExp = employer->n_employerExp.number();
    cell.itemLevel = employerLv;
    setHero();
}

// The card's level comes from the cell's experience, not from `employerLv`, so `itemExp` must be
// set before this runs.
void HLSingleHireItem::setHero() const {
    singleEmployer->card->showCandidate(employerID, SDDataManager::getLevelByExp(singleEmployer->itemExp));
}

}  // namespace game
