/*
 * Fills a grid of reusable cells with knights or equipment. `ItemsInit` picks a list by item type
 * and, for knights, by the selection mode; the consuming modes come in through `TrainItemsInit`
 * and `PromoteItemsInit`. Knights are laid out closed up, at their own positions, or followed by
 * the roster's free places. Cells are made by `showCell` as needed and later hidden, not
 * destroyed.
 */
#include "knights/views/lists/page_controller.h"

#include <algorithm>

#include "inventory/rules/bag_capacity.h"
#include "inventory/views/cells/single_item.h"
#include "inventory/views/equip/equip_select.h"
#include "knights/rules/levels.h"
#include "knights/rules/roster.h"
#include "knights/rules/teams.h"

namespace game {
namespace {

using SDConstants::ItemsType;
using Mode = SDConstants::KnightSelectType;

// Serves both the grid and the row count in `setContentHeight`, which have to agree.
constexpr int columns = 3;
constexpr float cellGap = 10;

SDSingleItem::Look cellLookOf(SDPageController::Form form) {
    switch (form) {
        case SDPageController::Form::Selector: return SDSingleItem::Look::KnightToPick;
        case SDPageController::Form::Roster: return SDSingleItem::Look::RosterKnight;
        case SDPageController::Form::Team: return SDSingleItem::Look::SmallKnight;
        case SDPageController::Form::Equipment: break;
    }
    return SDSingleItem::Look::Equipment;
}

auto notInState(int state) {
    // `state` is captured by value, as the predicate is used after this function has returned.
    return [state](const QVRHeroData& knight) { return knight.state != state; };
}

bool anyKnight(const QVRHeroData& /*knight*/) {
    return true;
}

bool hasAllPlainStars(const QVRHeroData& knight) {
    return starsOf(knight) >= maxPlainStars;
}

}  // namespace

void SDPageController::build(Node& root) {
    // The team form doesn't scroll and leaves `scrollRect` unset, so it goes with
    // `showHeroesToShare`, which sets no content height; the other lists write through
    // `scrollRect`.
    if (form_ == Form::Team) {
        grid_ = ui::Box(root).asGrid(columns, cellGap);
        return;
    }
    const auto list = ui::Box(root).asColumn().grow().scrollList("scroll").into(scrollRect);
    grid_ = list.box().grid(columns, cellGap);
}

// Makes the cells up to `index` but shows only the last: with two cells, index 4 adds cells 2, 3
// and 4 and leaves 2 and 3 hidden. `listInPlace` relies on this for its gaps.
SDSingleItem& SDPageController::showCell(int index) {
    while (std::ssize(items) <= index) {
        const int place = static_cast<int>(items.size());
        items.push_back(ui::Box(*grid_).add<SDSingleItem>(cat("cell", place), cellLookOf(form_)).hidden());
        items.back()->node().setSiblingIndex(place);
    }
    items[index]->setActive(true);
    return *items[index];
}

void SDPageController::hideCellsFrom(int first) {
    for (int i = first; i < std::ssize(items); ++i) items[i]->setActive(false);
}

void SDPageController::setContentHeight(int rowHeight, int cells) const {
    // Integer division drops a part-filled row and the added one makes room for it: 7 cells in 3
    // columns give 7 / 3 + 1 = 3 rows.
    const int height = rowHeight * (cells / columns + 1);
    scrollRect->content().editLayout().minSize.y = static_cast<float>(height);
}

void SDPageController::ItemsInit(ItemsType type) {
    // Cleared here because `listKnights` returns without counting in the consuming modes.
    itemsCount = 0;
    switch (type) {
        case ItemsType::Hero: return listKnights();
        case ItemsType::Armor: return listEquipment(EquipType::Armor, &SDSingleItem::InitArmor);
        case ItemsType::Sword:
        case ItemsType::Shield: return listEquipment(EquipType::Handheld, &SDSingleItem::InitSword);
        case ItemsType::Stone: return listEquipment(EquipType::Stone, &SDSingleItem::InitStone);
    }
}

void SDPageController::listKnights() {
    switch (gameManager().knightSelectType) {
        case Mode::Battle: return listContiguous(notInState(KnightState::Battle), &SDSingleItem::InitBattleHero);
        case Mode::Dispatch: return listContiguous(notInState(KnightState::Mine), &SDSingleItem::InitHero);
        case Mode::Mission: return listContiguous(notInState(KnightState::Mission), &SDSingleItem::InitHero);
        case Mode::Recruit: return listContiguous(notInState(KnightState::Employee), &SDSingleItem::InitHero);
        case Mode::UsePotion: return listContiguous(anyKnight, &SDSingleItem::InitSelectKnight);
        case Mode::All: return listRoster(SDDataManager::GetHeroOwned());
        case Mode::Train: return listInPlace(anyKnight);
        case Mode::StarUp: return listInPlace(std::not_fn(hasAllPlainStars));
        case Mode::Wake:
        case Mode::Replace:
        case Mode::Promote: return listInPlace(hasAllPlainStars);
        case Mode::TrainConsume:
        case Mode::PromoteConsume: return;
    }
}

void SDPageController::TrainItemsInit(const std::vector<int>& chosen, int targetHashcode) {
    // Neither the knight being trained nor one already chosen may be offered. The captures by
    // reference are good only during this call, which is as long as the filter is used.
    const auto isFree = [&](const QVRHeroData& knight) {
        return knight.hashCode != targetHashcode && !checkKnightInTrainTeam(knight.hashCode, chosen);
    };
    listContiguous(isFree, &SDSingleItem::InitBattleHero);
}

void SDPageController::PromoteItemsInit(const std::vector<int>& chosen, int targetHashcode, int starNum) {
    const auto isFreePeer = [&](const QVRHeroData& knight) {
        return starsOf(knight) == starNum && knight.hashCode != targetHashcode &&
               !checkKnightInTrainTeam(knight.hashCode, chosen);
    };
    listContiguous(isFreePeer, &SDSingleItem::InitBattleHero);
}

bool SDPageController::checkKnightInTrainTeam(int hashcode, const std::vector<int>& team) {
    return std::ranges::find(team, hashcode) != team.end();
}

void SDPageController::showHeroesOwnedByLevel() {
    listRoster(SDDataManager::GetHeroOwnedByLevel());
}

void SDPageController::showHeroesOwnedByFightForce() {
    listRoster(SDDataManager::GetHeroOwnedByFightForce());
}

void SDPageController::showHeroesToShare() {
    // Each seat keeps its own cell: if the second seat is vacant, the knights after it don't move
    // up.
    for (int seat = 0; seat < SDConstants::maxKnightBattleNum; ++seat) {
        if (const Knight knight = SDDataManager::GetHeroOwnedByHashcode(SDDataManager::GetHeroTeam()[seat])) {
            showCell(seat).InitKnight(*knight);
        } else {
            showCell(seat).showEmptyPlace();
        }
    }
}

// The count doubles as the next cell's index and grows only when a knight passes: of five knights
// with the second and fourth refused, cells 0, 1 and 2 are filled and the count is 3.
void SDPageController::listContiguous(const Filter& passes, Fill fill) {
    itemsCount = 0;
    for (const Knight& knight : SDDataManager::GetHeroOwned()) {
        if (passes(*knight)) (showCell(itemsCount++).*fill)(*knight);
    }
    hideCellsFrom(itemsCount);
    setContentHeight(singleKnightHeight, itemsCount);
}

// A knight's cell has the index of its place among the owned knights, so if only knights 1 and 4
// pass, cells 0, 2 and 3 stay hidden. `itemsCount` is the number owned, not the number that
// passed.
void SDPageController::listInPlace(const Filter& passes) {
    const auto& knights = SDDataManager::GetHeroOwned();
    itemsCount = knights.size();
    // Without this, the cell of a refused knight would keep showing what it last held.
    hideCellsFrom(0);
    for (int i = 0; i < itemsCount; ++i) {
        if (passes(*knights[i])) showCell(i).InitSelectKnight(*knights[i]);
    }
    setContentHeight(singleKnightHeight, itemsCount);
}

void SDPageController::listRoster(const std::vector<Knight>& knights) {
    itemsCount = static_cast<int>(knights.size());
    const int capacity = SDDataManager::getMaxKnightHireNum();
    // With a capacity of 20 and 13 knights, cells 13 to 19 show free places.
    for (int i = 0; i < capacity; ++i) {
        if (i < itemsCount) {
            showCell(i).InitKnight(*knights[i]);
        } else {
            showCell(i).showEmptyPlace();
        }
    }
    hideCellsFrom(capacity);
    setContentHeight(singleKnightHeight, capacity);
}

void SDPageController::listEquipment(EquipType kind, void (SDSingleItem::*fill)(int, int)) {
    std::vector<EquipStack> stacks = unequippedStacksFor(kind, careerType, true);
    // A spare copy of the very item in the slot would change nothing.
    const EquipStack worn = outfitOf(equipSelect->heroHashcode).at(static_cast<int>(equipSelect->slot));
    // All three values must match, so the same item with another upgrade level stays in the list.
    std::erase_if(stacks, [&worn](const EquipStack& stack) {
        return stack.id == worn.id && stack.lv == worn.lv && stack.upLv == worn.upLv;
    });
    itemsCount = static_cast<int>(stacks.size());
    equipSelect->refeshEmptyEquipPanel(itemsCount < 1);

    const int first = pageIndex * SDConstants::equipNumPerPage;
    // With 10 to a page and 23 stacks, page 2 starts at 20 and shows 3; page 3 starts at 30, where
    // 23 - 30 is clamped to 0 and no cell is filled.
    const int shown = std::clamp(itemsCount - first, 0, SDConstants::equipNumPerPage);
    for (int i = 0; i < shown; ++i) {
        const EquipStack& stack = stacks.at(first + i);
        SDSingleItem& cell = showCell(i);
        // `fill` is passed only the id and the upgrade level, so the level and the count reach the
        // cell through its fields, set first.
        cell.itemLevel = stack.shownLevel();
        cell.itemNum = stack.num;
        (cell.*fill)(stack.id, stack.upLv);
    }
    hideCellsFrom(shown);
    setContentHeight(singleEquipHeight, itemsCount);
}

}  // namespace game
