#pragma once
#include <string>
#include <vector>

namespace validatedata {

// The booster constants and the win-streak tables, loaded again with their classes: track steps are 1..n and give
// booster pairs, the victory points are distinct, the reduction has its two numbers, and prop prices and pack
// sizes are sound.
std::vector<std::string> CheckShippedBoosters();
// The same for the tables loaded now.
std::vector<std::string> CheckBoosters();

}  // namespace validatedata
