#pragma once

#include <array>
#include <string_view>

namespace game {

inline constexpr int skillsPerCareer = 3;
inline constexpr int careerSkillCount = 27;

/// A career skill's id is its career x 3 + its slot.
namespace SkillId {
// clang-format off
enum : int {
    Taunt, Block, Slash,
    Fireball, Storm, EnergyBlast,
    Heal, Purify, GroupHeal,
    AOEArrow, Shoot, FireArrow,
    Bless, Shield, Punish,
    Sneak, Hide, Poison,
    Drunk, Duel, Bullshit,
    Protect, Cure, Sleep,
    HeavenSword, Immortality, Revive,
    BasicAttack = 99,
    None = -1,
};

/// Skills travel between panels by these names.
inline constexpr std::array<std::string_view, careerSkillCount> names{
    "Taunt", "Block", "Slash",
    "Fireball", "Storm", "EnergyBlast",
    "Heal", "Purify", "GroupHeal",
    "AOEArrow", "Shoot", "FireArrow",
    "Bless", "Shield", "Punish",
    "Sneak", "Hide", "Poison",
    "Drunk", "Duel", "Bullshit",
    "Protect", "Cure", "Sleep",
    "HeavenSword", "Immortality", "Revive",
};
// clang-format on
}  // namespace SkillId

/// An unknown name gives 0.
constexpr int skillIdByName(std::string_view name) {
    for (int id = 0; id < careerSkillCount; ++id) {
        if (SkillId::names.at(id) == name) return id;
    }
    return 0;
}

}  // namespace game
