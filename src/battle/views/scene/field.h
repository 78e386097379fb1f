#pragma once

#include <array>

#include "data/rules/constants.h"
#include "engine/animation/particles.h"

namespace game::battle {

// Where the fighters' feet are, from the middle of the screen. The best places are taken first.
inline constexpr std::array<engine::Vec2, SDConstants::maxKnightBattleNum> HeroPositions{
    {{-95, -135}, {-160, 40}, {-160, -305}, {-228, -135}, {-292, 40}, {-292, -305}}};
inline constexpr std::array<engine::Vec2, 5> EnemyPositions{
    {{170, -135}, {130, 40}, {130, -305}, {285, -35}, {285, -240}}};

/// The number of the floor's background picture, and of its weather.
int sceneryIndex(SDConstants::GameType type, int floor);
/// The specks that drift over that background.
engine::Emitter weather(int sceneryIndex);

}  // namespace game::battle
