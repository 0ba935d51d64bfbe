#pragma once
// The players' saved data: one JSON object per player and record.
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "server/changes.h"
#include "server/grouped_writes.h"
#include "server/player_locks.h"
#include "server/request_limits.h"

namespace server {

class Database;

class Saves {
 public:
  // Needs the tables of Accounts.
  Saves(Database& database, const RequestLimits& limits);

  // Record name -> the record's copy; empty for a player who has saved nothing.
  nlohmann::json Read(const std::string& userId);
  // Applies the changes in one transaction, all or none: nothing, or why none were applied. A save grows
  // to at most RequestLimits::saveBytes.
  std::optional<std::string> Apply(const std::string& userId, const Changes& changes);

 private:
  Database& database_;
  const RequestLimits& limits_;
  // A player's uploads wait for each other; different players' are stored together.
  PlayerLocks players_;
  GroupedWrites writes_;
};

}  // namespace server
