#pragma once
// Frame time and the device clocks. Nothing outside the engine reads the system clock.
#include <cstdint>
#include <ctime>
#include <memory>

namespace engine {

struct FrameTime {
  double deltaTime = 0;  // scaled
  double unscaledDeltaTime = 0;
  double timeScale = 1;
  double time = 0;  // scaled time since start-up
  double unscaledTime = 0;
  double realtimeSinceStartup = 0;
  double fixedDeltaTime = 0.02;
  long long frameCount = 0;
};

// Wall clock of the device: UTC milliseconds; local time follows the TZ environment.
class DeviceClock {
 public:
  virtual ~DeviceClock() = default;
  virtual int64_t UtcMillis() const = 0;
  int64_t UtcSeconds() const { return UtcMillis() / 1000; }
  // Broken-down local time of a UTC epoch second, through the process time zone.
  static std::tm ToLocal(int64_t utcSeconds);
  static std::tm ToUtc(int64_t utcSeconds);
  // Epoch second of a local broken-down time (DST resolved by the C library).
  static int64_t FromLocal(std::tm local);
  // Seconds east of UTC in effect at a UTC epoch second.
  static long UtcOffsetAt(int64_t utcSeconds);
};

class SystemDeviceClock final : public DeviceClock {
 public:
  int64_t UtcMillis() const override;
};

// A clock that only moves when told to; for tests and tools.
class ManualDeviceClock final : public DeviceClock {
 public:
  explicit ManualDeviceClock(int64_t utcMillis = 0) : now_(utcMillis) {}
  int64_t UtcMillis() const override { return now_; }
  void Set(int64_t utcMillis) { now_ = utcMillis; }
  void Advance(int64_t millis) { now_ += millis; }

 private:
  int64_t now_;
};

// Monotonic seconds since an arbitrary start.
double MonotonicSeconds();

// Since the device booted, sleep included.
int64_t MillisSinceBoot();

// Re-reads TZ after a change of the environment (tests).
void ReloadTimeZone();

}  // namespace engine
