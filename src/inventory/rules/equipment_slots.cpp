/*
 * Keeps what each knight wears in its five slots and derives from that which copies in the bag are
 * free. Wearing an item writes its numbers into the slot's record and leaves the stacks alone, so
 * the free copies are found by subtracting the worn ones from the owned stacks on each request.
 * Slots, owned stacks and worn copies are therefore tied together by id, level and refine level,
 * not by references. A table of item types settles which careers may wear what, and the filtered
 * lists and the empty-slot test build on it.
 */
#include "inventory/rules/equipment_slots.h"

#include <algorithm>

#include "inventory/rules/item_stacks.h"
#include "inventory/rules/item_stats.h"
#include "knights/rules/base_stats.h"
#include "knights/rules/exchange_sort.h"
#include "knights/rules/roster.h"

namespace game {
namespace {

using SDConstants::CareerType;
using SDConstants::HandheldType;

// Ties a slot to the knight's field that refers to its record, and to the word that begins the
// record's key.
struct SlotStorage {
    ReferenceField<QVREquipmentData> QVRHeroData::* field;
    std::string_view keyWord;
};

// Indexed by the value of `EquipSlot`, so the rows must keep that enum's order. The words are part
// of the record keys: with another word, a record stored under the old key would not be found.
constexpr std::array<SlotStorage, equipSlots.size()> slotStorage = {{
    {&QVRHeroData::equipedArmor, "heroEquipedArmor"},
    {&QVRHeroData::equipedMasterHand, "heroEquipedMasterHandheld"},
    {&QVRHeroData::equipedSlaveHand, "heroEquipedSlaveHandheld"},
    {&QVRHeroData::equipedStone1, "heroEquipedStone1"},
    {&QVRHeroData::equipedStone2, "heroEquipedStone2"},
}};

enum class Wearers { Everybody, Fighters, Rogues, Casters, Nobody };

// Turns an item type into a group of careers. Armor or stone type 1 gives Fighters; type 3 or -1
// lies outside that table and gives Nobody.
Wearers wearersOf(EquipType kind, int type) {
    using enum Wearers;
    // By `HandheldType`, and by `ArmorType` or `StoneType`
    constexpr std::array ofHandhelds = {Fighters, Rogues, Casters, Rogues, Rogues, Everybody, Casters};
    constexpr std::array ofOthers = {Everybody, Fighters, Rogues};
    const auto lookUp = [type](const auto& table) {
        return type >= 0 && type < std::ssize(table) ? table[type] : Nobody;
    };
    return kind == EquipType::Handheld ? lookUp(ofHandhelds) : lookUp(ofOthers);
}

// Copies the numbers out of the records, so that callers can lower `num` or erase entries without
// touching the player's stacks. `typeField` is passed in because the type has a different field
// name in each record class.
template <class T>
std::vector<EquipStack> copiesOf(const RecordListField<T>& stacks, IntField T::* typeField) {
    std::vector<EquipStack> copies;
    for (const Record<T>& each : stacks)
        copies.push_back({each->id, each->lv, each->upLv, each->num, (*each).*typeField});
    return copies;
}

// Overwrites the record in place. A default `EquipStack` has id 0, which is how a slot is marked
// empty.
void write(QVREquipmentData& slot, const EquipStack& item, int fightForce) {
    slot.equipId = item.id;
    slot.equipLv = item.lv;
    slot.equipUpLv = item.upLv;
    slot.equipType = item.type;
    slot.equipFightForce = fightForce;
}

/// One entry for every item of the kind that a knight wears.
std::vector<EquipStack> wornCopies(EquipType kind) {
    // `num` and `type` stay 0 here: an entry stands for one copy, and the callers compare just the
    // id and the levels.
    std::vector<EquipStack> copies;
    for (const Knight& knight : player().heroesOwned) {
        for (const EquipSlot slot : equipSlots) {
            const auto& worn = slotRecord(*knight, slot);
            if (kindOf(slot) != kind || !worn || worn->equipId == 0) continue;
            copies.push_back({.id = worn->equipId, .lv = worn->equipLv, .upLv = worn->equipUpLv});
        }
    }
    return copies;
}

// Leaves the level out, so stacks of one item that differ only in `lv` match alike.
auto matching(int id, int upLv) {
    return [id, upLv](const EquipStack& stack) { return stack.id == id && stack.upLv == upLv; };
}

// With HP 10, strength 5, MP 5 and a shown level of 3 the score is 60. An item without a table row
// scores 0.
int scoreOf(EquipType kind, const EquipStack& stack) {
    const Row row = equipmentRow(kind, stack.id);
    return row ? (row.integer("hp") + row.integer("str") + row.integer("mp")) * stack.shownLevel() : 0;
}

}  // namespace

std::vector<EquipStack> ownedStacks(EquipType kind) {
    if (kind == EquipType::Armor) return copiesOf(player().armors, &QVRArmorData::armorType);
    if (kind == EquipType::Handheld) return copiesOf(player().handhelds, &QVRHandheldData::handheldType);
    return copiesOf(player().stones, &QVRStoneData::stoneType);
}

void addEquipment(EquipType kind, const EquipStack& copies) {
    // Indexed by the value of `EquipType`, so the functions must stand in that enum's order, here
    // and in `sellEquipment`.
    constexpr std::array add = {&SDDataManager::addArmor, &SDDataManager::addHandheld, &SDDataManager::addStone};
    add.at(static_cast<int>(kind))(copies.id, copies.lv, copies.upLv, copies.type, copies.num);
}

void sellEquipment(EquipType kind, int id, int upLv, int num) {
    constexpr std::array sell = {&SDDataManager::sellArmor, &SDDataManager::sellHandheld, &SDDataManager::sellStone};
    sell.at(static_cast<int>(kind))(id, upLv, num);
}

ReferenceField<QVREquipmentData>& slotRecord(QVRHeroData& knight, EquipSlot slot) {
    return knight.*slotStorage.at(static_cast<int>(slot)).field;
}

// The key joins the slot's word and the knight's index, as in "heroEquipedArmor7" for index 7. A
// record already listed under that key is used again, so the list does not get a second one for
// it.
void attachEmptySlot(QVRHeroData& knight, EquipSlot slot) {
    const std::string key = std::string(slotStorage.at(static_cast<int>(slot)).keyWord) + std::to_string(knight.index);
    auto record = player().equipments.find([&key](const auto& listed) { return listed->Key == key; });
    if (record) {
        // The knight that had this index before changed the item through a view of its own.
        record->open(key);
    } else {
        record = openRecord<QVREquipmentData>(key);
        player().equipments.push_back(record);
        player().Set_equipments();
    }
    // A record used again may still hold the earlier knight's item, so it is emptied before this
    // knight refers to it.
    write(*record, {}, 0);
    slotRecord(knight, slot) = record;
}

// Reading can write: an item whose id and refine level match no owned stack is cleared from the
// slot here. A sale therefore need not look for wearers, but code that reads `slotRecord` directly
// may still see the old item.
Record<QVREquipmentData> wornItem(int heroHashcode, EquipSlot slot) {
    const Knight knight = SDDataManager::GetHeroOwnedByHashcode(heroHashcode);
    if (!knight) return nullptr;
    const auto& worn = slotRecord(*knight, slot);
    if (worn && std::ranges::none_of(ownedStacks(kindOf(slot)), matching(worn->equipId, worn->equipUpLv))) {
        write(*worn, {}, 0);
    }
    return worn;
}

void equip(int heroHashcode, EquipSlot slot, const EquipStack& item, int fightForce) {
    const Knight knight = SDDataManager::GetHeroOwnedByHashcode(heroHashcode);
    if (!knight) return;
    // The record must exist before the write below, which dereferences it.
    if (!slotRecord(*knight, slot)) attachEmptySlot(*knight, slot);
    write(*slotRecord(*knight, slot), item, fightForce);
}

// For a knight without a record in this slot, this creates an empty one.
void unequip(int heroHashcode, EquipSlot slot) {
    equip(heroHashcode, slot, {}, 0);
}

// Each worn copy takes one off the stack with the same id, level and refine level, and a stack
// that reaches zero is dropped. Three owned copies with two worn leave one entry with `num` 1. A
// worn copy without such a stack changes nothing.
std::vector<EquipStack> unequippedStacks(EquipType kind, bool bestFirst) {
    std::vector<EquipStack> stacks = ownedStacks(kind);
    for (const EquipStack& worn : wornCopies(kind)) {
        const auto stack = std::ranges::find_if(stacks, [&worn](const EquipStack& each) {
            return each.id == worn.id && each.lv == worn.lv && each.upLv == worn.upLv;
        });
        if (stack != stacks.end() && --stack->num < 1) stacks.erase(stack);
    }
    if (!bestFirst) return stacks;
    return exchangeSorted(std::move(stacks), [kind](const EquipStack& stack) { return scoreOf(kind, stack); });
}

std::vector<EquipStack> unequippedStacksFor(EquipType kind, CareerType career, bool bestFirst) {
    std::vector<EquipStack> stacks = unequippedStacks(kind, bestFirst);
    // Filtering after the sort keeps the order of the remaining stacks.
    std::erase_if(stacks, [=](const EquipStack& stack) { return !suitsCareer(kind, stack.type, career); });
    return stacks;
}

// Levels are not compared. With stacks of 1 and 3 copies that differ only in level, and two copies
// worn, the result is 1 - 2 = -1, although `unequippedStacks` may still list free copies.
int unequippedCount(EquipType kind, int id, int upLv) {
    const std::vector<EquipStack> stacks = ownedStacks(kind);
    const auto first = std::ranges::find_if(stacks, matching(id, upLv));
    const auto worn = static_cast<int>(std::ranges::count_if(wornCopies(kind), matching(id, upLv)));
    return (first == stacks.end() ? 0 : first->num) - worn;
}

bool hasUnequipped(EquipType kind, int id, int upLv) {
    return std::ranges::any_of(unequippedStacks(kind, false), matching(id, upLv));
}

// Since Everybody and Nobody both give an empty list, `suitsEveryCareer` is needed to tell them
// apart.
std::vector<CareerType> restrictedCareers(EquipType kind, int type) {
    using enum CareerType;
    switch (wearersOf(kind, type)) {
        case Wearers::Fighters: return {Soldier, Paladin, Angel};
        case Wearers::Rogues: return {Archer, Thief, Angel};
        case Wearers::Casters: return {Mage, Priest, Elf, Angel};
        default: return {};
    }
}

bool suitsEveryCareer(EquipType kind, int type) {
    return wearersOf(kind, type) == Wearers::Everybody;
}

bool suitsCareer(EquipType kind, int type, CareerType career) {
    return suitsEveryCareer(kind, type) || std::ranges::count(restrictedCareers(kind, type), career) > 0;
}

bool canFillEmptySlot(int heroHashcode) {
    const Knight knight = SDDataManager::GetHeroOwnedByHashcode(heroHashcode);
    if (!knight) return false;
    // The second stone slot counts only for a knight whose data, at its present star upgrade,
    // allows two stones.
    const bool twoStones = SDDataManager::GetHeroDataByID(knight->id, knight->starNumUpgradeTimes).canEquipTwoStones;
    return std::ranges::any_of(equipSlots, [&](EquipSlot slot) {
        if (slot == EquipSlot::Stone2 && !twoStones) return false;
        // `wornItem` first clears an item that is no longer owned, so such a slot counts as empty
        // too.
        const auto worn = wornItem(heroHashcode, slot);
        return (!worn || worn->equipId == 0) && !unequippedStacksFor(kindOf(slot), careerOf(knight->id), false).empty();
    });
}

namespace SDDataManager {

// The refine level is taken off again before storing: shown level 7 with refine level 2 is kept as
// `lv` 5 and `upLv` 2. Stored otherwise, the worn copy would not match its stack in
// `unequippedStacks`.
void equipArmor(int heroHashcode, int armorId, int armorLevel, int armorUpLv, int armorType, int fightForce) {
    equip(heroHashcode, EquipSlot::Armor, {armorId, armorLevel - armorUpLv, armorUpLv, 1, armorType}, fightForce);
}

void equipHandheld(int heroHashcode, int handheldId, int handheldLv, int handheldUpLv, int handheldType, int fightForce,
                   bool isMasterHand) {
    const EquipStack item{handheldId, handheldLv - handheldUpLv, handheldUpLv, 1, handheldType};
    equip(heroHashcode, handSlot(isMasterHand), item, fightForce);
}

void equipStone(int heroHashcode, int stoneId, int stoneLevel, int stoneUpLv, int stoneType, int fightForce,
                bool isSecondStone) {
    const EquipStack item{stoneId, stoneLevel - stoneUpLv, stoneUpLv, 1, stoneType};
    equip(heroHashcode, stoneSlot(isSecondStone), item, fightForce);
}

int getEquipNumUnequiped() {
    int count = 0;
    for (const EquipType kind : equipKinds) count += static_cast<int>(unequippedStacks(kind, false).size());
    return count;
}

// A range test, so it depends on the main-hand types lying together in `HandheldType`, from Sword
// to Gun.
bool checkHandheldTypeIsSword(int type) {
    return type >= static_cast<int>(HandheldType::Sword) && type <= static_cast<int>(HandheldType::Gun);
}

bool checkHandheldTypeIsShield(int type) {
    return type == static_cast<int>(HandheldType::Shield) || type == static_cast<int>(HandheldType::MagicBall);
}

}  // namespace SDDataManager
}  // namespace game
