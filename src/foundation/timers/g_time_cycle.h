#pragma once
// Stored flags and timers by key, and the notice of a new local day. Timers count device run seconds.
#include <functional>
#include <limits>
#include <string>

#include "foundation/singletons/g_singleton.h"
#include "foundation/time/date_time.h"
#include "foundation/timers/g_time_cycle_data.h"

namespace foundation {

class GTimeCycle : public GSingleton<GTimeCycle> {
 public:
  static constexpr const char* KEY = "KEY_GTimeCycle";

  void Setup() override;

  // True until set, each day anew.
  bool getEverydayState(const std::string& key);
  void setEverydayState(const std::string& key);
  // True until set.
  bool getOnceState(const std::string& key);
  void setOnceState(const std::string& key, bool value);

  // Returns the new end; a later end already stored stays.
  int setTimer(const std::string& key, int seconds);
  // The seconds left, at most `maxValue`.
  int getTimer(const std::string& key, int maxValue = std::numeric_limits<int>::max());
  void clearTimer(const std::string& key);

  // A repeating timer; returns its first completion.
  int setTimerEnergy(const std::string& key, int seconds);
  // The seconds to the next completion; `round` gets the periods completed since the previous query.
  int getTimerEnergy(const std::string& key, int& round);
  void clearTimerEnergy(const std::string& key);

  // "01:01:01", or "00:59" under an hour unless `showHour0`.
  static std::string GetFormatTime(int second, bool showHour0 = false);

  std::function<void()> onNewDay;
  int secondsToNextDay = 0;
  bool isNewDay = false;

 private:
  void read();
  void save() const;
  void update();
  void checkNewDay();
  void timerRefresh();
  void nextDayCountDown();
  void refreshSecondsToNextDay();
  bool stateOf(std::map<std::string, bool>& states, const std::string& key);

  GTimeCycleData data_;
  DateTime newDayTime_;
};

}  // namespace foundation
