/*
 * Turns a hashcode or an id into a visible, dressed figure. A knight's model type follows from its
 * id, an enemy's from the animation table; `showModel` then makes that model if needed, hides the
 * others and makes it current. Next come the link to the id, where there is one, and the
 * alignment, and last `setUp`, because dressing reads both. Models stay in `characterModels` while
 * hidden and are dressed again on reuse.
 */
#include "skills/views/models/character_model_controller.h"

#include "data/rules/data_manager.h"
#include "engine/core/strings.h"
#include "frame/rules/game_manager.h"
#include "inventory/rules/equipment_slots.h"
#include "knights/rules/base_stats.h"
#include "knights/rules/roster.h"
#include "skills/views/models/knight_models.h"
#include "skills/views/models/model_manager.h"

namespace game {
namespace {

using SDConstants::CharacterAnimType;
using SDConstants::CharacterModelType;

constexpr int firstSpecialKnightType = 17;
constexpr int dimensionBossType = 22;

struct PartNumbers {
    int head;
    int body;
    int shield;
    int weapon;
};

// The upper bound is exclusive, so each part gets a number from 1 to 5. Each part has a key of its
// own, and the same id always yields the same numbers.
PartNumbers drawParts(int id) {
    constexpr int headKey = 5;
    constexpr int bodyKey = 6;
    constexpr int shieldKey = 8;
    const auto draw = [id](int key) { return SDDataManager::Rand(1, 6, id, key); };
    return {draw(headKey), draw(bodyKey), draw(shieldKey), draw(knightLookKey)};
}

// Special knights have consecutive model types: the first special id gives 17, the one three
// further gives 20. For the others the career number is itself the model type.
int modelTypeOfKnight(int id) {
    return isSpecialKnight(id) ? firstSpecialKnightType + id - firstSpecialKnightId
                               : SDDataManager::getHeroCareerById(id);
}

// Guards the indexing of `characterModels`: 0 to 22 pass, while -1 and 23 do not.
bool isModelType(int type) {
    return type >= 0 && type < CharacterModelController::modelTypeCount;
}

void link(CharacterModel& model, int id, int hashcode) {
    model.linkedCharacterId = id;
    model.linkedCharacterHashcode = hashcode;
}

void setUp(CharacterModel& model, PartNumbers parts, float scale, bool isFacingRight) {
    model.initCharacterModel(parts.head, parts.body, 0, 0, 0, 0, parts.shield, parts.weapon, scale);
    // Must come after the dressing, since `applyScale` turns the figure to the right and would
    // undo an earlier turn.
    model.setFaceDir(isFacingRight);
}

Table enemyAnimations() {
    return SDDataManager::ReadAnimFromCSV(CharacterModelController::getFileNameByAnimType(CharacterAnimType::Enemy));
}

}  // namespace

void CharacterModelController::initCharacterModel(int hashcode, CharacterAnimType animType, float scale) {
    // For an enemy the `hashcode` argument is really the id of a table row.
    if (animType == CharacterAnimType::Enemy) return showEnemyRow(hashcode, scale);

    const int id = SDDataManager::getHeroIdByHashCode(hashcode);
    PartNumbers parts = drawParts(id);
    // The weapon in hand replaces the drawn number; with no weapon, or one whose id is 0, the draw
    // stands.
    if (const auto held = SDDataManager::GetHeroEquipMasterHand(hashcode); held && held->equipId != 0) {
        parts.weapon = held->equipId;
    }
    CharacterModel* model = showModel(modelTypeOfKnight(id));
    if (!model) return;
    link(*model, id, hashcode);
    // Copied on every call, because a reused model may have been made under another setting.
    model->isModelAlignBottom = isModelAlignBottom;
    setUp(*model, parts, scale, true);
}

void CharacterModelController::initCharacterModelById(int id, CharacterAnimType animType, float scale,
                                                      bool isFacingRight) {
    if (animType == CharacterAnimType::Enemy) return showEnemy(id, scale, isFacingRight);

    CharacterModel* model = showModel(modelTypeOfKnight(id));
    if (!model) return;
    // The 0 also clears the hashcode that an owned knight may have left on a reused model.
    link(*model, id, 0);
    setUp(*model, drawParts(id), scale, isFacingRight);
}

void CharacterModelController::showEnemyRow(int id, float scale) {
    for (const Row& row : enemyAnimations()) {
        // Rows with another id, or with an invalid model type, are skipped. The loop does not stop
        // at a match, so if an id were repeated, the last usable row would decide the figure.
        CharacterModel* model = row.integer("id") == id ? showModel(row.integer("modelType")) : nullptr;
        if (!model) continue;
        model->isModelAlignBottom = isModelAlignBottom;
        const PartNumbers parts{row.integer("head"), row.integer("body"), row.integer("defalutEquip1"),
                                row.integer("defalutEquip2")};
        setUp(*model, parts, scale, true);
    }
}

void CharacterModelController::showEnemy(int id, float scale, bool isFacingRight) {
    const bool dimensionRun = gameManager().gameType == SDConstants::GameType::DimensionBoss;
    for (const Row& row : enemyAnimations()) {
        if (row.integer("id") != id) continue;
        // In a dimension boss game every enemy takes this one type, whatever its row says, but the
        // id must still be in the table.
        CharacterModel* model = showModel(dimensionRun ? dimensionBossType : row.integer("modelType"));
        if (!model) continue;
        link(*model, id, 0);
        model->isModelAlignBottom = isModelAlignBottom;
        setUp(*model, drawParts(id), scale, isFacingRight);
    }
}

// The order matters: the model must exist before it can be activated, and
// `setCurrentCharacterModel` dereferences it. An invalid type hides all models, leaves the current
// one as it was and returns null, so callers must check.
CharacterModel* CharacterModelController::showModel(int type) {
    checkModelExist(static_cast<CharacterModelType>(type));
    setModelActiveByIndex(type);
    setCurrentCharacterModel(static_cast<CharacterModelType>(type));
    return isModelType(type) ? _currentCharacterModel.get() : nullptr;
}

void CharacterModelController::setEmptyCharacterModel() {
    // No type equals -1, so every model is hidden. None is destroyed, and `_currentCharacterModel`
    // stays.
    setModelActiveByIndex(-1);
}

void CharacterModelController::setModelActiveByIndex(int index) {
    for (int type = 0; type < modelTypeCount; ++type) {
        if (const auto& model = characterModels[type]) model->setActive(type == index);
    }
}

void CharacterModelController::checkModelExist(CharacterModelType modelType) {
    const int type = static_cast<int>(modelType);
    if (!isModelType(type) || characterModels[type]) return;
    characterModels[type] = ModelManager::instantiate(modelType, isModelAlignBottom, node());
}

void CharacterModelController::setCurrentCharacterModel(CharacterModelType modelType) {
    const int type = static_cast<int>(modelType);
    if (!isModelType(type)) return;
    _currentCharacterModel = characterModels[type];
    _currentCharacterModel->modelType = modelType;
}

std::string CharacterModelController::getFileNameByAnimType(CharacterAnimType animType) {
    if (animType == CharacterAnimType::Enemy) return "enemyAnim";
    // Relies on the career animation types lying together between `Soldier` and `Angel`. Anything
    // outside them, `Enemy` apart, gives an empty name.
    const bool isCareer = animType >= CharacterAnimType::Soldier && animType <= CharacterAnimType::Angel;
    return isCareer ? cat("knightAnim", static_cast<int>(animType)) : "";
}

int CharacterModelController::getInteger(std::string_view text) {
    return SDDataManager::getInteger(text);
}

CharacterModelController& addKnightFigure(Node& parent, float scale, std::string name) {
    Node& stand = parent.addChild(std::move(name));
    stand.setSize(knightFigureSize(scale));
    auto& holder = stand.add<CharacterModelController>();
    // Set before the holder is handed out, so that the caller's first figure already stands on the
    // bottom edge.
    holder.isModelAlignBottom = true;
    return holder;
}

}  // namespace game
