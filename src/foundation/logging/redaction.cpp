#include "foundation/logging/redaction.h"

#include <algorithm>
#include <array>

#include "foundation/text/format.h"
#include "foundation/text/strings.h"

namespace foundation {
namespace {

constexpr std::string_view kHidden = "<redacted>";
constexpr std::string_view kHiddenStart = "<redacted";

// Everything after one of these is a body with player data.
constexpr std::array<std::string_view, 5> kBodyPrefixes{
    "DataManager Post send:", "DataManager Post callback:", "DataManager HttpGet callback:", "=ReadRemoteData ",
    "resp.DataAsText :"};

// Lower-case endings of the names of secret fields.
constexpr std::array<std::string_view, 3> kSecretNames{"token", "secret", "password"};

void HideBodies(std::string& text) {
  for (const std::string_view prefix : kBodyPrefixes) {
    const std::size_t at = text.find(prefix);
    if (at == text.npos) continue;
    const std::string_view body = std::string_view(text).substr(at + prefix.size());
    if (!TrimView(body).starts_with(kHiddenStart)) text.replace(at + prefix.size(), text.npos, RedactedBody(body));
  }
}

// Hides what follows each `marker` (in any case) and any of the `lead` characters, up to one of the `stop` characters.
void HideAfter(std::string& text, std::string_view marker, std::string_view lead, std::string_view stop) {
  const std::string lower = ToLower(text);
  std::string result;
  std::size_t done = 0;
  for (std::size_t at; (at = lower.find(marker, done)) != lower.npos;) {
    const std::size_t begin = std::min(lower.find_first_not_of(lead, at + marker.size()), lower.size());
    const std::size_t end = std::min(lower.find_first_of(stop, begin), lower.size());
    result.append(text, done, begin - done).append(end > begin ? kHidden : "");
    done = end;
  }
  text = result.append(text, done);
}

}  // namespace

std::string RedactedBody(std::string_view body) { return Format("{0} {1} bytes>", kHiddenStart, body.size()); }

std::string Redact(std::string_view message) {
  std::string text(message);
  HideBodies(text);
  HideAfter(text, "bearer ", " ", " \t\r\n\"',;");
  for (const std::string_view name : kSecretNames) {
    HideAfter(text, std::string(name) + "\":", " \"", "\",}\r\n");
    HideAfter(text, std::string(name) + "=", "", "& \"\r\n");
  }
  return text;
}

}  // namespace foundation
