/*
 * Switches the TZ variable for a scope and puts back the earlier state, reloading the engine's
 * zone after each change.
 */
#pragma once
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/time.h"

namespace testing_support {

// Puts the process in a time zone while it exists.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone) {
    // Copied, because setenv may invalidate the pointer; an empty optional means the variable was
    // unset.
    if (const char* previous = std::getenv("TZ")) previous_ = previous;
    ::setenv("TZ", zone, 1);
    engine::ReloadTimeZone();
  }
  ~ScopedTimeZone() {
    previous_ ? ::setenv("TZ", previous_->c_str(), 1) : ::unsetenv("TZ");
    engine::ReloadTimeZone();
  }
  ScopedTimeZone(const ScopedTimeZone&) = delete;
  ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

 private:
  std::optional<std::string> previous_;
};

}  // namespace testing_support
