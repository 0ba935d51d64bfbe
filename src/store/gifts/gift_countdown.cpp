/*
 * Splits a number of seconds into hours, minutes and seconds, each padded to two digits.
 */
#include "store/gifts/gift_countdown.h"

#include <cmath>

namespace store {
namespace {

std::string TwoDigits(long long value) { return value >= 10 ? std::to_string(value) : "0" + std::to_string(value); }

}  // namespace

std::string GiftCountdownText(double rest) {
  // Fractions are cut off: 3725.9 gives 1 hour, 2 minutes and 5 seconds, "01:02:05".
  const auto hours = static_cast<long long>(std::floor(rest / 3600));
  const auto minutes = static_cast<long long>(std::floor(rest / 60 - static_cast<double>(hours) * 60));
  const auto seconds = static_cast<long long>(std::floor(std::fmod(rest, 3600) - static_cast<double>(minutes) * 60));
  return TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(seconds);
}

}  // namespace store
