/*
 * Turns a model type into a live figure through one constant table. The type's value picks a row,
 * the row gives the name of the new child node and a maker function, and the maker adds the
 * matching model class to that node. Kinds that serve several rows also receive the row's rig or
 * picture.
 */
#include "skills/views/models/model_manager.h"

#include <array>

#include "skills/views/models/character_model_controller.h"
#include "skills/views/models/enemy_models.h"
#include "skills/views/models/knight_models.h"

namespace game {
namespace {

// Gives each kind the same signature, so that the table can hold plain function pointers. A
// default-constructible kind drops the art; a kind such as CMRareKnight is constructed from it.
// Only the branch that fits is compiled for a kind.
template <class Kind>
CharacterModel& make(Node& node, std::string_view art) {
    if constexpr (std::is_default_constructible_v<Kind>) {
        return node.add<Kind>();
    } else {
        return node.add<Kind>(art);
    }
}

struct ModelTemplate {
    const char* name;
    const char* bottomName;
    CharacterModel& (*make)(Node&, std::string_view);
    /// The rig or picture, for the kinds that serve several templates.
    std::string_view art = {};
};

// Rows are found by position, so their order must follow the values of CharacterModelType. A type
// added without its row still compiles if the count grows, but leaves a null maker at the end of
// the array.
constexpr std::array<ModelTemplate, CharacterModelController::modelTypeCount> templates{{
    {"model_soldier", "model_bottom_soldier", &make<CMSoldier>},
    {"model_mage", "model_bottom_mage", &make<CMMage>},
    {"model_preist", "model_bottom_preist", &make<CMPriest>},
    {"model_archer", "model_bottom_archer", &make<CMArcher>},
    {"model_paladin", "model_bottom_paladin", &make<CMPaladin>},
    {"model_thief", "model_bottom_thief", &make<CMThief>},
    {"model_tramp", "model_bottom_tramp", &make<CMTramp>},
    {"model_elf", "model_bottom_elf", &make<CMElf>},
    {"model_angel", "model_bottom_angel", &make<CMAngel>},
    {"model_enemy_1", "model_bottom_enemy_1", &make<CMEnemy1>},
    {"model_enemy_2", "model_bottom_enemy_2", &make<CMEnemy2>},
    {"model_enemy_3", "model_bottom_enemy_3", &make<CMEnemy3>},
    {"model_enemy_boss_1", "model_bottom_enemy_boss_1", &make<CMBoss1>},
    {"model_enemy_boss_2", "model_bottom_enemy_boss_2", &make<CMBoss2>, "Rigs/ownArtBoss"},
    {"model_final_boss_1", "model_bottom_final_boss_1", &make<CMFinalBoss>,
     "Sprites/EnemyAnimImage/FinalBoss/finalBoss1"},
    {"model_final_boss_2", "model_bottom_final_boss_2", &make<CMFinalBoss>,
     "Sprites/EnemyAnimImage/FinalBoss/finalBoss2"},
    {"model_final_boss_3", "model_bottom_final_boss_3", &make<CMFinalBoss>,
     "Sprites/EnemyAnimImage/FinalBoss/finalBoss3"},
    {"model_rare_kight1", "model_bottom_rare_kight1", &make<CMRareKnight>, "Rigs/rareKnight1"},
    {"model_rare_kight2", "model_bottom_rare_kight2", &make<CMRareKnight>, "Rigs/rareKnight2"},
    {"model_rare_kight3", "model_bottom_rare_kight3", &make<CMRareKnight>, "Rigs/rareKnight3"},
    {"model_rare_kight4", "model_bottom_rare_kight4", &make<CMRareKnight>, "Rigs/rareKnight4"},
    {"model_rare_kight5", "model_bottom_rare_kight5", &make<CMRareKnight>, "Rigs/rareKnight5"},
    {"model_dimension_boss", "model_bottom_dimension_boss", &make<CMBoss2>, "Rigs/dimensionBoss"},
}};

}  // namespace

CharacterModel& ModelManager::instantiate(SDConstants::CharacterModelType type, bool alignBottom, Node& holder) {
    // A negative type turns into a huge index, so it throws as well, and it does so before a child
    // has been added to the holder.
    const ModelTemplate& chosen = templates.at(static_cast<std::size_t>(type));
    Node& node = holder.addChild(alignBottom ? chosen.bottomName : chosen.name);
    node.anchorAt(alignBottom ? Anchor::Bottom : Anchor::Centre);
    return chosen.make(node, chosen.art);
}

}  // namespace game
