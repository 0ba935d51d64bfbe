#pragma once
#include <string>

namespace data {

// A simulated opponent of the star league.
struct PlayerInfo {
  std::string Name;
  int Point = 0;

  bool operator==(const PlayerInfo&) const = default;
};

}  // namespace data
