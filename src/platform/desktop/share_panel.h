#pragma once
// The small panel of the Facebook stand-in where a window shows: the link, the quote, Share and Cancel.
#include <functional>
#include <string>

namespace platform::desktop {

// `done` gets true for Share, false for Cancel; the panel closes either way.
void ShowSharePanel(const std::string& link, const std::string& quote, std::function<void(bool shared)> done);

// The game activity's sign-in: three accounts of the platform and Cancel. `done` gets "ana", "ben" or "eva", or
// empty for Cancel.
void ShowLoginPanel(const std::string& platform, std::function<void(const std::string& account)> done);

}  // namespace platform::desktop
