/*
 * Tracks groups of tasks by key in a shared set of records and runs a group's callback when its
 * count comes back to zero. Create sets up the record, Add and Del move the count, and Finish
 * covers a group that had nothing to wait for.
 */
#include "foundation/triggers/counter_mgr.h"

#include "engine/services.h"
#include "foundation/triggers/keyed_records.h"

namespace foundation {
namespace {

struct StructCounterOne {
  std::string key;
  std::function<void()> func;
  int count = 0;
  bool destroy = false;

  void Call() const {
    if (const auto callback = func) callback();  // a copy: it may create its own counter anew
  }
};

KeyedRecords<StructCounterOne>& Counters() { return engine::Service<KeyedRecords<StructCounterOne>>(); }

}  // namespace

std::string CounterMgr::Create(std::function<void()> func, const std::string& key, bool destroy) {
  const std::string used = Counters().NewKey(key);
  *Counters().GetOrCreate(used) = {used, std::move(func), 0, destroy};
  return used;
}

void CounterMgr::Add(const std::string& key) {
  if (const auto counter = Counters().Find(key)) ++counter->count;
}

void CounterMgr::Del(const std::string& key) {
  const auto counter = Counters().Find(key);
  // From 2, the first call gives 1 and the second gives 0 and completes. A counter already at 0
  // goes to -1 without completing.
  if (!counter || --counter->count != 0) return;
  // Removed before the callback, so a counter that the callback creates under the same key
  // survives.
  if (counter->destroy) Clear(counter->key);
  counter->Call();
}

bool CounterMgr::Finish(const std::string& key) {
  const auto counter = Counters().Find(key);
  if (!counter || counter->count != 0) return false;
  counter->Call();
  if (counter->destroy) Clear(counter->key);
  return true;
}

int CounterMgr::Count(const std::string& key) {
  const auto counter = Counters().Find(key);
  return counter ? counter->count : 0;
}

void CounterMgr::Init(const std::string& key) {
  // The reset does not run the callback.
  if (const auto counter = key.empty() ? nullptr : Counters().Find(key)) counter->count = 0;
}

void CounterMgr::Clear(const std::string& key) { Counters().Remove(key); }

}  // namespace foundation
