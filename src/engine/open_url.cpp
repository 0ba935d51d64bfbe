/*
 * Checks an address before it reaches the backend's own opener: OpenURL logs and refuses what
 * IsOpenableUrl rejects, and passes the rest on unchanged.
 */
#include "engine/open_url.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/backend.h"
#include "engine/log.h"

namespace engine {
namespace {

// The prefix must be in lower case, since only the text is lowered.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char want, char got) {
           return std::tolower(static_cast<unsigned char>(got)) == want;
         });
}

}  // namespace

bool IsOpenableUrl(std::string_view url) {
  if (std::ranges::any_of(url, [](char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7F; }))
    return false;
  // The scheme itself takes seven characters, so one with nothing after it is refused.
  if (StartsWithNoCase(url, "mailto:")) return url.size() > 7;
  for (const std::string_view scheme : {"https://", "http://"}) {
    if (!StartsWithNoCase(url, scheme)) continue;
    const std::string_view rest = url.substr(scheme.size());
    // Of "shop/x?y" after the scheme, "shop" is the host part. Without a delimiter hostEnd is npos
    // and substr takes the whole rest.
    const std::size_t hostEnd = rest.find_first_of("/?#");
    const std::string_view host = rest.substr(0, hostEnd);
    return !host.empty() && host.front() != '@' && host.front() != ':';
  }
  return false;
}

bool Backend::OpenURL(const std::string& url) {
  if (!IsOpenableUrl(url)) {
    Log::Error("OpenURL: refused an address that is not http, https or mailto");
    return false;
  }
  return OpenCheckedUrl(url);
}

}  // namespace engine
