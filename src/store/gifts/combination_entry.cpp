/*
 * Splits an entry at its colons and accepts it only with exactly three parts that all parse as
 * integers: "1:2:300" gives type 1, index 2 and gift 300, while "1:2" is refused.
 */
#include "store/gifts/combination_entry.h"

#include <string>
#include <vector>

#include "foundation/text/parse.h"
#include "foundation/text/strings.h"

namespace store {

std::optional<CombinationEntry> ParseCombinationEntry(std::string_view entry) {
  const std::vector<std::string> parts = foundation::Split(entry, ':');
  if (parts.size() != 3) return std::nullopt;
  const auto type = foundation::TryParseInt(parts[0]);
  const auto index = foundation::TryParseInt(parts[1]);
  const auto giftId = foundation::TryParseInt(parts[2]);
  if (!type || !index || !giftId) return std::nullopt;
  return CombinationEntry{*type, *index, *giftId};
}

}  // namespace store
