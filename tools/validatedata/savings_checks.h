#pragma once
#include <string>
#include <vector>

namespace validatedata {

// The pig bank's tiers, the player levels, the ad reward boxes, the star chests, the victory ad box's gold and the
// multiplier reel, loaded again with their classes.
std::vector<std::string> CheckShippedSavings();
// The same for the tables loaded now.
std::vector<std::string> CheckSavings();

}  // namespace validatedata
