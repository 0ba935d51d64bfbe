#pragma once
// What the gift offers' code shares: the player's gift record and look-ups in its maps.
#include <optional>

#include "data/db.h"
#include "data/records/gift_stalls.h"
#include "data/records/user.h"

namespace store::gift_records {

inline data::GiftStalls& Record() { return data::DB::GiftStalls(); }
// The highest passed level + 1.
inline int CurrentLevel() { return data::DB::User().MaxPassedLevel() + 1; }

template <class Map>
std::optional<typename Map::mapped_type> Find(const Map& map, int key) {
  const auto it = map.find(key);
  return it == map.end() ? std::nullopt : std::optional(it->second);
}

}  // namespace store::gift_records
