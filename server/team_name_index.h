#pragma once
// The teams' names, indexed for a search by any part of them: parts of three characters or more through a trigram
// index, shorter ones through a table of each name's one- and two-character parts in ASCII lower case. Triggers
// keep both in step with the teams, so a search reads only the teams whose names hold the part, whatever their
// number.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "server/database.h"

namespace server {

class TeamNameIndex {
 public:
  // Short parts are kept from so many first characters of a name; longer names are only from before the limits.
  static constexpr int kShortPartsFrom = 256;

  // Makes the index in the transaction that makes the teams table, and fills it once from the teams there.
  static void Keep(Transaction& transaction);

  // The teams `t` whose name holds `part` (not empty; ASCII letters in either case, every other character itself)
  // and for which `condition` holds, an expression with the one parameter `value`: the rows of `columns`, in
  // creation order, at most `limit`.
  static std::vector<Statements::Row> Find(Statements& statements, const std::string& columns, std::string_view part,
                                           const std::string& condition, int64_t value, int64_t limit);
};

}  // namespace server
