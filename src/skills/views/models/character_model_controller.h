#pragma once

#include <array>
#include <string>
#include <string_view>

#include "data/rules/constants.h"
#include "engine/scene/node.h"
#include "frame/rules/game_namespace.h"

namespace game {

class CharacterModel;

/// Shows one knight or enemy as an animated figure. It keeps one model of each type it has shown, and reuses it.
///
/// In a panel or a cell:
///
///     figure = addKnightFigure(cell, SDConstants::KNIGHTS_MODLE_RATIO);
///     figure->initCharacterModel(hashcode, animTypeOf(career), SDConstants::KNIGHTS_MODLE_RATIO);
///
/// On a stage, `node.add<CharacterModelController>()` puts the feet at the middle of `node`, which needs no size.
///
/// At scale 0.6 a knight's face is 112 above its feet, its bare head ends at 175 and the tallest hat at 220; wings and
/// weapons reach 95 to either side. All of it is in proportion to the scale. Figures are ordinary nodes: they clip,
/// fade and grey with their parents, and take no taps.
class CharacterModelController : public Component {
public:
    static constexpr int modelTypeCount = 23;

    /// By model type; absent until first needed.
    std::array<Ref<CharacterModel>, modelTypeCount> characterModels;
    /// The model set up last, also while it is hidden.
    Ref<CharacterModel> _currentCharacterModel;
    /// Stands the figures on the bottom edge of the holder's rectangle, and lifts small monsters clear of it.
    /// Set it before the first figure. Leave it off on the battle field.
    bool isModelAlignBottom = false;

    /// An owned knight with its weapon in hand; or, for `Enemy`, the row of that id in the enemy animation table.
    void initCharacterModel(int hashcode, SDConstants::CharacterAnimType animType, float scale);
    /// A knight that need not be owned, or an enemy. An unknown enemy changes nothing.
    void initCharacterModelById(int id, SDConstants::CharacterAnimType animType, float scale, bool isFacingRight);
    void setEmptyCharacterModel();

    void setModelActiveByIndex(int index);
    void checkModelExist(SDConstants::CharacterModelType modelType);
    void setCurrentCharacterModel(SDConstants::CharacterModelType modelType);
    static std::string getFileNameByAnimType(SDConstants::CharacterAnimType animType);
    static int getInteger(std::string_view text);

private:
    /// Makes the model of a type the shown and current one. None for an invalid type.
    CharacterModel* showModel(int type);
    void showEnemyRow(int id, float scale);
    void showEnemy(int id, float scale, bool isFacingRight);
};

/// The animation type of a career, given as its number or as a `CareerType`.
template <class Career>
constexpr SDConstants::CharacterAnimType animTypeOf(Career career) {
    return static_cast<SDConstants::CharacterAnimType>(career);
}

/// The room that a knight takes, hat and weapon included: 180 x 210 at scale 0.6, 120 x 140 at 0.4.
constexpr Vec2 knightFigureSize(float scale) {
    return {300 * scale, 350 * scale};
}

/// Adds a child of `knightFigureSize(scale)` with a holder whose knights stand on its bottom edge.
CharacterModelController& addKnightFigure(Node& parent, float scale, std::string name = "figure");

}  // namespace game
