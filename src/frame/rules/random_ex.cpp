/*
 * Keeps its count of successes in the world's state between calls; a lost roll leaves the count
 * alone, so the lowered chance stays.
 */
#include "frame/rules/random_ex.h"

#include <cmath>

#include "engine/scene/world.h"

namespace game::RandomEx {
namespace {

constexpr int MaxRandomCount = 3;

struct Streak {
    int RandomCount = 1;
};

}  // namespace

bool Range(int min, int max, int value) {
    int& count = engine::world().state<Streak>().RandomCount;
    if (count >= MaxRandomCount) {
        count = 1;
        return false;
    }
    const int draw = engine::world().random().range(min, max);
    // Divides by 2^count: a `value` of 50 needs a draw below 25, then below 12.5.
    if (std::ldexp(static_cast<float>(value), -count) <= static_cast<float>(draw)) return false;
    ++count;
    return true;
}

}  // namespace game::RandomEx
