#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/rules/number.h"

// What a potion's "special" cell means. Most values are raised by the party's magic-damage bonus.

namespace game {

struct SpecialPart {
    std::string name;
    std::string value;
};

/// Splits "addHP:100|addMP:50" into its parts.
std::vector<SpecialPart> splitSpecial(std::string_view text);

struct BattlePotion {
    std::string function;
    Number param1;
    std::optional<Number> param2;

    /// None for a text of three parts or more.
    static std::optional<BattlePotion> parse(std::string_view special);
};

/// A potion that is given to a knight at home.
struct PermanentPotion {
    std::string potionFuncionName;
    int param = 0;

    /// The value of a battle potion's text reads as 0 when it is no integer.
    static PermanentPotion parse(std::string_view special);

    /// What the knight's live stat would gain, after all its multipliers. The record stores `param` itself.
    Number gainFor(int heroHashcode) const;
    void giveTo(int heroHashcode) const;
};

}  // namespace game
