#pragma once
// An entry of a tier's combination lists, "type:index:giftId"; the lists join their entries with "|".
#include <optional>
#include <string_view>

namespace store {

struct CombinationEntry {
  int Type = 0;
  int Index = 0;
  int GiftId = 0;
};

// Empty unless the entry is exactly three integers.
std::optional<CombinationEntry> ParseCombinationEntry(std::string_view entry);

}  // namespace store
