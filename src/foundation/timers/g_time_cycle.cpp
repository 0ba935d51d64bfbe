/*
 * Holds keyed flags and timers in one record and writes the whole record to the key-value store as
 * JSON after a change. Setup loads it, settles a day change that happened while the game was not
 * running, drops expired timers, and then has GTimer call update at one-second intervals. That
 * update keeps the countdown to midnight and announces a new day. Timer ends are compared with the
 * device run time, whereas the day change follows the local wall clock.
 */
#include "foundation/timers/g_time_cycle.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/kv_store.h"
#include "engine/log.h"
#include "foundation/helpers/helper.h"
#include "foundation/time/super_timer.h"
#include "foundation/timers/g_timer.h"

namespace foundation {
namespace {

// The prefix is part of the stored keys, so changing it would orphan saved flags and timers.
std::string formatKey(const std::string& key) { return "d" + key; }

engine::KeyValueStore& Store() { return engine::Engine::Current().Store(); }

}  // namespace

void GTimeCycle::Setup() {
  // Loading comes first, as the steps below compare against the stored day and timers. A day
  // change found here sets isNewDay but does not call onNewDay.
  read();
  checkNewDay();
  timerRefresh();
  nextDayCountDown();
  GTimer::ins().addTick({this, &GTimeCycle::update}, 1);
}

bool GTimeCycle::getEverydayState(const std::string& key) { return stateOf(data_.stateEveryday, key); }

void GTimeCycle::setEverydayState(const std::string& key) {
  data_.stateEveryday[formatKey(key)] = false;
  save();
}

bool GTimeCycle::getOnceState(const std::string& key) { return stateOf(data_.stateOnce, key); }

void GTimeCycle::setOnceState(const std::string& key, bool value) {
  data_.stateOnce[formatKey(key)] = value;
  save();
}

int GTimeCycle::setTimer(const std::string& key, int seconds) {
  const int end = SuperTimer::GetDeviceRunTime() + seconds;
  // With 500 stored and a run time of 300, setting 100 seconds returns 400 and leaves 500 in
  // place.
  int& stored = data_.timerOnce.try_emplace(formatKey(key), end).first->second;
  stored = std::max(stored, end);
  save();
  return end;
}

int GTimeCycle::getTimer(const std::string& key, int maxValue) {
  const auto timer = data_.timerOnce.find(formatKey(key));
  const int left = timer == data_.timerOnce.end() ? 0 : timer->second - SuperTimer::GetDeviceRunTime();
  // A query also removes an expired timer; for an unknown key nothing is erased and nothing is
  // saved.
  if (left <= 0) clearTimer(key);
  return std::min(std::max(left, 0), maxValue);
}

void GTimeCycle::clearTimer(const std::string& key) {
  if (data_.timerOnce.erase(formatKey(key))) save();
}

int GTimeCycle::setTimerEnergy(const std::string& key, int seconds) {
  const int nextTime = SuperTimer::GetDeviceRunTime() + seconds;
  data_.timerEnergy[formatKey(key)] = {nextTime, seconds};
  save();
  return nextTime;
}

int GTimeCycle::getTimerEnergy(const std::string& key, int& round) {
  round = 0;
  int left = 0;
  const auto timer = data_.timerEnergy.find(formatKey(key));
  // The test on delta also guards the division below against a stored period of 0.
  if (timer != data_.timerEnergy.end() && timer->second.delta > 0) {
    auto& [nextTime, delta] = timer->second;
    const int now = SuperTimer::GetDeviceRunTime();
    if (now >= nextTime) {
      // With nextTime 100, delta 30 and now 165, the completions at 100, 130 and 160 give round 3;
      // nextTime moves to 190 and 25 seconds are left.
      round = (now - nextTime) / delta + 1;
      nextTime += round * delta;
      save();
    }
    left = nextTime - now;
  }
  Logs::Common().Info("{0} secondsTimer: {1} round: {2}", formatKey(key), left, round);
  return left;
}

void GTimeCycle::clearTimerEnergy(const std::string& key) {
  if (data_.timerEnergy.erase(formatKey(key))) save();
}

std::string GTimeCycle::GetFormatTime(int second, bool showHour0) {
  return Util::Helper::FormatTimer(std::max(second, 0), "hh:mm:ss", !showHour0);
}

void GTimeCycle::read() {
  const std::string text = Store().GetString(KEY);
  if (auto stored = GTimeCycleData::Parse(text)) {
    data_ = std::move(*stored);
    return;
  }
  // Empty text is the normal first run. Other unreadable text is copied aside before save() below
  // overwrites it.
  if (!text.empty()) {
    const std::string aside = std::string(KEY) + ".corrupt";
    Store().SetString(aside, text);
    engine::Log::Error(Format("The stored \"{0}\" cannot be read; it is kept as \"{1}\"", KEY, aside));
  }
  // Starting from today keeps a fresh record from being taken for a new day.
  data_.daysNewTime = DateTime::Now().DayOfYear();
  save();
}

void GTimeCycle::save() const { Store().SetString(KEY, data_.ToJson()); }

void GTimeCycle::update() {
  refreshSecondsToNextDay();
  if (DateTime::Now().DayOfYear() == data_.daysNewTime) return;
  checkNewDay();
  nextDayCountDown();
  // Called last, so the callback sees the cleared daily flags and the new countdown. The copy lets
  // it replace onNewDay while it runs.
  if (const auto notify = onNewDay) notify();
}

void GTimeCycle::checkNewDay() {
  const int today = DateTime::Now().DayOfYear();
  isNewDay = today != data_.daysNewTime;
  if (!isNewDay) return;
  data_.daysNewTime = today;
  // An absent flag reads as true, so clearing the map renews them all.
  data_.stateEveryday.clear();
  save();
}

void GTimeCycle::timerRefresh() {
  const int now = SuperTimer::GetDeviceRunTime();
  if (std::erase_if(data_.timerOnce, [now](const auto& timer) { return timer.second <= now; })) save();
}

void GTimeCycle::nextDayCountDown() {
  newDayTime_ = DateTime::Today().AddDays(1);
  refreshSecondsToNextDay();
}

void GTimeCycle::refreshSecondsToNextDay() {
  // Rounds to the nearest second: 59.6 gives 60.
  secondsToNextDay = static_cast<int>(std::lrint((newDayTime_ - DateTime::Now()).TotalSeconds()));
}

bool GTimeCycle::stateOf(std::map<std::string, bool>& states, const std::string& key) {
  // A first query stores the flag as true, so even a getter can write to the store; an existing
  // value is left alone.
  const auto [state, added] = states.try_emplace(formatKey(key), true);
  if (added) save();
  return state->second;
}

}  // namespace foundation
