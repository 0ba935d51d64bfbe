/*
 * Adds up played time per key by measuring from a moving mark to the present. A pause or loss of
 * focus counts the time up to that moment, and the return moves the marks forward, which leaves
 * the time between uncounted.
 */
#include "foundation/triggers/game_time_trigger.h"

#include "engine/engine.h"
#include "foundation/events/dispatcher_mgr.h"
#include "foundation/helpers/g_utils.h"

namespace foundation {

void TimeTriggerOne::Init() {
  bEnd = false;
  nTime = 0;
  dateTime = DateTime::Now();
}

void TimeTriggerOne::Update(DateTime now) {
  // An ended trigger keeps its total until Init starts it again.
  if (bEnd) return;
  // A span of 2.9 seconds adds 2.
  nTime += static_cast<int>((now - dateTime).TotalSeconds());
  dateTime = now;
}

GameTimeTrigger& GameTimeTrigger::I() { return *GUtils::GetPersistentObjectWithComponent<GameTimeTrigger>(); }

std::shared_ptr<TimeTriggerOne> GameTimeTrigger::Create(const std::string& key) {
  const std::string used = triggers_.NewKey(key);
  auto trigger = triggers_.GetOrCreate(used);
  trigger->key = used;
  trigger->Init();
  return trigger;
}

int GameTimeTrigger::GetTime(const std::string& key) const {
  const auto trigger = triggers_.Find(key);
  return trigger ? trigger->nTime : 0;
}

int GameTimeTrigger::EndTime(const std::string& key) {
  const auto trigger = triggers_.Find(key);
  if (!trigger) return 0;
  // Must come before bEnd is set, or the last stretch would not be counted. A second call returns
  // the same total.
  trigger->Update(DateTime::Now());
  trigger->bEnd = true;
  return trigger->nTime;
}

void GameTimeTrigger::UpdateGameTime() {
  for (const auto& [key, trigger] : triggers_.All()) trigger->Update(DateTime::Now());
}

void GameTimeTrigger::StartGameTime() {
  // With a mark at 0, a pause at 10, a return at 25 and an end at 30, the total is 10 + 5 = 15.
  for (const auto& [key, trigger] : triggers_.All()) trigger->dateTime = DateTime::Now();
}

void GameTimeTrigger::OnCreated() {
  DispatcherMgr::OnG("GamePause", this, &GameTimeTrigger::OnSetGamePause);
  Owner().MakePersistent(&Object());
}

void GameTimeTrigger::OnAppFocus(bool focused) { OnSetGamePause(!focused, ""); }

void GameTimeTrigger::OnSetGamePause(bool paused, const std::string& /*caller*/) {
  if (paused)
    UpdateGameTime();
  else
    StartGameTime();
}

}  // namespace foundation
