#pragma once
// The idle event objects of one class.
#include <concepts>
#include <memory>
#include <vector>

#include "foundation/events/event.h"

namespace foundation {

// An event class that can be pooled and filled with this payload.
template <class E, class... Payload>
concept IEventBase = std::derived_from<E, Event> && requires(E& event, const Payload&... payload) {
  event.Initialize(payload...);
};

class EventPool {
 public:
  EventPool();

  // The most recently recycled object, or null.
  std::unique_ptr<Event> Get();
  template <class E>
  std::unique_ptr<Event> GetOrCreate() {
    if (idle_.empty()) return std::make_unique<E>();
    return Get();
  }
  // An object filled with the payload.
  template <class E, class... Payload>
  requires IEventBase<E, Payload...> std::unique_ptr<Event> Get(WitnessOf<E>, const Payload&... payload) {
    std::unique_ptr<Event> event = GetOrCreate<E>();
    static_cast<E&>(*event).Initialize(payload...);
    return event;
  }
  void Recycle(std::unique_ptr<Event> event);

 private:
  std::vector<std::unique_ptr<Event>> idle_;
};

}  // namespace foundation
