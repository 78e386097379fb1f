/*
 * Adds, takes and refines the stacks that the player owns, working directly on the player's record
 * lists. Armors, handhelds and stones share one template, where a stack is told apart by id, level
 * and refine level; potions and materials are found by id alone. When a stack joins or leaves a
 * list, the list is written back after the change. Worn copies are not considered here, so callers
 * must check for them first.
 */
#include "inventory/rules/item_stacks.h"

#include "data/rules/free_index.h"
#include "engine/scene/world.h"
#include "quests/rules/achievements.h"

namespace game::SDDataManager {
namespace {

/// The stacks of one kind of equipment.
template <class T>
struct EquipmentStacks {
    // A reference to the player's own list, so the methods can be const and still change the
    // stacks.
    RecordListField<T>& list;
    std::string_view keyWord;
    IntField T::* typeField;

    // The level is not part of the search. If several stacks share the id and refine level, the
    // first in list order is used.
    [[nodiscard]] Record<T> first(int id, int upLv) const {
        return list.find([&](const Record<T>& stack) { return stack->id == id && stack->upLv == upLv; });
    }

    void add(int id, int lv, int upLv, int type, int num) const {
        // Counts the copies whether they join a stack or start a new one.
        addAchievementDataByType("ownEquip", num);
        const auto equal = [&](const Record<T>& each) {
            return each->id == id && each->lv == lv && each->upLv == upLv;
        };
        // Copies join a stack only if both levels agree as well as the id. The list keeps its
        // members, so it is not written back.
        if (const Record<T> stack = list.find(equal)) {
            stack->num += num;
            return;
        }
        // The index becomes part of the new record's key, so it must not belong to a stack still
        // in the list.
        const int index = firstFreeIndex(list);
        const Record<T> stack = openRecord<T>(keyWord, index);
        stack->id = id;
        stack->lv = lv;
        stack->upLv = upLv;
        stack->num = num;
        stack->index = index;
        (*stack).*typeField = type;
        list.push_back(stack);
        list.writeBack();
    }

    // Works on one stack and carries nothing over to the next. From a stack of 3, taking 2 leaves
    // 1, while taking 3 or 5 removes the stack. An unknown item is ignored.
    void take(int id, int upLv, int num) const {
        const Record<T> stack = first(id, upLv);
        if (!stack) return;
        if (num < stack->num) {
            stack->num -= num;
        } else {
            list.remove(stack);
            list.writeBack();
        }
    }

