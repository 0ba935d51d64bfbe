/*
 * Matches a message's argument types against a handler's parameters.
 */
#include "foundation/events/message.h"

#include "engine/log.h"
#include "foundation/text/format.h"
#include "foundation/type_name.h"

namespace foundation {

bool Message::Fits(std::span<const std::type_info* const> parameters) const {
  // Not logged, as handlers with different parameter counts may share a key.
  if (parameters.size() != args.size()) return false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    // Types must be identical as carried: a float fits a double parameter, since both travel as
    // double, but an int does not.
    if (*parameters[i] == *args[i].type) continue;
    engine::Log::Error(Format("Message \"{0}\": argument {1} is {2}, but a handler takes {3}", key, i + 1,
                              FullTypeName(*args[i].type), FullTypeName(*parameters[i])));
    return false;
  }
  return true;
}

}  // namespace foundation
