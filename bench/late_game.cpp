#include "late_game.h"

#include <ranges>

#include "battle/rules/run.h"
#include "data/rules/data_manager.h"
#include "frame/views/loading/loading_scene.h"
#include "knights/rules/base_stats.h"
#include "knights/rules/roster.h"
#include "playtest/items.h"
#include "playtest/knights.h"
#include "playtest/tutorials.h"

namespace bench {

using namespace game;

void prepareLateGame(playtest::Driver& game) {
    constexpr int knights = 60;
    constexpr int seats = 6;
    constexpr int stacks = 100;
    playtest::skipTutorials(game);
    // Long since crowned, named the kingdom and watched the opening, so the title shows its start button and fire.
    player().sex = 1;
    player().kingdomName = "Quillmarch";
    settings().openSceneAnimPlayed = 1;
    player().kingdomLv = 40;
    player().dimension = player().unlockedChapter = 10;
    player().maxPassLevel = player().newBestLevel = 1050;
    player().addKnightNum = knights;
    // Room for all of them, or the knights list shows only the first three.
    SDDataManager::setMaxKnightHireNum(knights);
    settings().firstTimePass100 = 1;
    // Such a player has long seen the help that opens over a game's first battle.
    settings().Intro_Help = 1;
    for (int i = 0; i < seats; ++i) playtest::seatKnight(static_cast<SDConstants::CareerType>(i), 5);
    for (int i = seats; i < knights; ++i) {
        const int id = knightIdOf(i % 9, i % 5 + 1, i);
        SDDataManager::setHeroOwned(id, i % 5 + 1, 1000, id, SDDataManager::GetHeroDataByID(id, 0).name, 0, 0);
    }
    for (const char* table : {"armor", "handheld", "stone", "potion", "material"}) {
        const Table rows = SDDataManager::ReadFromCSV(table);
        for (const Row& row : rows | std::views::take(stacks)) {
            playtest::giveItems(table, row.integer("id"), 2);
        }
    }
    player().armorUnlockedNum = player().handheldUnlockedNum = player().stoneUnlockedNum = stacks;
}

namespace {

void prepareClimb(int firstFloor, int wakings) {
    for (const auto& knight : player().heroesOwned) knight->wakeNum = wakings;
    settings().isAutoBattle = true;
    settings().battleSpeed = 2;
    settings().speed3LeftTime = 1'000'000;
    battle::beginRun(SDConstants::GameType::Normal, firstFloor);
}

}  // namespace

void beginClimb(playtest::Driver& game, int firstFloor, int wakings) {
    prepareClimb(firstFloor, wakings);
    game.jumpToScene("GameScene");
}

void beginClimbAsPlayed(int firstFloor, int wakings) {
    prepareClimb(firstFloor, wakings);
    SLLoadingSceneController::LoadScene("GameScene");
}

}  // namespace bench
