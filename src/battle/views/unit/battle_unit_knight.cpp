// Sets a fighter up as an owned knight.

#include "battle/views/unit/battle_unit.h"
#include "battle/views/unit/stat_sheets.h"
#include "data/rules/data_manager.h"
#include "inventory/rules/equipment_slots.h"
#include "inventory/rules/item_stats.h"
#include "knights/rules/roster.h"
#include "knights/views/cards/knight_badges.h"
#include "skills/rules/skill_catalogue.h"
#include "skills/views/models/character_model_controller.h"
#include "ui/kit.h"

namespace game {

namespace {

/// By star count; the last serves all higher ones too.
constexpr int lastNameColor = 6;

/// How far the special knights' turn arrows are lifted, to clear their headgear.
float arrowLift(int knightId) {
    // Indexed by the distance from the first special id, so the order of the values is the order
    // of those ids: the second special knight gets 4. A special id beyond the fifth would make
    // at() throw, so a new one needs its own entry here.
    constexpr std::array lifts{10.F, 4.F, 44.199997F, 26.5F, 42.9F};
    return isSpecialKnight(knightId) ? lifts.at(knightId - firstSpecialKnightId) : 0;
}

/// Adds the block of what is worn in a slot, with the item's type in its field `type`.
template <class Block, class Type>
Block& addWorn(Node& unit, const Record<QVREquipmentData>& slot, EquipType kind, Type Block::* type) {
    Block& block = unit.add<Block>();
    // An unset record and an equip id of 0 both count as an empty slot. The block is added even
    // then, so the controller has one to point to for each slot that is set up.
    if (!slot || slot->equipId == 0) {
        block.initDataEmpty();
    } else if (const Row row = equipmentRow(kind, slot->equipId)) {
        // The level passed on is the sum of both levels, so 3 with 2 upgrades gives 5, while the
        // item's stats are worked out from the row and the upgrades alone.
        block.initData(slot->equipLv + slot->equipUpLv, BaseStats::ofItem(row, slot->equipUpLv), slot->equipId,
                       SDDataManager::getEquipNameTranslation(row["name"]));
        block.*type = static_cast<Type>(equipTypeOf(kind, row["type"]));
    }
    return block;
}

}  // namespace

// The order matters: initHero stores the hashcode by which the gear is looked up and the flag for
// the second stone, and the basic properties come after all the gear is in place.
void SDBattleUnit::initHeroController(int heroHashcode) {
    // addSkillByCareerType appends, so without this a second set-up would list the skills twice.
    skills.clear();
    isFacingRight = true;
    initHero(heroHashcode);
    initArmor();
    initMasterHand();
    initSlaveHand();
    initStone(false);
    if (_heroController->canEquipTwoStones) initStone(true);
    _heroController->InitHeroBasicProperties();
    finishSetUp(getUnitID());

    showName();
    nameText->color = ui::colors::rarity(std::min(getUnitLEVEL(), lastNameColor));
    showKnightStars();
    knightPromoteNum->initDiaNum(getUnitLEVEL());
}

// Expects the hashcode of an owned knight, as the record found is read at once.
void SDBattleUnit::initHero(int heroHashcode) {
    unitHashcode = heroHashcode;
    const Record<QVRHeroData> knight = SDDataManager::GetHeroOwnedByHashcode(heroHashcode);
    const SDConstants::CareerType career = careerOf(knight->id);
    const ROHeroData base = SDDataManager::GetHeroDataByID(knight->id, knight->starNumUpgradeTimes);
    unit_character_model->initCharacterModel(heroHashcode, animTypeOf(career), modelScale);
    _heroController->canEquipTwoStones = base.canEquipTwoStones;
    _heroController->_hero = node().add<SDHero>();
    _heroController->_hero->initHeroData(*knight);
    // The base stats leave a special knight's id 0. The fight knows every knight by its own: its skill icons, its
    // arrow and its skill detail go by it.
    _heroController->_hero->ID = knight->id;
    // Goes by the star count of the base data, which was fetched for the knight's number of star
    // upgrades.
    addSkillByCareerType(career, base.starNum);
    showEnemyBlood = true;
}

// The names lie in one flat table, career after career: with three skills each, career 2 and slot
// 1 give entry 7. The first skill needs no stars. The loop ends at the first threshold not met, so
// the thresholds must not fall from one slot to the next.
void SDBattleUnit::addSkillByCareerType(SDConstants::CareerType career, int starNum) {
    if (career >= SDConstants::CareerType::NONE) return;
    constexpr std::array starsNeeded{0, SDConstants::SKILL2_UNLOCK_REQ_STARNUM, SDConstants::SKILL3_UNLOCK_REQ_STARNUM};
    for (int slot = 0; slot < skillsPerCareer && starNum >= starsNeeded.at(slot); ++slot) {
        skills.emplace_back(SkillId::names.at(static_cast<int>(career) * skillsPerCareer + slot));
    }
}

void SDBattleUnit::initArmor() {
    _heroController->_armor =
        addWorn(node(), SDDataManager::GetHeroEquipArmor(unitHashcode), EquipType::Armor, &SDArmor::armorType);
}

void SDBattleUnit::initMasterHand() {
    _heroController->_masterHand = addWorn(node(), SDDataManager::GetHeroEquipMasterHand(unitHashcode),
                                           EquipType::Handheld, &SDMasterHand::handheldType);
}

void SDBattleUnit::initSlaveHand() {
    _heroController->_slaveHand = addWorn(node(), SDDataManager::GetHeroEquipSlaveHand(unitHashcode),
                                          EquipType::Handheld, &SDSlaveHand::handheldType);
}

// The flag picks both the slot that is read and the field that is filled, so the two stones can't
// be mixed up.
void SDBattleUnit::initStone(bool isSecondStone) {
    (isSecondStone ? _heroController->_stone2 : _heroController->_stone1) = addWorn(
        node(), SDDataManager::GetHeroEquipStone(unitHashcode, isSecondStone), EquipType::Stone, &SDStone::stoneType);
}

void SDBattleUnit::showName() {
    if (!nameText) return;
    logDebug(cat("show name:", getUnitID(), '&', unitHashcode));
    // Moves the post, not the arrow itself, whose height is animated inside it. A lift of 10 turns
    // its sway of 34 to 46 into 44 to 56.
    actionArrow->position = {0, arrowLift(getUnitID())};
    nameText->setText(getUnitName());
}

void SDBattleUnit::hideName() {
    if (nameText) nameText->setText("");
}

void SDBattleUnit::showKnightStars() {
    const int stars = getUnitLEVEL();
    for (int index = 0; index < std::ssize(starImgs); ++index) {
        // Level 3 lights the first three stars. A level above the number of stars lights none, and
        // is then told by the number in knightPromoteNum alone.
        starImgs.at(index)->setActive(index < stars && stars <= std::ssize(starImgs));
    }
}

}  // namespace game
