/*
 * Picks a floor's scenery and the drifting specks that belong to it. `sceneryIndex()` turns a game
 * type and floor into one number, which names the background picture and also selects the entry of
 * `climates` that `weather()` makes into an emitter. The table's order therefore has to match that
 * numbering.
 */
#include "battle/views/scene/field.h"

#include "battle/rules/run.h"
#include "engine/core/strings.h"

namespace game::battle {

using namespace engine;

namespace {

// Directions are in degrees, with 90 pointing up and 270 down.
struct Drift {
    Between direction;
    Between speed;
};
constexpr Drift falling{{240, 280}, {45, 90}};
constexpr Drift rising{{75, 105}, {25, 60}};
constexpr Drift wandering{{0, 360}, {6, 22}};
constexpr Drift blowing{{178, 190}, {160, 260}};
constexpr Drift creeping{{-3, 3}, {12, 28}};

struct Climate {
    const char* speck;
    Drift drift;
    Color tint = Color::white();
    Between size = {14, 26};
    float rate = 5;
};
constexpr Between mistSize{260, 420};

/// One for each block of a chapter, then the hut, the mountain and the dimension boss.
constexpr std::array climates{
    Climate{"leaf", falling, Color::white(), {20, 30}, 3},
    Climate{"mote", rising, Color::rgb(0x9FF5D0)},
    Climate{"mote", wandering, Color::rgb(0xFFC066)},
    Climate{"sand", blowing},
    Climate{"bubble", rising},
    Climate{"snow", falling, Color::white(), {12, 24}, 12},
    Climate{"mist", creeping, Color::white().withAlpha(0.35F), mistSize, 1.2F},
    Climate{"spark", wandering, Color::rgb(0xFFD23E)},
    Climate{"ember", rising, Color::white(), {12, 22}, 9},
    Climate{"ember", wandering},
    Climate{"mote", rising, Color::rgb(0xB4F07A)},
    Climate{"mist", creeping, Color::rgb(0xFFD0E0, 0.35F), mistSize, 1.2F},
    Climate{"spark", rising, Color::rgb(0xC79BFF)},
};

}  // namespace

int sceneryIndex(SDConstants::GameType type, int floor) {
    constexpr int blocksPerChapter = floorsPerChapter / floorsPerBlock;
    // Floors 1 to 10 give 0, floor 95 gives 9, and floor 101 starts again at 0.
    if (type == SDConstants::GameType::Normal) return (floor - 1) / floorsPerBlock % blocksPerChapter;
    // Side runs follow the ten blocks in the order of the enum: the hut is 10, the mountain 11 and
    // the dimension boss 12.
    return blocksPerChapter + static_cast<int>(type) - static_cast<int>(SDConstants::GameType::Hut);
}

int nextSceneryIndex(SDConstants::GameType type, int floor) {
    // Asks for the first floor of the next block: floor 23 becomes 31, which gives 3. Side runs
    // ignore the floor and get their own number again.
    return sceneryIndex(type, ((floor - 1) / floorsPerBlock + 1) * floorsPerBlock + 1);
}

Emitter weather(int sceneryIndex) {
    const Climate& climate = climates.at(sceneryIndex);
    // Mist begins at the limit of 260, so it doesn't spin; the smaller specks do.
    const bool tumbles = climate.size.low < mistSize.low;
    return {.sprite = cat("Battle/Weather/", climate.speck),
            .rate = climate.rate,
            .loop = true,
            .life = {4, 7},
            .area = {960, 1200},
            .direction = climate.drift.direction,
            .speed = climate.drift.speed,
            .size = climate.size,
            .spin = tumbles ? Between{-70, 70} : Between{},
            .color = climate.tint,
            .fadeIn = 0.25F};
}

}  // namespace game::battle
