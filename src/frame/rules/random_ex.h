#pragma once

namespace game::RandomEx {

/// A roll whose chance halves with each success: `value` / 2, then `value` / 4, against a draw from [min, max). After
/// two successes the next roll is refused without a draw, and the chance starts over. All callers share one counter.
bool Range(int min, int max, int value);

}  // namespace game::RandomEx
