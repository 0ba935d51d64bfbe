#pragma once
// Allows each key so many events a minute, in bursts of up to the same number. Any thread may ask.
#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace server {

class RateLimiter {
 public:
  using Clock = std::chrono::steady_clock;

  // 0 allows everything.
  explicit RateLimiter(int perMinute) : perMinute_(perMinute) {}

  // Whether the key may have one more now; counts it when it may.
  bool Allow(const std::string& key, Clock::time_point now);
  // Gives back what Allow() counted, for an event refused after all.
  void GiveBack(const std::string& key);

 private:
  struct Bucket {
    double left;
    Clock::time_point filled;
  };

  const int perMinute_;
  std::mutex mutex_;
  std::unordered_map<std::string, Bucket> buckets_;
  Clock::time_point swept_{};
};

}  // namespace server
