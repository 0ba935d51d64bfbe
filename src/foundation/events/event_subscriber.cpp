/*
 * Records each handler with its list, so that Dispose can undo the subscriptions.
 */
#include "foundation/events/event_subscriber.h"

namespace foundation {

void EventSubscriber::Add(const std::shared_ptr<EventHandlerList>& list, EventHandler handler) {
  // The stored copy shares its callable with the list's, so even an ownerless lambda compares
  // equal at removal.
  subscriptions_.push_back({list, handler});
  list->Add(std::move(handler));
}

void EventSubscriber::Dispose() {
  for (const Subscription& subscription : std::exchange(subscriptions_, {}))
    if (auto list = subscription.list.lock()) list->Remove(subscription.handler);
}

}  // namespace foundation
