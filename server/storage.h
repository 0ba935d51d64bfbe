#pragma once
// How much of the disk the service takes. Newcomers (accounts, teams) stop first, at 7/8 of the bound, so that
// the players already there keep the rest to save in; past the bound no save grows. Less than the reserve free
// on the disk counts as past the bound, and less than twice it as past 7/8. Any thread may ask.
#include <cstdint>
#include <filesystem>

namespace server {

class Database;

struct StorageLimits {
  uint64_t bytes = uint64_t{2} << 30;
  uint64_t diskReserve = uint64_t{256} << 20;
};

class Storage {
 public:
  Storage(Database& database, std::filesystem::path file, StorageLimits limits)
      : database_(database), file_(std::move(file)), limits_(limits) {}

  bool TakesNewcomers() const;
  bool TakesGrowth() const;

 private:
  // Bytes the database holds, and those free on its disk.
  uint64_t Used() const;
  uint64_t Free() const;

  Database& database_;
  const std::filesystem::path file_;
  const StorageLimits limits_;
};

}  // namespace server
