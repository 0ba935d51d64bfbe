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
  const int id = ++engine::Service<AlertIds>().last;
  const double due = Owner().Time().realtimeSinceStartup + delayTime;
  const auto add = [&] { AddNode({id, due, std::move(callback), owner ? owner->LifetimeToken() : nullptr}); };
  return engine::Guarded("setting up an alert", add) ? id : 0;
}

int TimeManager::SetupAlertUTC(int64_t utcInSeconds, Callback callback) {
  return SetupAlertUTC(utcInSeconds, nullptr, std::move(callback));
}

int TimeManager::SetupAlertUTC(int64_t utcInSeconds, const engine::Lifetimed* owner, Callback callback) {
  const int64_t now = TimeUtils::TotalSeconds(DateTime::UtcNow());
  if (utcInSeconds >= now) return SetupAlert(static_cast<float>(utcInSeconds - now), owner, std::move(callback));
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
  const auto later = std::find_if(delayActionList_.begin(), delayActionList_.end(),
                                  [&](const ActionEvent& other) { return other.TimeStamp >= alert.TimeStamp; });
  delayActionList_.insert(later, std::move(alert));
}

void TimeManager::ExecuteDelayActions() {
  const double now = Owner().Time().realtimeSinceStartup;
  while (!delayActionList_.empty() && now > delayActionList_.front().TimeStamp) {
    const ActionEvent alert = std::move(delayActionList_.front());
    delayActionList_.pop_front();
    // After a failure the other due alerts run on the next frame.
    if (!engine::Guarded("alert", [&] { alert.Invoke(); })) return;
  }
}

}  // namespace foundation
