/*
 * Keeps one-shot callbacks in a list sorted by real time and runs the due ones from OnFrame,
 * before the server clock takes its step. The setup calls funnel into Add, which turns a delay
 * into a time stamp, and AddNode, which finds the place in the list. An alert for a UTC second
 * carries both that second and a real-time stamp. Ids come from a counter held as an engine
 * service, not in the manager.
 */
#include "foundation/time/time_manager.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/guarded.h"
#include "foundation/time/time_utils.h"

namespace foundation {
namespace {

// Outlives any one manager, so an id is never handed out twice in a run.
struct AlertIds {
  int last = 0;
};

}  // namespace

void TimeManager::ActionEvent::Invoke() const {
  if (Handler && (!owner || owner->alive)) Handler();
}

int TimeManager::SetupAlert(float delayTime, Callback callback) {
  return SetupAlert(delayTime, nullptr, std::move(callback));
}

int TimeManager::SetupAlert(float delayTime, const engine::Lifetimed* owner, Callback callback) {
  return Add(delayTime, std::nullopt, owner, std::move(callback));
}

int TimeManager::Add(double delayTime, std::optional<int64_t> utcSecond, const engine::Lifetimed* owner,
                     Callback callback) {
  const int id = ++engine::Service<AlertIds>().last;
  const double due = Owner().Time().realtimeSinceStartup + delayTime;
  const auto add = [&] {
    AddNode({id, due, utcSecond, std::move(callback), owner ? owner->LifetimeToken() : nullptr});
  };
  // The id is used up even when the insertion fails; the caller then gets 0, which is no alert's
  // id.
  return engine::Guarded("setting up an alert", add) ? id : 0;
}

int TimeManager::SetupAlertUTC(int64_t utcInSeconds, Callback callback) {
  return SetupAlertUTC(utcInSeconds, nullptr, std::move(callback));
}

int TimeManager::SetupAlertUTC(int64_t utcInSeconds, const engine::Lifetimed* owner, Callback callback) {
  const int64_t now = TimeUtils::TotalSeconds(DateTime::UtcNow());
  // The current second still counts as pending: it is queued with a delay of 0 instead of running
  // inside this call.
  if (utcInSeconds >= now)
    return Add(static_cast<double>(utcInSeconds - now), utcInSeconds, owner, std::move(callback));
  if (callback && (!owner || owner->Alive())) callback();
  return 0;
}

void TimeManager::CancelAlert(int timerId) {
  delayActionList_.remove_if([timerId](const ActionEvent& alert) { return alert.ID == timerId; });
}

void TimeManager::ResetAll() { std::exchange(delayActionList_, {}); }

void TimeManager::OnFrame() {
  ExecuteDelayActions();
  serverClock_.Step();
}

void TimeManager::AddNode(ActionEvent alert) {
  // Stops at the first stamp that is not smaller, so a new 8 added to 5, 8, 9 lands before the old
  // 8.
  const auto later = std::find_if(delayActionList_.begin(), delayActionList_.end(),
                                  [&](const ActionEvent& other) { return other.TimeStamp >= alert.TimeStamp; });
  delayActionList_.insert(later, std::move(alert));
}

void TimeManager::ExecuteDelayActions() {
  const double now = Owner().Time().realtimeSinceStartup;
  const int64_t utcNow = TimeUtils::TotalSeconds(DateTime::UtcNow());
  // An absolute alert that a callback of this pass sets for this second waits for the next frame.
  const int lastId = engine::Service<AlertIds>().last;
  // The strict comparison makes a zero-delay alert set by a callback wait for a later frame, since
  // its stamp is not below `now`.
  const auto due = [&](const ActionEvent& alert) {
    return now > alert.TimeStamp || (alert.utcSecond && utcNow >= *alert.utcSecond && alert.ID <= lastId);
  };
  // The whole list is searched, not just its head, because a UTC alert can fall due by the wall
  // clock while its stamp still lies ahead. The search restarts after each callback, which may
  // have changed the list.
  for (auto next = std::ranges::find_if(delayActionList_, due); next != delayActionList_.end();
       next = std::ranges::find_if(delayActionList_, due)) {
    // Taken out before it runs, so the callback can cancel, reset or set alerts without touching a
    // node in use.
    const ActionEvent alert = std::move(*next);
    delayActionList_.erase(next);
    // After a failure the other due alerts run on the next frame.
    if (!engine::Guarded("alert", [&] { alert.Invoke(); })) return;
  }
}

}  // namespace foundation
