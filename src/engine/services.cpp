/*
 * Keeps services in numbered slots, one number per type, and calls those that are frame listeners.
 * Add first removes an earlier service in the same slot, and Clear works from the back, so the
 * newest goes first. Lookup goes through slots_, while entries_ and listeners_ share ownership.
 */
#include "engine/services.h"

#include <algorithm>
#include <atomic>

#include "engine/engine.h"
#include "engine/guarded.h"

namespace engine {

ServiceRegistry* ServiceRegistry::CurrentOrNull() {
  Engine* engine = Engine::CurrentOrNull();
  return engine ? &engine->Services() : nullptr;
}

ServiceRegistry& ServiceRegistry::Current() { return Engine::Current().Services(); }

std::size_t ServiceRegistry::NextSlot() {
  // Atomic, because the statics of different types may be initialised on different threads at
  // once.
  static std::atomic<std::size_t> next = 0;
  return next++;
}

void ServiceRegistry::Add(Entry entry) {
  Remove(entry.slot);
  if (slots_.size() <= entry.slot) slots_.resize(entry.slot + 1);
  slots_[entry.slot] = entry.service.get();
  if (entry.listener) listeners_.push_back(entry);
  entries_.push_back(std::move(entry));
}

void ServiceRegistry::Remove(std::size_t slot) {
  const auto it = std::ranges::find(entries_, slot, &Entry::slot);
  if (it == entries_.end()) return;
  // Unlisted first: its destructor may use the registry.
  const Entry removed = std::move(*it);
  entries_.erase(it);
  std::erase_if(listeners_, [slot](const Entry& entry) { return entry.slot == slot; });
  slots_[slot] = nullptr;
}

void ServiceRegistry::Notify(void (FrameListener::*phase)()) {
  for (std::size_t i = 0; i < listeners_.size(); ++i) {
    // The copy keeps the service alive if the call removes it, and stays valid if listeners_
    // reallocates.
    const Entry held = listeners_[i];
    Guarded("frame listener", [&] { (held.listener->*phase)(); });
  }
}

void ServiceRegistry::Clear() {
  while (!entries_.empty()) Remove(entries_.back().slot);
}

}  // namespace engine
