#pragma once

namespace puzzle {

// Unlike std::clamp, defined for bounds that a table gives in the wrong order: the lower one is tried first.
constexpr int ClampLevel(int value, int low, int high) { return value < low ? low : (value > high ? high : value); }

}  // namespace puzzle
