/*
 * Sets up enemy fighters from their table row and gives one way to read and write the stats of
 * knights and enemies alike. For an enemy, the row is scaled to the current floor and stored in
 * its stat block, the controller works out its properties, and only then are the starting stats
 * recorded and the action panel prepared. That order has to stay, because the record is read back
 * through the same getters the battle uses. Those getters and setters mostly go through one lookup
 * that picks the hero or the enemy sheet by the fighter's type.
 */
#include "battle/views/unit/battle_unit.h"

#include "battle/rules/enemy_scaling.h"
#include "battle/rules/run.h"
#include "battle/views/turns/action_panel.h"
#include "battle/views/unit/stat_sheets.h"
#include "data/rules/data_manager.h"
#include "frame/rules/game_manager.h"
#include "skills/views/models/character_model.h"
#include "skills/views/models/character_model_controller.h"
#include "ui/kit.h"

namespace game {

using SDConstants::CharacterType;

namespace {

/// Up to here enemies have no resistances and no magic shield.
constexpr int lastFloorWithoutWards = battle::floorsPerInfiniteChapter;

}  // namespace

// A boss counts as an enemy for the unit type, and kind keeps the difference.
SDBattleUnit::SDBattleUnit(Template kind)
    : _battleUnitType(kind == Template::Knight ? CharacterType::Hero : CharacterType::Enemy), kind(kind) {}

void SDBattleUnit::initEnemyController(int heroId) {
    skills.clear();
    isFacingRight = false;
    initEnemy(heroId);
    _enemyController->InitEnemyBasicProperties();
    finishSetUp(heroId);
    // There may be no figure: for an id without a row, initEnemy returns before it sets one up.
    const Ref<CharacterModel> figure = unit_character_model->_currentCharacterModel;
    if (figure && figure->isFinalBossModel) shadowImg->setActive(false);
}

void SDBattleUnit::initEnemy(int heroId) {
    unitId = heroId;
    SDEnemy& block = node().add<SDEnemy>();
    _enemyController->_enemy = block;
    const Row row = SDDataManager::ReadFromCSV("enemy").findById(heroId);
    // An unknown id leaves the controller linked to a block that was given no data, and the
    // resistances, icons and figure are not set.
    if (!row) return;

    const int floor = gameManager().currentLevel;
    isBoss = battle::isBossRow(row);
    // The limit floor itself still has no wards. A new unit then keeps 0, 0 and false, so the
    // texts read 0% and the icons are hidden.
    if (floor > lastFloorWithoutWards) {
        physReduce = row.integer("physReduce");
        magicReduce = row.integer("magicReduce");
        hasMagicShield = row["mShield"] == "1";
    }
    physReduceText->setText(cat(physReduce, '%'));
    magicReduceText->setText(cat(magicReduce, '%'));
    refreshIcons();
    unit_character_model->initCharacterModelById(heroId, SDConstants::CharacterAnimType::Enemy, modelScale, false);

    const battle::ScaledStats scaled = battle::scaleEnemy(row, floor, gameManager().gameType);
    BaseStats stats = BaseStats::ofItem(row, 0);
    // These three follow the floor, while the other stats come straight from the row. They have to
    // be replaced before initData is given the stats.
    stats.hp = scaled.hp;
    stats.str = scaled.str;
    stats.goldRate = scaled.gold;
    block.initData(1, stats, heroId, row["name"]);
    _enemyController->dropItemStr = row["dropItems"];
}

void SDBattleUnit::refreshIcons() {
    physIcon->setActive(physReduce > 0);
    magicIcon->setActive(magicReduce > 0);
    mshieldIcon->setActive(hasMagicShield);
    skillIcon->setActive(false);
}

// Must run before any state changes the stats, since a state restores these values when it ends. A
// raised value recorded here would become the fighter's normal one.
void SDBattleUnit::finishSetUp(int templateId) {
    originalSTR = getUnitSTR();
    originalMgDamage = getUnitMGDamage();
    originalDEF = getUnitDEF();
    originalHpRegen = getUnitHPRegenPerTurn();
    _apController->initActionPanel(skills, templateId);
    modelOriginLocalPos = unit_model->position;
}

CharacterModel& SDBattleUnit::model() const {
    // Needs a figure to be in place. initEnemyController cannot count on one, so it tests the
    // handle itself.
    return *unit_character_model->_currentCharacterModel;
}

// Const, yet it gives a writable sheet, which lets the setters share it with the getters. The
// controller that matches the unit type must exist.
SDBasicProperty& SDBattleUnit::sheet() const {
    if (isHero()) return *_heroController;
    return *_enemyController;
}

// clang-format off
int SDBattleUnit::getUnitLEVEL() const { return sheet().LEVEL; }
Number SDBattleUnit::getUnitHP() const { return sheet().HP; }
Number SDBattleUnit::getUnitMP() const { return sheet().MP; }
Number SDBattleUnit::getUnitSTR() const { return sheet().STR; }
int SDBattleUnit::getUnitDEF() const { return sheet().DEF; }
int SDBattleUnit::getUnitCRI() const { return sheet().CRI; }
int SDBattleUnit::getUnitCRIDmg() const { return sheet().CRIDmg; }
int SDBattleUnit::getUnitDODGE() const { return sheet().DODGE; }
int SDBattleUnit::getUnitDmgReduction() const { return sheet().DmgReduction; }
int SDBattleUnit::getUnitDmgReflection() const { return sheet().DmgReflection; }
Number SDBattleUnit::getUnitGoldRate() const { return sheet().GoldRate; }
Number SDBattleUnit::getUnitMGDamage() const { return sheet().MGDamage; }
int SDBattleUnit::getUnitMGRate() const { return sheet().MGRate; }
Number SDBattleUnit::getUnitHPRegenPerTurn() const { return sheet().HPRegenPerTurn; }
Number SDBattleUnit::getUnitMPRegenPerTurn() const { return isHero() ? _heroController->MPRegenPerTurn : 0; }
int SDBattleUnit::getUnitID() const { return sheet().ID; }
std::string SDBattleUnit::getUnitName() const { return sheet().Name; }
int SDBattleUnit::getUnitSpeed() const { return sheet().SPEED; }

// The setters leave the recorded originals alone. If strength goes from 100 to 150, originalSTR
// still holds 100 for the way back.
void SDBattleUnit::setUnitSTR(const Number& value) { sheet().STR = value; }
void SDBattleUnit::setUnitDEF(int value) { sheet().DEF = value; }
void SDBattleUnit::setUnitMGDamage(const Number& value) { sheet().MGDamage = value; }
void SDBattleUnit::setUnitHpRegen(const Number& value) { sheet().HPRegenPerTurn = value; }
// clang-format on

void SDBattleUnit::setUnitMpRegen(const Number& value) {
    // Ignored for enemies, in line with the getter, which gives 0 for them.
    if (isHero()) _heroController->MPRegenPerTurn = value;
}

}  // namespace game
