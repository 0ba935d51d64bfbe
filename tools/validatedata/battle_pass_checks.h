#pragma once
#include <string>
#include <vector>

namespace validatedata {

// The battle pass: every issue names a pool with at least one tier; each pool's levels run from 0 without gaps;
// the first tier has no paid reward (the purchase claims it).
std::vector<std::string> CheckBattlePass();
// The same for the packed tables, loaded again with their classes.
std::vector<std::string> CheckShippedBattlePass();

}  // namespace validatedata
