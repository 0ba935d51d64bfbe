/*
 * Wraps the C and C++ clock calls for calendar conversion, wall time, time since boot and
 * monotonic time.
 */
#include "engine/time.h"

#include <chrono>

namespace engine {

std::tm DeviceClock::ToLocal(int64_t utcSeconds) {
  std::time_t t = static_cast<std::time_t>(utcSeconds);
  std::tm out{};
  localtime_r(&t, &out);
  return out;
}

std::tm DeviceClock::ToUtc(int64_t utcSeconds) {
  std::time_t t = static_cast<std::time_t>(utcSeconds);
  std::tm out{};
  gmtime_r(&t, &out);
  return out;
}

int64_t DeviceClock::FromLocal(std::tm local) {
  // -1 lets mktime decide whether daylight saving applies; mktime also normalises, so 32 January
  // becomes 1 February.
  local.tm_isdst = -1;
  return static_cast<int64_t>(std::mktime(&local));
}

long DeviceClock::UtcOffsetAt(int64_t utcSeconds) { return ToLocal(utcSeconds).tm_gmtoff; }

int64_t SystemDeviceClock::UtcMillis() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t MillisSinceBoot() {
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  // 5 s and 250,999,999 ns give 5250, as the remainder is cut off.
  return int64_t{now.tv_sec} * 1000 + now.tv_nsec / 1'000'000;
}

double MonotonicSeconds() {
  using namespace std::chrono;
  // Set on the first call, which therefore answers about 0.
  static const auto start = steady_clock::now();
  return duration<double>(steady_clock::now() - start).count();
}

void ReloadTimeZone() { tzset(); }

}  // namespace engine