    // Moves one copy up a refine level and keeps its `lv`: two copies at refine level 1 become one
    // at 1 and one at 2, which joins an equal stack if there is one.
    void refine(int id, int upLv) const {
        const Record<T> stack = first(id, upLv);
        if (!stack) return;
        take(id, upLv, 1);
        add(id, stack->lv, upLv + 1, (*stack).*typeField, 1);
    }
};

// The bundle is put together on each call and holds no state of its own. The key word names the
// records of new stacks, so it must differ between the kinds.
EquipmentStacks<QVRArmorData> armors() {
    return {player().armors, "armor", &QVRArmorData::armorType};
}

EquipmentStacks<QVRHandheldData> handhelds() {
    return {player().handhelds, "handheld", &QVRHandheldData::handheldType};
}

EquipmentStacks<QVRStoneData> stones() {
    return {player().stones, "stone", &QVRStoneData::stoneType};
}

template <class T>
Record<T> findById(const RecordListField<T>& list, int id) {
    return list.find([id](const Record<T>& stack) { return stack->id == id; });
}

template <class T>
int ownedCount(const RecordListField<T>& list, int id) {
    const Record<T> stack = findById(list, id);
    return stack ? stack->num.get() : 0;
}

// Asking for more than is held uses up the stack: 5 less 7 is -2, which is below 1, so it is
// removed. Callers that need the full number must check it beforehand.
template <class T>
void consume(RecordListField<T>& list, int id, int num) {
    const Record<T> stack = findById(list, id);
    if (!stack) return;
    stack->num -= num;
    if (stack->num < 1) list.remove(stack);
    list.writeBack();
}

}  // namespace

void addArmor(int id, int lv, int upLv, int type, int num) {
    armors().add(id, lv, upLv, type, num);
}

void addHandheld(int id, int lv, int upLv, int type, int num) {
    handhelds().add(id, lv, upLv, type, num);
}

void addStone(int id, int lv, int upLv, int type, int num) {
    stones().add(id, lv, upLv, type, num);
}

// Takes the copies away and credits nothing; payment is up to the caller.
void sellArmor(int id, int upLv, int num) {
    armors().take(id, upLv, num);
}

void sellHandheld(int id, int upLv, int num) {
    handhelds().take(id, upLv, num);
}

void sellStone(int id, int upLv, int num) {
    stones().take(id, upLv, num);
}

void addArmorUpLv(int id, int originUpLv) {
    armors().refine(id, originUpLv);
}

void addHandheldUpLv(int id, int originUpLv) {
    handhelds().refine(id, originUpLv);
}

void addStoneUpLv(int id, int originUpLv) {
    stones().refine(id, originUpLv);
}

RecordListField<QVRArmorData>& GetAllArmors() {
    return player().armors;
}

RecordListField<QVRHandheldData>& GetAllHandHelds() {
    return player().handhelds;
}

RecordListField<QVRStoneData>& GetAllStones() {
    return player().stones;
}

// Worked out from the present list, so it should be asked for just before the stack is added.
int GetNewArmorIndex() {
    return firstFreeIndex(player().armors);
}

int GetNewHandheldIndex() {
    return firstFreeIndex(player().handhelds);
}

int GetNewStoneIndex() {
    return firstFreeIndex(player().stones);
}

int GetNewPotionIndex() {
    return firstFreeIndex(player().potions);
}

void addPotion(int potionId, bool canUseInGame, int num) {
    auto stack = findById(getPotions(), potionId);
    if (stack) {
        stack->num += num;
    } else {
        const int index = GetNewPotionIndex();
        stack = openRecord<QVRPotionData>("Potion", index);
        stack->id = potionId;
        stack->num = num;
        stack->index = index;
        getPotions().push_back(stack);
    }
    // Set for an existing stack too, so the latest call decides for all its copies.
    stack->canUseInGame = canUseInGame;
    player().Set_potions();
}

void consumePotion(int id, int num) {
    consume(getPotions(), id, num);
}

int getPotionNum(int id) {
    return ownedCount(getPotions(), id);
}

RecordListField<QVRPotionData>& getPotions() {
    return player().potions;
}

std::vector<Record<QVRPotionData>> getPotionsCanUseInGame() {
    std::vector<Record<QVRPotionData>> usable = getPotions().items();
    // Erases from the local vector, so the player's own list keeps its potions.
    std::erase_if(usable, [](const auto& potion) { return !potion->canUseInGame; });
    return usable;
}

// Ids outside the permanent range are always shown. Those within it depend on a new roll at each
// call: 0.69 hides the potion and 0.7 shows it, so callers should keep the answer if the display
// must stay the same.
bool showPermanetPotion(std::string_view id) {
    const int potionId = getInteger(id);
    if (potionId < firstPermanentPotionId || potionId >= firstPermanentPotionId + permanentPotionCount) return true;
    return world().random().value() >= 0.7F;
}

void addMaterial(int materialId, int num) {
    auto stack = findById(getMaterials(), materialId);
    if (stack) {
        stack->num += num;
    } else {
        // The material's id serves as the record's index, so no free index is needed. This relies
        // on there being one stack for each id.
        stack = openRecord<QVRHLMaterialData>("Material", materialId);
        stack->id = materialId;
        stack->num = num;
        getMaterials().push_back(stack);
    }
    player().Set_materials();
}

void consumeMaterial(int id, int num) {
    consume(getMaterials(), id, num);
}

int getMaterialNum(int id) {
    return ownedCount(getMaterials(), id);
}

RecordListField<QVRHLMaterialData>& getMaterials() {
    return player().materials;
}

}  // namespace game::SDDataManager
