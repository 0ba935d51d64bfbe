#pragma once
#include <string>
#include <vector>

#include "store/gifts/gift_tables.h"

namespace validatedata {

// The combination lists of the price tiers: entries of three numbers naming gifts of the list's type (combination
// or loop), known condition types, indexes unique within a list; associated gifts exist and fit their dialog's offer
// slots; a listed gift, which pops by itself, has a lasting time and a limit that lets it run out.
std::vector<std::string> CheckCombinationGifts(const store::GiftConfig& gifts, const store::GiftStallsConfig& stalls);
std::vector<std::string> CheckShippedCombinationGifts();

}  // namespace validatedata
