/*
 * Maps each token's hash to its player in a bounded table, with one mutex around every access.
 */
#include "server/token_owners.h"

#include <functional>

namespace server {

// A hash already present gets the new player in place, so it pushes out no other entry.
void TokenOwners::Remember(const std::string& token, const std::string& userId) {
  const std::size_t hash = std::hash<std::string>()(token);
  const std::lock_guard lock(mutex_);
  if (const auto found = owners_.find(hash); found != owners_.end()) {
    found->second = userId;
    return;
  }
  // Drops whichever entry the map lists first, not the oldest.
  if (owners_.size() >= most_) owners_.erase(owners_.begin());
  owners_.emplace(hash, userId);
}

std::optional<std::string> TokenOwners::OwnerOf(const std::string& token) const {
  const std::size_t hash = std::hash<std::string>()(token);
  const std::lock_guard lock(mutex_);
  if (const auto found = owners_.find(hash); found != owners_.end()) return found->second;
  return std::nullopt;
}

}  // namespace server
