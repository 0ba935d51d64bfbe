#pragma once
// The typed event bus: synchronous, in registration order, matched on the exact class.
//
//   EventDispatcher::DispatchEvent<MergeEvent>(this, productId, useHint);
#include <memory>
#include <type_traits>

#include "engine/services.h"
#include "foundation/events/event.h"
#include "foundation/events/event_pool.h"
#include "foundation/events/handler_list.h"

namespace foundation {

using EventHandler = Delegate<void(const Event&)>;
using EventHandlerList = HandlerList<void(const Event&)>;

// A method of `owner`, or a lambda that belongs to it, taking `const E&` or nothing.
template <class E, class T, class F>
EventHandler MakeEventHandler(T* owner, F operation) {
  return EventHandler::Adapt(owner, operation, [owner, operation](const Event& event) mutable {
    const E& typed = static_cast<const E&>(event);
    (void)owner;  // a lambda's owner only ties it to the handler
    if constexpr (std::is_member_function_pointer_v<F>) {
      if constexpr (std::is_invocable_v<F, T*, const E&>)
        (owner->*operation)(typed);
      else
        (owner->*operation)();
    } else if constexpr (std::is_invocable_v<F&, const E&>) {
      operation(typed);
    } else {
      operation();
    }
  });
}

class EventDispatcher {
 public:
  // The handlers and the idle objects of one event class.
  struct Channel {
    std::shared_ptr<EventHandlerList> handlers = std::make_shared<EventHandlerList>();
    EventPool pool;
  };

  template <class E, class T, class F>
  static void Register(T* owner, F operation) {
    ChannelOf<E>().handlers->Add(MakeEventHandler<E>(owner, std::move(operation)));
  }
  template <class E, class T, class F>
  static void Unregister(T* owner, F operation) {
    ChannelOf<E>().handlers->Remove(MakeEventHandler<E>(owner, std::move(operation)));
  }

  // An exception of a handler ends the dispatch and reaches the caller.
  template <class E, class... Payload>
  static void DispatchEvent(const IEventSender* /*sender*/, const Payload&... payload) {
    Channel& channel = ChannelOf<E>();
    if (channel.handlers->Empty()) return;
    DoFire(channel, channel.pool.Get(Witness<E>::_, payload...));
  }
  template <class E, class... Payload>
  static void DispatchEvent(const IEventSender* sender, WitnessOf<E>, const Payload&... payload) {
    DispatchEvent<E>(sender, payload...);
  }

  template <class E>
  static Channel& ChannelOf() {
    return engine::Service<TypedChannel<E>>();
  }

 private:
  template <class E>
  struct TypedChannel : Channel {};

  static void DoFire(Channel& channel, std::unique_ptr<Event> event);
};

}  // namespace foundation
