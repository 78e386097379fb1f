/*
 * Lays out character figures in grids, to compare knights, monster types, animation poses and held
 * items side by side. Each view makes a stage and a grid, then adds figures through addKnight or
 * addModel, which return the model so that the caller can pose or dress it further. The random
 * knights come from a fixed seed, so the same ones appear on every run.
 */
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
constexpr auto smallMonster = SDConstants::CharacterModelType::CharacterModelType10;
constexpr auto boss = SDConstants::CharacterModelType::CharacterModelType13;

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

// The model is read from the holder after the initialisation by id, which selects it. The
// reference belongs to the holder and lives no longer than it.
CharacterModel& addKnight(Node& grid, int id, float scale) {
    auto& holder = addKnightFigure(grid, scale);
    holder.initCharacterModelById(id, SDConstants::CharacterAnimType::Soldier, scale, true);
    return *holder._currentCharacterModel;
}

void addRandomKnights(Node& grid, int count, float scale) {
    // The count is the seed, so equal counts give equal knights. The two lists of twelve in
    // showClippedAndFaded therefore differ only in alpha.
    Random random(count);
    for (int i = 0; i < count; ++i) addKnight(grid, random.range(0, careersShown * 100000), scale);
}

void showKnights(Driver& /*game*/) {
    addRandomKnights(addGrid(addStage(), 6), 60, 0.36F);
}

CharacterModel& addModel(Node& grid, SDConstants::CharacterModelType type, float holderScale, float scale) {
    // Set before the model is built, so that whatever depends on the level comes out the same
    // whichever entry ran before.
    gameManager().currentLevel = 55;
    auto& holder = addKnightFigure(grid, holderScale);
    // The order matters: the type is made available, then selected, and only then does
    // _currentCharacterModel refer to it.
    holder.checkModelExist(type);
    holder.setCurrentCharacterModel(type);
    CharacterModel& model = *holder._currentCharacterModel;
    model.linkedCharacterId = static_cast<int>(type);
    model.initCharacterModel(1, 1, 0, 0, 0, 0, 3, 3, scale);
    return model;
}

void showModelTypes(Driver& /*game*/) {
    Node& grid = addGrid(addStage(), 4);
    for (int index = 0; index < CharacterModelController::modelTypeCount; ++index) {
        // These types are drawn at about half the scale of the others, to fit the same columns.
        const bool isBoss = (index >= 12 && index <= 16) || index == 22;
        addModel(grid, static_cast<SDConstants::CharacterModelType>(index), 0.58F, isBoss ? 0.25F : 0.48F);
    }
}

// Each animation fills one row with six poses, 42 figures in all. The attack's name is a parameter
// because knights use "attack01" and the other models "attack".
void showAnimations(std::string_view attack, const std::function<CharacterModel&(Node& grid)>& addFigure) {
    constexpr int frames = 6;
    Node& grid = addGrid(addStage(), frames);
    grid.editLayout().gap = 10;
    for (const auto name : std::to_array<std::string_view>({"idle", "walk", "jump", attack, "cast", "hurt", "die"})) {
        for (int frame = 0; frame < frames; ++frame) {
            CharacterModel& model = addFigure(grid);
            // The parent is the holder, which is the grid's cell, so the row height is set there
            // and not on the model.
            model.node().parent()->editLayout().height = 165;
            model.setReplaceImgsState(name != "die");
            // Poses fall at 1/6, 2/6 and so on up to 1, so the last column shows the end of the
            // animation. Without the cast, integer division would give 0 for the first five.
            model._armatureComp->stopAt(name, static_cast<float>(frame + 1) / frames);
        }
    }
}

void showAnimations(int knightId, float scale) {
    // The explicit auto& keeps the reference; plain deduction would try to return a copy of the
    // model.
    showAnimations("attack01", [=](Node& grid) -> auto& { return addKnight(grid, knightId, scale); });
}

void showAnimations(SDConstants::CharacterModelType type, float scale) {
    showAnimations("attack", [=](Node& grid) -> auto& { return addModel(grid, type, 0.37F, scale); });
}

void showHeldItems(Driver& /*game*/) {
    constexpr int mainHandTypes = 5;
    Node& grid = addGrid(addStage(), 6);
    std::string lastImage;
    for (const Row& item : SDDataManager::ReadFromCSV("handheld")) {
        const bool mainHand = item["image"] < cat("handheld", mainHandTypes);
        // The exchange stores this row's image and compares the previous one, so a run of equal
        // images gives one figure: A, A, B, A gives three. Rows that are not mainHand are skipped
        // before it and leave lastImage unchanged.
        if (!mainHand || std::exchange(lastImage, item["image"]) == item["image"]) continue;
        // The remainder varies the knight with the item while keeping its id within 100000 to
        // 100996: item 2000 gives 100006. The second call then replaces the looks and puts the
        // item in hand.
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
        // Scrolled once the content is in, so that the list's edge cuts through figures.
        list->scrollTo({0, 90});
    }
}

const Entry knights("figures/knights", {.open = showKnights});
const Entry modelTypes("figures/model-types", {.open = showModelTypes});
const Entry animations("figures/animations", {.open = [](Driver&) { showAnimations(1235, 0.37F); }});
// The special knights' wings and banners are wider than a column at the others' scale.
const Entry specialAnimations("figures/special-animations",
                              {.open = [](Driver&) { showAnimations(firstSpecialKnightId + 2, 0.3F); }});
const Entry monsterAnimations("enemies/monster-animations",
                              {.open = [](Driver&) { showAnimations(smallMonster, 0.37F); }});
const Entry bossAnimations("enemies/boss-animations", {.open = [](Driver&) { showAnimations(boss, 0.18F); }});
const Entry heldItems("figures/held-items", {.open = showHeldItems});
const Entry clipped("figures/clipped-and-faded", {.open = showClippedAndFaded});

}  // namespace
}  // namespace gallery
