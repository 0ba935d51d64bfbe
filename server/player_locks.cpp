#include "server/player_locks.h"

#include <utility>

namespace server {

PlayerLocks::Held::Held(Held&& other) noexcept
    : locks_(std::exchange(other.locks_, nullptr)), userId_(std::move(other.userId_)) {}

PlayerLocks::Held::~Held() {
  if (locks_) locks_->Free(userId_);
}

void PlayerLocks::Lock(const std::string& userId, Then then) {
  {
    const std::lock_guard lock(mutex_);
    if (const auto found = held_.find(userId); found != held_.end()) {
      found->second.push_back(std::move(then));
      return;
    }
    held_.emplace(userId, std::deque<Then>());
  }
  then(Held(*this, userId));
}

void PlayerLocks::Free(const std::string& userId) {
  Then next;
  {
    const std::lock_guard lock(mutex_);
    const auto found = held_.find(userId);
    if (found->second.empty()) {
      held_.erase(found);
      return;
    }
    next = std::move(found->second.front());
    found->second.pop_front();
  }
  next(Held(*this, userId));
}

}  // namespace server
