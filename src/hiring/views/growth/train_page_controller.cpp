/*
 * Keeps the list of knights that will be used up and draws it into a fixed row or grid of cells,
 * for either of two pages. The constructor decides which page is set, and the code branches on
 * that. The list of hash codes is the source of truth: a change goes there first, then the cells
 * are redrawn from it, then the page recalculates its totals. That order matters because the
 * experience total is summed from the cells, not from the list.
 */
#include "hiring/views/growth/train_page_controller.h"

#include <algorithm>

#include "frame/views/popouts/popout_controller.h"
#include "hiring/rules/growth_costs.h"
#include "hiring/views/ceremonies.h"
#include "hiring/views/growth/promote.h"
#include "hiring/views/growth/single_train_item.h"
#include "hiring/views/growth/train_panel.h"
#include "inventory/rules/bag_capacity.h"
#include "knights/rules/roster.h"
#include "knights/views/lists/heroes_select.h"

namespace game {

HLTrainPageController::HLTrainPageController(HLTrainPanel& page) : trainPanel(page) {}

HLTrainPageController::HLTrainPageController(HLPromote& page) : promotePanel(page) {}

void HLTrainPageController::build(Node& root) {
    constexpr float gap = 8;
    const auto cells = trainPanel ? ui::Box(root).asGrid(3, gap) : ui::Box(root).asRow(gap).centred();
    cells.on(Surface::Well).padding(10);
    const Action add = [this] { trainPanel ? addTrainKnightBtnTapped() : addPromoteBtnTapped(); };
    for (int i = 0; i < (trainPanel ? hiring::maxConsumedKnights : hiring::maxPromotionKnights); ++i)
        items.push_back(cells.add<HLSingleTrainItem>(cat("slot", i), add).minWidth(184));
}

void HLTrainPageController::ItemsInit() {
    knightHashcodeArr.clear();
    initKnightItems();
}

void HLTrainPageController::PromoteItemsInit(int currStarNum) {
    ItemsInit();
    // Surplus cells are hidden, not removed, so items keeps its full length and indexes stay
    // valid. If three knights are needed, cells 0 to 2 show and the rest are inactive.
    for (int i = 0; i < std::ssize(items); ++i) items[i]->setActive(i < hiring::promotionKnightsNeeded(currStarNum));
}

void HLTrainPageController::initKnightItems() {
    // Knights that have left the roster are dropped before drawing, so no cell is asked to show
    // one that can't be found. This also shortens the count that the loop below compares with.
    std::erase_if(knightHashcodeArr, [](int hashcode) { return !SDDataManager::GetHeroOwnedByHashcode(hashcode); });
    for (int i = 0; i < std::ssize(items); ++i) {
        if (i < getAllTraiNum()) {
            items[i]->InitKnight(knightHashcodeArr[i]);
        } else {
            items[i]->initEmpty();
        }
    }
}

void HLTrainPageController::listChanged() {
    // Cells come first: the page's refresh reads itemTrainExp from them and would otherwise total
    // the previous knights.
    initKnightItems();
    trainPanel ? trainPanel->refreshTrainNumAndExp() : promotePanel->refreshTrainNumAndExp();
}

void HLTrainPageController::addTrainKnight(int heroHashcode) {
    knightHashcodeArr.push_back(heroHashcode);
    initKnightItems();
}

void HLTrainPageController::removeTrainKnight(int heroHashcode) {
    std::erase(knightHashcodeArr, heroHashcode);
    listChanged();
}

void HLTrainPageController::fillWithIdleKnights(int maxStars, std::string_view noneKey) {
    const int target = trainPanel->traiKnightHashcode;
    if (target == 0) return showMessage(T("SelectTrainKnight"));

    const std::vector<Knight> candidates = SDDataManager::GetLevelHeroOwnedIdle(maxStars);
    // A quick fill replaces the current picks instead of adding to them. With no candidates at
    // all, the earlier picks stay.
    if (!candidates.empty()) knightHashcodeArr.clear();
    for (const Knight& knight : candidates) {
        // The knight being trained may itself be idle and of low rarity, so it is skipped here.
        // The count is tested on each pass, which stops the filling at the limit while the loop
        // runs on harmlessly.
        if (getAllTraiNum() < hiring::maxConsumedKnights && knight->hashCode != target)
            knightHashcodeArr.push_back(knight->hashCode);
    }
    listChanged();
    // The list can end up empty even with candidates, namely when the only one was the knight
    // being trained.
    if (candidates.empty() || knightHashcodeArr.empty()) showMessage(T(noneKey));
}

void HLTrainPageController::addTrainKnightBtnTapped() {
    if (trainPanel->traiKnightHashcode == 0) return showMessage(T("SelectTrainKnight"));
    showHeroesSelectPanel();
}

void HLTrainPageController::showHeroesSelectPanel() {
    heroesSelectPanel->open(SDConstants::KnightSelectType::TrainConsume);
    heroesSelectPanel->trainKnightsInit(knightHashcodeArr, trainPanel->traiKnightHashcode);
}

void HLTrainPageController::addPromoteBtnTapped() {
    if (promotePanel->traiKnightHashcode == 0) return showMessage(T("C7Knight2"));
    showPromoteHeroesSelectPanel();
}

void HLTrainPageController::showPromoteHeroesSelectPanel() {
    heroesSelectPanel->open(SDConstants::KnightSelectType::PromoteConsume);
    heroesSelectPanel->promoteKnightsInit(knightHashcodeArr, promotePanel->traiKnightHashcode,
                                          promotePanel->trainKnightStarNum);
}

bool HLTrainPageController::checkConsumedKnightsInBattle() const {
    return std::ranges::any_of(
        knightHashcodeArr, [](int hashcode) { return SDDataManager::GetHeroState(hashcode) == KnightState::Battle; });
}

void HLTrainPageController::consumeAllKnights() {
    // The list must stay unchanged during this loop: its size is the bound, and index i names both
    // the knight and the cell where the burst plays.
    for (int i = 0; i < getAllTraiNum(); ++i) {
        const int hashcode = knightHashcodeArr[i];
        if (SDDataManager::checkFireHeroEquipsUnequipedUpToMaxNum(hashcode)) {
            checkEquipsToAddBeforeFiredKnight(hashcode);
        } else {
            SDDataManager::fireHeroOwned(hashcode);
        }
        burstAt(items.at(i)->node(), ui::colors::brightInfo);
    }
    // Cleared only now, and before listChanged, so that the cells empty and the page's totals drop
    // to nothing.
    knightHashcodeArr.clear();
    listChanged();
}

void HLTrainPageController::checkEquipsToAddBeforeFiredKnight(int hashcode) {
    dismissAndDiscard(hashcode);
}

Number HLTrainPageController::getAllTraiExp() const {
    Number sum;
    // Sums just the cells that stand for a listed knight, since cells past the end of the list are
    // empty. The list must not be longer than items, or at() throws.
    for (int i = 0; i < getAllTraiNum(); ++i) sum += items.at(i)->itemTrainExp;
    return sum;
}

}  // namespace game
