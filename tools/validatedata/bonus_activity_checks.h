#pragma once
#include <string>
#include <vector>

namespace validatedata {

// The gold blocks, the special reward block and the level turntable: gold rows numbered 1..n without gaps, each with
// a target and a reward pair, at least three rows when random rows can start; special reward rows with a pair and a
// random row past the fixed ones; turntable rows from 1 past TurntableFixId and six sectors a group, each a pair.
// Checks the loaded tables.
std::vector<std::string> CheckBonusActivities();
// The same for the packed tables, loaded again with their classes.
std::vector<std::string> CheckShippedBonusActivities();

}  // namespace validatedata
