#pragma once

#include <array>

#include "data/rules/constants.h"
#include "engine/animation/particles.h"

namespace game::battle {

// Where the fighters' feet are, from the middle of the screen. The best places are taken first.
inline constexpr std::array<engine::Vec2, SDConstants::maxKnightBattleNum> HeroPositions{
    {{-90, -128}, {-150, 48}, {-150, -304}, {-222, -128}, {-285, 48}, {-285, -304}}};
inline constexpr std::array<engine::Vec2, 5> EnemyPositions{
    {{115, -128}, {165, 48}, {165, -304}, {284, -50}, {284, -226}}};
inline constexpr engine::Vec2 bossPosition{180, -190};

/// The number of the floor's background picture, and of its weather.
int sceneryIndex(SDConstants::GameType type, int floor);
/// The background of the block of floors after the floor's, read ahead while the floor is fought.
int nextSceneryIndex(SDConstants::GameType type, int floor);
/// The specks that drift over that background.
engine::Emitter weather(int sceneryIndex);

}  // namespace game::battle
