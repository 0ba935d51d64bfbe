#include "server/rate_limiter.h"

#include <algorithm>

namespace server {
namespace {
constexpr auto kMinute = std::chrono::minutes(1);
}  // namespace

bool RateLimiter::Allow(const std::string& key, Clock::time_point now) {
  if (perMinute_ <= 0) return true;
  const std::lock_guard lock(mutex_);
  if (now - swept_ >= kMinute) {  // a bucket untouched for a minute is full again: forget it
    std::erase_if(buckets_, [now](const auto& entry) { return now - entry.second.filled >= kMinute; });
    swept_ = now;
  }
  Bucket& bucket = buckets_.try_emplace(key, Bucket{double(perMinute_), now}).first->second;
  const double minutes = std::chrono::duration<double, std::ratio<60>>(now - bucket.filled).count();
  bucket.left = std::min<double>(perMinute_, bucket.left + std::max(0.0, minutes) * perMinute_);
  bucket.filled = std::max(now, bucket.filled);
  if (bucket.left < 1) return false;
  bucket.left -= 1;
  return true;
}

void RateLimiter::GiveBack(const std::string& key) {
  if (perMinute_ <= 0) return;
  const std::lock_guard lock(mutex_);
  if (const auto found = buckets_.find(key); found != buckets_.end())
    found->second.left = std::min<double>(perMinute_, found->second.left + 1);
}

}  // namespace server
