#pragma once
// Why the game service would refuse a name, as the tip that tells the player: the game asks before it sends or
// charges anything, by the service's own rule (foundation/http/service_texts.h).
#include <string_view>

namespace online {

// The tip's language key; null when the service takes the name.
const char* PlayerNameRefusal(std::string_view name);
const char* TeamNameRefusal(std::string_view name);
// What the name boxes keep of a text: it without its blanks at either end, or as typed when it is only blanks, so
// that the player is told why it cannot be.
std::string_view TypedName(std::string_view text);

}  // namespace online
