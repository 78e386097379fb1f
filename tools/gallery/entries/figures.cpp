#include "data/rules/data_manager.h"
#include "engine/engine.h"
#include "frame/rules/game_manager.h"
#include "gallery/entry.h"
#include "knights/rules/base_stats.h"
#include "skills/views/models/character_model.h"
#include "skills/views/models/character_model_controller.h"
#include "ui/kit.h"

namespace gallery {
namespace {

using namespace game;

constexpr int careersShown = 9;

Node& addGrid(Node& parent, int columns) {
    Node& grid = parent.addChild("figures");
    grid.editLayout().flow = Flow::Grid;
    grid.editLayout().columns = columns;
    grid.editLayout().width = canvasWidth;
    return grid;
}

Node& addStage() {
    Node& stage = world().scenes().active().addChild("stage");
    stage.stretch();
    stage.add<Image>(Color::rgb(0x7d6fa0));
    return stage;
}

CharacterModel& addKnight(Node& grid, int id, float scale) {
    auto& holder = addKnightFigure(grid, scale);
    holder.initCharacterModelById(id, SDConstants::CharacterAnimType::Soldier, scale, true);
    return *holder._currentCharacterModel;
}

void addRandomKnights(Node& grid, int count, float scale) {
    Random random(count);
    for (int i = 0; i < count; ++i) addKnight(grid, random.range(0, careersShown * 100000), scale);
}

void showKnights(Driver& /*game*/) {
    addRandomKnights(addGrid(addStage(), 6), 60, 0.36F);
}

void showModelTypes(Driver& /*game*/) {
    gameManager().currentLevel = 55;
    Node& grid = addGrid(addStage(), 4);
    for (int index = 0; index < CharacterModelController::modelTypeCount; ++index) {
        const auto type = static_cast<SDConstants::CharacterModelType>(index);
        auto& holder = addKnightFigure(grid, 0.58F);
        holder.checkModelExist(type);
        holder.setCurrentCharacterModel(type);
        holder._currentCharacterModel->linkedCharacterId = index;
        const bool isBoss = (index >= 12 && index <= 16) || index == 22;
        holder._currentCharacterModel->initCharacterModel(1, 1, 0, 0, 0, 0, 3, 3, isBoss ? 0.25F : 0.48F);
    }
}

void showAnimations(int knightId) {
    constexpr int frames = 6;
    Node& grid = addGrid(addStage(), frames);
    grid.editLayout().gap = 10;
    for (const std::string_view name : {"idle", "walk", "jump", "attack01", "cast", "hurt", "die"}) {
        for (int frame = 0; frame < frames; ++frame) {
            CharacterModel& model = addKnight(grid, knightId, 0.37F);
            model.node().parent()->editLayout().height = 165;
            model.setReplaceImgsState(name != "die");
            model._armatureComp->stopAt(name, static_cast<float>(frame + 1) / frames);
        }
    }
}

void showHeldItems(Driver& /*game*/) {
    constexpr int mainHandTypes = 5;
    Node& grid = addGrid(addStage(), 6);
    std::string lastImage;
    for (const Row& item : SDDataManager::ReadFromCSV("handheld")) {
        const bool mainHand = item["image"] < cat("handheld", mainHandTypes);
        if (!mainHand || std::exchange(lastImage, item["image"]) == item["image"]) continue;
        addKnight(grid, 100000 + item.integer("id") % 997, 0.38F)
            .initCharacterModel(1, 1, 0, 0, 0, 0, 1, item.integer("id"), 0.38F);
    }
}

void showClippedAndFaded(Driver& /*game*/) {
    const auto page = ui::window(addStage(), "", {.height = 1100});
    for (const float alpha : {1.F, 0.5F}) {
        const auto list = page.scrollGrid("list", 3);
        list.node().alpha = alpha;
        addRandomKnights(list->content(), 12, 0.6F);
        list->scrollTo({0, 90});
    }
}

const Entry knights("figures/knights", {.open = showKnights});
const Entry modelTypes("figures/model-types", {.open = showModelTypes});
const Entry animations("figures/animations", {.open = [](Driver&) { showAnimations(1235); }});
const Entry specialAnimations("figures/special-animations",
                              {.open = [](Driver&) { showAnimations(firstSpecialKnightId + 2); }});
const Entry heldItems("figures/held-items", {.open = showHeldItems});
const Entry clipped("figures/clipped-and-faded", {.open = showClippedAndFaded});

}  // namespace
}  // namespace gallery
