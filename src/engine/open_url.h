#pragma once
// Which addresses the program hands to the system: http and https with a host, and mailto.
#include <string_view>

namespace engine {

// No space or control character may appear; the scheme is matched without regard to case.
bool IsOpenableUrl(std::string_view url);

}  // namespace engine
