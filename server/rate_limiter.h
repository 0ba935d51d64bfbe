#pragma once
// Allows each key so many events a period (a minute unless told), in bursts of up to the same number. Any thread
// may ask.
#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace server {

class RateLimiter {
 public:
  using Clock = std::chrono::steady_clock;

  // 0 allows everything.
  explicit RateLimiter(int perPeriod, Clock::duration period = std::chrono::minutes(1))
      : perPeriod_(perPeriod), period_(period) {}

  // Whether the key may have one more now; counts it when it may.
  bool Allow(const std::string& key, Clock::time_point now);
  // Gives back what Allow() counted, for an event refused after all.
  void GiveBack(const std::string& key);

 private:
  struct Bucket {
    double left;
    Clock::time_point filled;
  };

  const int perPeriod_;
  const Clock::duration period_;
  std::mutex mutex_;
  std::unordered_map<std::string, Bucket> buckets_;
  Clock::time_point swept_{};
};

}  // namespace server
