/*
 * Runs a channel's handlers on one event, then pools it.
 */
#include "foundation/events/event_dispatcher.h"

namespace foundation {

void EventDispatcher::DoFire(Channel& channel, std::unique_ptr<Event> event) {
  channel.handlers->Walk(WalkOrder::OldestFirst, [&](auto& handler, std::size_t) { handler.Invoke(*event); });
  // Recycled only after the walk, so a nested dispatch gets a different object.
  channel.pool.Recycle(std::move(event));
}

}  // namespace foundation
