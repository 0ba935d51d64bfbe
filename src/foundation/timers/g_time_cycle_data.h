#pragma once
// The stored state of GTimeCycle. Times are device run seconds.
#include <map>
#include <optional>
#include <string>

namespace foundation {

struct GTimeCycleData {
  struct Energy {
    int nextTime = 0;
    int delta = 0;
  };

  // Nothing for a text that is no such record.
  static std::optional<GTimeCycleData> Parse(const std::string& text);
  std::string ToJson() const;

  int daysNewTime = 0;  // the day of the year last seen
  std::map<std::string, bool> stateOnce;
  std::map<std::string, bool> stateEveryday;
  std::map<std::string, int> timerOnce;
  std::map<std::string, Energy> timerEnergy;
};

}  // namespace foundation
