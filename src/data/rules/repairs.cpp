/*
 * Works on the player record and the settings in place, so the functions return nothing and the
 * later ones see what the earlier ones wrote. Order matters in one pair: `fixEquipmentsBug` opens
 * records under each knight's index, so `fixHeroIndexBug` has to come before it. Some repairs
 * detect finished work by a non-zero index or a filled text and can run again; the copying of gold
 * overwrites what it finds and relies on its caller to run it once.
 */
#include "data/rules/repairs.h"

#include <algorithm>
#include <array>

#include "data/rules/data_manager.h"
#include "home/rules/buildings.h"
#include "inventory/rules/item_stacks.h"
#include "knights/rules/hero_index.h"
#include "quests/rules/quest_records.h"

namespace game::SDDataManager {
namespace {

template <class T>
void assignIndexes(const RecordListField<T>& records, int (*nextFreeIndex)()) {
    for (const Record<T>& record : records) {
        // Zero stands for "no index". The new index is stored before the next one is asked for, so
        // a search through the records in use can see it.
        if (record->index == 0) record->index = nextFreeIndex();
    }
}

void convert(TextField& digits, int old) {
    digits = std::to_string(old);
}

// Copies the slot's values into the record for this keyword and knight, then points the slot at
// it, so that no two slots share one record. An empty slot gets a record of zeros.
void giveOwnRecord(ReferenceField<QVREquipmentData>& slot, std::string_view keyWord, int knightIndex) {
    const auto own = openRecord<QVREquipmentData>(keyWord, knightIndex);
    for (const auto field : {&QVREquipmentData::equipId, &QVREquipmentData::equipLv, &QVREquipmentData::equipUpLv,
                             &QVREquipmentData::equipType, &QVREquipmentData::equipFightForce}) {
        (*own).*field = slot ? ((*slot).*field).get() : 0;
    }
    // Comes after the copying, which still needs the old record.
    slot = own;

    auto& equipments = player().equipments;
    // Dropping an entry with the same key first keeps a second run from listing the record twice.
    std::erase_if(equipments.items(), [&](const auto& listed) { return listed->Key == own->Key; });
    equipments.push_back(own);
}

}  // namespace

void fixHeroIndexBug() {
    assignIndexes(player().heroesOwned, GetNewHeroIndex);
}

void fixEquipmentsIndexBug() {
    assignIndexes(player().handhelds, GetNewHandheldIndex);
    assignIndexes(player().armors, GetNewArmorIndex);
    assignIndexes(player().stones, GetNewStoneIndex);
    assignIndexes(player().potions, GetNewPotionIndex);
}

void fixBigNumberBug() {
    // These two have no check for an earlier run: a repeat would replace the text amounts with the
    // old ints.
    convert(player().n_coin, player().coin);
    convert(player().n_elfStone, player().elfStone);
    for (const auto& employer : player().employers) {
        if (employer->n_employerExp.empty()) convert(employer->n_employerExp, employer->employerExp);
    }
    for (const auto& job : player().jobs) {
        if (job->n_goldCurrNum.empty()) convert(job->n_goldCurrNum, job->goldCurrNum);
    }
    for (const auto& hero : player().heroesOwned) {
        // `n_exp` answers for all seven fields: once it is filled, none of them is copied again.
        if (!hero->n_exp.empty()) continue;
        convert(hero->n_exp, hero->exp);
        convert(hero->n_fightForce, hero->fightForce);
        convert(hero->n_hpPotionAdd, hero->hpPotionAdd);
        convert(hero->n_mpPotionAdd, hero->mpPotionAdd);
        convert(hero->n_defPotionAdd, hero->defPotionAdd);
        convert(hero->n_strPotionAdd, hero->strPotionAdd);
        convert(hero->n_mgDamagePotionAdd, hero->mgDamagePotionAdd);
    }
}

void fixEquipmentsBug() {
    if (player().heroesOwned.empty()) return;
    for (const auto& hero : player().heroesOwned) {
        giveOwnRecord(hero->equipedArmor, "heroEquipedArmor", hero->index);
        giveOwnRecord(hero->equipedMasterHand, "heroEquipedMasterHandheld", hero->index);
        giveOwnRecord(hero->equipedSlaveHand, "heroEquipedSlaveHandheld", hero->index);
        giveOwnRecord(hero->equipedStone1, "heroEquipedStone1", hero->index);
        giveOwnRecord(hero->equipedStone2, "heroEquipedStone2", hero->index);
    }
    player().Set_equipments();
}

void removeOldMainTarget() {
    constexpr int firstOldId = 12001;
    constexpr std::array newIds = {13, 50, 42, 55, 68, 70, 77, 108, 109, 93, 131, 197};
    bool found = false;
    for (const auto& target : player().targets) {
        // The position in the old chain picks the new id: 12003 gives step 2 and so 42, while
        // 12013 gives step 12, past the end, and is skipped. With several old targets the last one
        // in the list decides.
        const int step = target->id - firstOldId;
        if (step < 0 || step >= std::ssize(newIds)) continue;
        player().mainTargetID = newIds[step];
        player().refreshMainTarget = true;
        found = true;
    }
    if (!found) return;
    // Done after the loop, so that the target list does not change while it is being walked.
    setNpcState(0, SDConstants::NPCState::Idle);
    removeTargetFromTargetList(0);
}

void fixTutBug() {
    QVRSettingData& s = settings();
    if (s.tut_hire != 0 && s.tut_deco != 0) return;
    const auto& knights = player().heroesOwned;
    // A second knight is proof enough. A single knight needs level and star upgrades adding up to
    // 3, so level 1 with two upgrades passes and level 1 with one does not.
    const bool pastTutorials =
        knights.size() > 1 || (knights.size() == 1 && knights[0]->lv + knights[0]->starNumUpgradeTimes >= 3);
    if (!pastTutorials) return;
    for (IntField* tutorial : {&s.tut_forge, &s.tut_hire, &s.tut_deco, &s.tut_start_game, &s.tut_altar}) *tutorial = 1;
}

void setLastMainCastleMaxLevel() {
    settings().LastMainCastleMaxLevel = std::max<int>(settings().LastMainCastleMaxLevel, getMainCastleLevel());
}

void fixKnightsStarUpBug() {
    constexpr int maxStars = 5;
    for (const auto& hero : player().heroesOwned) {
        // Keeps level plus upgrades within five: a level 3 knight with four upgrades is cut to
        // two.
        hero->starNumUpgradeTimes = std::min<int>(hero->starNumUpgradeTimes, maxStars - hero->lv);
    }
}

void testPotions() {
    constexpr int firstId = 10071;
    constexpr int lastBattleId = 10077;
    constexpr int lastId = 10092;
    if (!player().potions.empty()) return;
    // Adds 22 ids, of which the first seven, up to 10077, pass true as the second argument.
    for (int id = firstId; id <= lastId; ++id) addPotion(id, id <= lastBattleId, 500);
}

}  // namespace game::SDDataManager
