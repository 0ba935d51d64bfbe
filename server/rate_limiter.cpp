/*
 * Keeps a bucket of allowances for each key: Allow() refills it by the time passed and takes one,
 * and GiveBack() returns one, never above the full number.
 */
#include "server/rate_limiter.h"

#include <algorithm>

namespace server {

bool RateLimiter::Allow(const std::string& key, Clock::time_point now) {
  if (perPeriod_ <= 0) return true;
  const std::lock_guard lock(mutex_);
  if (now - swept_ >= period_) {  // a bucket untouched for a period is full again: forget it
    std::erase_if(buckets_, [this, now](const auto& entry) { return now - entry.second.filled >= period_; });
    swept_ = now;
  }
  Bucket& bucket = buckets_.try_emplace(key, Bucket{double(perPeriod_), now}).first->second;
  const double periods = std::chrono::duration<double>(now - bucket.filled) / period_;
  // At 60 a minute, 15 seconds add 15. A `now` earlier than the last fill adds nothing and leaves
  // that time as it is, so no time is counted twice.
  bucket.left = std::min<double>(perPeriod_, bucket.left + std::max(0.0, periods) * perPeriod_);
  bucket.filled = std::max(now, bucket.filled);
  if (bucket.left < 1) return false;
  bucket.left -= 1;
  return true;
}

void RateLimiter::GiveBack(const std::string& key) {
  if (perPeriod_ <= 0) return;
  const std::lock_guard lock(mutex_);
  if (const auto found = buckets_.find(key); found != buckets_.end())
    found->second.left = std::min<double>(perPeriod_, found->second.left + 1);
}

}  // namespace server
