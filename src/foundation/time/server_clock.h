#pragma once
// The game service's clock: fetched once, then extrapolated with real time. Reached through TimeManager.
#include <optional>

#include "engine/handle.h"
#include "foundation/time/date_time.h"

namespace engine {
struct WebResponse;
}

namespace foundation {

class ServerClock {
 public:
  static constexpr const char* GetServerTimeKey = "COMMON_GETSERVERTIME";
  // Emitted once a run, when the first request ends without a time.
  static constexpr const char* kFailedMessage = "ServerTimeFailed";

  // Replies that arrive after the owner's end are dropped.
  explicit ServerClock(const engine::Lifetimed& owner) : owner_(owner) {}

  // Sends a request unless one is in flight or the game has no service address.
  void Request();
  // Once per frame: repeats the request, ever less often, until one succeeds.
  void Step();

  // The time in a reply to the request; none for a refusal or a reply that holds no time, which is logged.
  static std::optional<DateTime> ReadReply(const engine::WebResponse* response);

  bool IsSynced() const { return isSynced_; }
  // A request has ended without a time (no reply, a refusal, a reply that holds none); the retries go on.
  bool HasFailed() const { return hasFailed_; }
  double UtcSeconds() const;

 private:
  static constexpr double kFirstRetryDelay = 1;
  static constexpr double kMaxRetryDelay = 60;

  void BackOff();
  void OnReply(const engine::WebResponse* response);

  const engine::Lifetimed& owner_;
  double startTimestamp_ = 0;  // real time at the last good reply
  double startUtc_ = 0;        // the server's time in that reply
  bool isSynced_ = false;
  bool hasFailed_ = false;
  double nextTryAt_ = 0;
  double retryDelay_ = kFirstRetryDelay;
};

}  // namespace foundation
