/*
 * Writes date-times in one ISO form and reads them back from several stored forms by trying fixed
 * patterns in turn.
 */
#include "foundation/time/date_text.h"

#include "foundation/text/strings.h"

namespace foundation {

std::string ToIsoText(DateTime time) { return time.ToString("yyyy-MM-dd'T'HH:mm:ss.fffffffK"); }

std::optional<DateTime> TryParseDateTime(std::string_view text) {
  // The first pattern that fits the whole text wins. A fraction needs exactly as many digits as
  // its f letters, hence separate entries for seven, three and none.
  static constexpr std::string_view kPatterns[] = {"yyyy-MM-dd'T'HH:mm:ss.fffffffK",
                                                   "yyyy-MM-dd'T'HH:mm:ss.fffK",
                                                   "yyyy-MM-dd'T'HH:mm:ssK",
                                                   "yyyy-M-d H:mm:ss",
                                                   "yyyy/M/d H:mm:ss",
                                                   "yyyy-M-d",
                                                   "M/d/yyyy h:mm:ss tt",
                                                   "M/d/yyyy H:mm:ss",
                                                   "M/d/yyyy"};
  text = TrimView(text);
  // A text with an offset such as "+02:00" falls under Local too, so TryParseExact converts it to
  // local time.
  const DateTimeKind kind = text.ends_with('Z') ? DateTimeKind::Utc : DateTimeKind::Local;
  for (const std::string_view pattern : kPatterns) {
    if (const auto time = DateTime::TryParseExact(text, pattern, kind)) return time;
  }
  return std::nullopt;
}

}  // namespace foundation
