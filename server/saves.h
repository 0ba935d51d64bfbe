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
class Storage;

// Why an upload was refused: a request that can never succeed (400), or a service too full to take it now.
struct SaveRefusal {
  int code;
  std::string message;
};

class Saves {
 public:
  // Needs the tables of Accounts. Without a storage, saves grow up to their own limits whatever the disk holds.
  Saves(Database& database, const RequestLimits& limits, const Storage* storage = nullptr);

  // Record name -> the record's copy; empty for a player who has saved nothing.
  nlohmann::json Read(const std::string& userId);
  // Applies the changes in one transaction, all or none: nothing, or why none were applied. A save grows
  // to at most RequestLimits::saveBytes, and not at all while the storage takes no growth.
  std::optional<SaveRefusal> Apply(const std::string& userId, const Changes& changes);

 private:
  Database& database_;
  const RequestLimits& limits_;
  const Storage* storage_;
  // A player's uploads wait for each other; different players' are stored together.
  PlayerLocks players_;
  GroupedWrites writes_;
};

}  // namespace server
