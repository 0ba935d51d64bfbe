#pragma once
// The idle event objects of one class.
#include <memory>
#include <vector>

#include "foundation/events/event.h"

namespace foundation {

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
  void Recycle(std::unique_ptr<Event> event);

 private:
  std::vector<std::unique_ptr<Event>> idle_;
};

}  // namespace foundation
