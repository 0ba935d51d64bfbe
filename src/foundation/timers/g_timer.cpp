/*
 * Counts down three lists of callbacks by the frame's delta time, in the order updates, delays,
 * ticks. The public add calls differ in the list, time and count they hand to Add, and Pass does
 * the counting, running and removal for all three lists. Setup makes sure that a driver component
 * exists, since that is what calls update.
 */
#include "foundation/timers/g_timer.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/log.h"
#include "foundation/helpers/g_utils.h"
#include "foundation/timers/g_timer_driver.h"

namespace foundation {

void GTimer::Setup() {
  if (!GTimerDriver::instance()) GUtils::GetPersistentObjectWithComponent<GTimerDriver>();
}

void GTimer::addUpdate(const tickAction& tick, const engine::Lifetimed* conditionObj) {
  // With an interval of 0 the countdown is never above 0, so the callback is due on every pass.
  Add(updates_, tick, 0, kEndless, conditionObj);
}

void GTimer::addDelay(const tickAction& tick, float tickTime, const engine::Lifetimed* conditionObj) {
  if (tickTime > 0) Add(delays_, tick, tickTime, 1, conditionObj);
}

void GTimer::addTick(const tickAction& tick, float tickTime, int count, const engine::Lifetimed* conditionObj) {
  if (tickTime > 0) Add(ticks_, tick, tickTime, count, conditionObj);
}

void GTimer::addDelayForceExecute(const tickAction& tick, float tickTime) {
  if (tick) addDelay([tick] { tick(); }, tickTime);
}

void GTimer::clear() {
  // The flag stops timers that a running pass still holds in its copy of the list.
  for (List* list : {&updates_, &delays_, &ticks_})
    for (const auto& timer : std::exchange(*list, {})) timer->removed = true;
}

void GTimer::update() {
  const auto deltaTime = static_cast<float>(engine::Engine::Current().Time().deltaTime);
  Pass(updates_, deltaTime, false);
  Pass(delays_, deltaTime, false);
  Pass(ticks_, deltaTime, true);
}

void GTimer::Add(List& list, const tickAction& tick, float time, int count, const engine::Lifetimed* conditionObj) {
  if (!tick) return;
  // A callback already in the list is renewed in place and keeps its position in the running
  // order.
  const auto known = std::ranges::find(list, tick, &Timer::tick);
  Timer& timer = known != list.end() ? **known : *list.emplace_back(std::make_shared<Timer>());
  timer.tick = tick;
  timer.remaining = timer.interval = time;
  timer.count = count;
  if (conditionObj) timer.condition = conditionObj->LifetimeToken();
}

void GTimer::Remove(List& list, const tickAction& tick) {
  const auto known = std::ranges::find(list, tick, &Timer::tick);
  if (known == list.end()) return;
  (*known)->removed = true;
  list.erase(known);
}

bool GTimer::canExecute(const Timer& timer) {
  if (timer.tick.Expired()) {
    engine::Log::Error(
        "GTimer: willExecuteTick is 'null', please check logic, is need function (addDelayForceExecute)?");
    return false;
  }
  return !timer.condition || timer.condition->alive;
}

void GTimer::Pass(List& list, float deltaTime, bool lastCallIgnoresCondition) {
  // Walks a copy, so callbacks may add or remove timers freely: those added wait for the next
  // pass, those removed are skipped by their flag.
  for (const auto& timer : List(list)) {
    if (timer->removed) continue;
    timer->remaining -= deltaTime;
    if (timer->remaining > 0) continue;
    // The overshoot is not carried over: with an interval of 1 and frames of 0.3, the callback
    // runs on every fourth frame.
    timer->remaining = timer->interval;

    // A count of 3 goes to 2, 1, 0 and ends with the third run; an endless timer is not
    // decremented.
    const bool last = timer->count != kEndless && --timer->count < 1;
    // The final call of a counted tick goes through even if its condition object has gone,
    // provided the target itself still exists.
    if (last && lastCallIgnoresCondition) timer->condition = nullptr;
    const bool runnable = canExecute(*timer);
    const tickAction tick = timer->tick;
    if (last || !runnable) Remove(list, tick);  // first, so that the callback may add itself again
    if (runnable) tick();
  }
}

}  // namespace foundation
