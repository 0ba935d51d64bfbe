#pragma once
// An owner's typed-event subscriptions, removed together by Dispose or with the subscriber.
//
//   subscriber_.Subscribe<MergeEvent>(this, &View::OnMerge);  // void OnMerge(const MergeEvent&)
//   subscriber_.Subscribe<MergeEvent>([this](const MergeEvent& e) { ... });
//
// A handler whose owner is a destroyed component never runs.
#include <memory>
#include <vector>

#include "foundation/events/event_dispatcher.h"

namespace foundation {

class EventSubscriber {
 public:
  EventSubscriber() = default;
  EventSubscriber(const EventSubscriber&) = delete;
  EventSubscriber& operator=(const EventSubscriber&) = delete;
  ~EventSubscriber() { Dispose(); }

  template <class E, class T, class F>
  void Subscribe(T* owner, F operation) {
    Add(EventDispatcher::ChannelOf<E>().handlers, MakeEventHandler<E>(owner, std::move(operation)));
  }
  template <class E, class F>
  void Subscribe(F function) {
    Subscribe<E>(static_cast<const void*>(nullptr), std::move(function));
  }

  // The subscriber stays usable.
  void Dispose();

 private:
  struct Subscription {
    std::weak_ptr<EventHandlerList> list;  // a subscriber may outlive the bus
    EventHandler handler;
  };

  void Add(const std::shared_ptr<EventHandlerList>& list, EventHandler handler);

  std::vector<Subscription> subscriptions_;
};

}  // namespace foundation
