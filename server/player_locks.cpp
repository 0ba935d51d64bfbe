/*
 * Lock() counts its caller into the player's entry under the map's mutex but waits on the entry's
 * own mutex after releasing it; the last Held to end erases the entry.
 */
#include "server/player_locks.h"

#include <utility>

namespace server {

PlayerLocks::Held::Held(PlayerLocks& locks, std::string userId, Entry& entry)
    : locks_(locks), userId_(std::move(userId)), entry_(entry) {
  entry_.mutex.lock();
}

PlayerLocks::Held::~Held() {
  // Unlocked before the count drops, because the erase destroys this mutex.
  entry_.mutex.unlock();
  const std::lock_guard lock(locks_.mutex_);
  if (--entry_.users == 0) locks_.entries_.erase(userId_);
}

PlayerLocks::Held PlayerLocks::Lock(const std::string& userId) {
  Entry* entry = nullptr;
  {
    const std::lock_guard lock(mutex_);
    entry = &entries_[userId];
    ++entry->users;
  }
  return Held(*this, userId, *entry);
}

}  // namespace server
