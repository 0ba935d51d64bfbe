/*
 * Keeps idle events as a stack: Recycle pushes and Get pops.
 */
#include "foundation/events/event_pool.h"

namespace foundation {

EventPool::EventPool() { idle_.reserve(4); }

std::unique_ptr<Event> EventPool::Get() {
  if (idle_.empty()) return nullptr;
  std::unique_ptr<Event> event = std::move(idle_.back());
  idle_.pop_back();
  return event;
}

void EventPool::Recycle(std::unique_ptr<Event> event) {
  // `event` must not be null; it is released before it can be reused.
  event->Release();
  idle_.push_back(std::move(event));
}

}  // namespace foundation
