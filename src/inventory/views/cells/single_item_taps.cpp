/*
 * Routes a tap on an item cell to the screen the cell currently sits in. The cell finds its host
 * by walking up its parents and reads mode flags from gameManager(), so one kind of cell serves
 * the roster, the selection lists and the equipment dialogs. A knight tapped in a selection list
 * goes through deliverKnight, which passes its itemHashcode to the panel that the current mode
 * stands for. Equipment taps pass id, level and refine level instead.
 */
#include "forge/views/bag/item_detail.h"
#include "forge/views/refine/refine_dialogs.h"
#include "forge/views/refine/refine_panel.h"
#include "hiring/views/growth/knights_up_panel.h"
#include "hiring/views/growth/promote.h"
#include "hiring/views/growth/replace_knight.h"
#include "hiring/views/growth/star_up_panel.h"
#include "hiring/views/growth/train_panel.h"
#include "hiring/views/growth/wake_panel.h"
#include "hiring/views/hire/employer_board.h"
#include "home/views/mines/dispatch_panel.h"
#include "inventory/views/cells/single_item.h"
#include "inventory/views/equip/equip_select.h"
#include "knights/rules/teams.h"
#include "knights/views/detail/hero_detail.h"
#include "knights/views/lists/heroes_select.h"
#include "knights/views/roster/knight_manage_panel.h"

namespace game {
namespace {

/// The panel that holds training, star-up, waking and promotion.
constexpr Link<HLKnightsUpPanel> growthPanels{};

}  // namespace

// Checks the roster before the selection list, so a cell inside a roster shows its knight whatever
// the selection mode. In a list the order of the && chain matters: deliverKnight already acts on
// the tap, so it must stay behind the isSelectKnight check, and its result decides whether the
// list closes.
void SDSingleItem::BtnTapped() {
    if (type != SDConstants::ItemsType::Hero) return equipmentTapped();
    if (auto* roster = node().getInParents<HLKnightManagePanel>()) return roster->showKnight(itemHashcode);
    auto* selector = node().getInParents<SDHeroesSelect>();
    if (selector && gameManager().isSelectKnight && deliverKnight()) selector->closeBtnTapped();
}

void SDSingleItem::equipmentTapped() {
    if (gameManager().isStrengthenEquip) {
        // In strengthen mode a tap outside EquipUpSelect does nothing, even if the cell sits in an
        // equip dialog.
        if (node().getInParents<EquipUpSelect>())
            findPanel<HLEquipUpPanel>()->chooseAnEquip(itemId, itemLevel, itemUpLv);
    } else if (auto* dialog = node().getInParents<SDEquipSelect>()) {
        // The false marks the item as one from the list, not the worn one, so the dialog offers to
        // put it on.
        dialog->initEquipDetailPanel(itemId, itemLevel, itemUpLv, static_cast<int>(type), false);
    }
}

bool SDSingleItem::deliverKnight() {
    using Mode = SDConstants::KnightSelectType;
    switch (gameManager().knightSelectType) {
        case Mode::Battle: chooseKnightToBattle(); break;
        case Mode::Dispatch: chooseKnightToDispatch(); break;
        case Mode::UsePotion: panel<HLBagItemDetail>().useOnePotionBtnTapped(itemHashcode, nameText->text()); break;
        case Mode::Train: chooseKnightToTrain(); break;
        case Mode::TrainConsume: chooseKnightToTrainConsume(); break;
        case Mode::PromoteConsume: chooseKnightToPromoteConsume(); break;
        case Mode::StarUp: chooseKnightToStarUp(); break;
        case Mode::Wake: chooseKnightToWake(); break;
        case Mode::Promote: chooseKnightToPromote(); break;
        case Mode::Replace: chooseKnightToReplace(); break;
        // These modes have no receiver here; returning false keeps the list open.
        case Mode::Mission:
        case Mode::Recruit:
        case Mode::All: return false;
    }
    return true;
}

// Leaves the old team before joining the new one; in the reverse order the removal could undo the
// placement.
void SDSingleItem::chooseKnightToBattle() const {
    SDDataManager::removeFromTeam(itemHashcode);
    SDDataManager::SetHeroTeam(gameManager().currentHeroTeamIndex, itemHashcode);
    SDHeroDetail::refreshKnightLists();
}

void SDSingleItem::chooseKnightToDispatch() const {
    SDDataManager::removeFromTeam(itemHashcode);
    SDDataManager::addToDispatchTeam(gameManager().currentHeroTeamIndex, itemHashcode);
    // The team changes either way; the redraw is needed only while the dispatch panel is on
    // screen.
    if (auto* mines = shownPanel<HLDispatchPanel>()) mines->initDispatchPanel();
}

void SDSingleItem::chooseKnightToTrain() const {
    growthPanels->trainPanel->chooseKnightToTrain(itemHashcode);
}

void SDSingleItem::chooseKnightToTrainConsume() const {
    growthPanels->trainPanel->addKnightToTrain(itemHashcode);
}

// Shares promotePanel with chooseKnightToPromote; the method called there tells the added knight
// from the one to promote.
void SDSingleItem::chooseKnightToPromoteConsume() const {
    growthPanels->promotePanel->addKnightToTrain(itemHashcode);
}

void SDSingleItem::chooseKnightToStarUp() const {
    growthPanels->starUpPanel->chooseKnightToTrain(itemHashcode);
}

void SDSingleItem::chooseKnightToWake() const {
    growthPanels->wakePanel->chooseKnightToTrain(itemHashcode);
}

void SDSingleItem::chooseKnightToPromote() const {
    growthPanels->promotePanel->chooseKnightToTrain(itemHashcode);
}

void SDSingleItem::chooseKnightToReplace() const {
    panel<HLReplaceKnight>().chooseKnightToReplace(itemHashcode);
}

void SDSingleItem::HeroInfoBtnTapped() {
    if (auto* selector = node().getInParents<SDHeroesSelect>()) selector->heroDetail->open(itemHashcode);
}

void SDSingleItem::hireBtnTapped() {
    auto* board = node().getInParents<EmployerBoard>();
    if (board && gameManager().isHireKnignt) board->candidateTapped(*this);
}

// Hands over the cell itself, and sets both fields before the panel is filled and shown.
void SDSingleItem::equipDetailBtnTapped() {
    HLBagItemDetail& detail = panel<HLBagItemDetail>();
    detail.equipType = type;
    detail.equipItem = this;
    detail.initEquipItemDetail();
    detail.show();
}

}  // namespace game
