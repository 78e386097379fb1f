#pragma once

#include "engine/core/strings.h"
#include "frame/rules/number.h"

namespace game::battle {

/// A coin, in its own colours, before an amount.
inline std::string goldText(const Number& amount, std::string_view sign = {}) {
    return engine::cat("<color=#FFFFFF>①</color>", sign, amount.ToString());
}

}  // namespace game::battle
