#pragma once
#include <string>
#include <vector>

namespace validatedata {

// Has the greedy bot play each level once per seed. Answers a line per model error and per level never won.
std::vector<std::string> CheckLevelsAreWinnable(int firstLevel, int lastLevel, int seeds);

}  // namespace validatedata
