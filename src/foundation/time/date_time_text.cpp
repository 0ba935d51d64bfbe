// Writing and exact parsing of date-times.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "foundation/text/format.h"
#include "foundation/text/strings.h"
#include "foundation/time/date_time.h"

namespace foundation {
namespace {

// A run of one pattern letter, or (with a count of 0) one literal character.
struct Token {
  char letter;
  int count;
};

// Quotes switch literal mode and yield no token. A backslash makes the next character literal,
// even between quotes; at the very end it stands for itself. "yyyy-M" gives {y,4}, {-,0}, {M,1}.
std::vector<Token> Tokenize(std::string_view pattern) {
  constexpr std::string_view kLetters = "yMdHhmsftzK";
  std::vector<Token> tokens;
  bool quoted = false;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '\'') {
      quoted = !quoted;
    } else if (c == '\\' && i + 1 < pattern.size()) {
      tokens.push_back({pattern[++i], 0});
    } else if (quoted || kLetters.find(c) == std::string_view::npos) {
      tokens.push_back({c, 0});
    } else {
      const std::size_t end = std::min(pattern.find_first_not_of(c, i), pattern.size());
      tokens.push_back({c, static_cast<int>(end - i)});
      i = end - 1;
    }
  }
  return tokens;
}

std::string Padded(int64_t value, int digits) { return PadLeft(std::to_string(value), digits, '0'); }

// The ticks that the last of `digits` decimal places of a second stands for.
int64_t FractionUnit(int digits) {
  int64_t unit = TimeSpan::TicksPerSecond;
  // Three digits give 10,000 ticks; from seven digits on the unit stays at one tick.
  for (int i = 0; i < digits && unit > 1; ++i) unit /= 10;
  return unit;
}

std::string ZoneText(const DateTime& time) {
  // Both operands are wall-clock ticks, so their difference is the zone's offset. Hours and
  // minutes each carry its sign, so the sign is written once and the parts as absolute values:
  // -3:30 gives "-03:30".
  const TimeSpan offset = time - time.ToUniversalTime();
  return Format("{0}{1:00}:{2:00}", offset.Ticks() < 0 ? "-" : "+", std::abs(offset.Hours()),
                std::abs(offset.Minutes()));
}

std::string FieldText(const DateTime& time, Token token) {
  switch (token.letter) {
    case 'y':
      return Padded(token.count <= 2 ? time.Year() % 100 : time.Year(), token.count);
    case 'M':
      return Padded(time.Month(), token.count);
    case 'd':
      return Padded(time.Day(), token.count);
    case 'H':
      return Padded(time.Hour(), token.count);
    case 'h':
      // Hours 0 and 12 both give 12, and 13 gives 1.
      return Padded((time.Hour() + 11) % 12 + 1, token.count);
    case 'm':
      return Padded(time.Minute(), token.count);
    case 's':
      return Padded(time.Second(), token.count);
    case 'f':
      // The fraction is cut, not rounded: 1,234,567 ticks with three letters give 123.
      return Padded(time.Ticks() % TimeSpan::TicksPerSecond / FractionUnit(token.count), token.count);
    case 't':
      return time.Hour() < 12 ? "AM" : "PM";
    case 'K':
      if (time.Kind() == DateTimeKind::Local) return ZoneText(time);
      return time.Kind() == DateTimeKind::Utc ? "Z" : "";
    default:
      return ZoneText(time);
  }
}

// Consumes a text token by token: Read takes one field off the front of rest_ and stores it, then
// Finish checks the fields together and builds the result. A false from Read ends the parse, as
// the field may be half read.
class Parser {
 public:
  explicit Parser(std::string_view text) : rest_(text) {}

  bool Read(Token token) {
    if (token.count == 0) return Skip(std::string_view(&token.letter, 1));
    // A single letter takes one or two digits and a pair exactly two, so fields without
    // separators, as in "yyyyMMdd", still come apart.
    const int most = std::max(token.count, 2);
    switch (token.letter) {
      case 'y':
        if (!Number(token.count, most, year_)) return false;
        if (token.count <= 2) year_ += year_ < 50 ? 2000 : 1900;
        return true;
      case 'M':
        return Number(token.count, most, month_);
      case 'd':
        return Number(token.count, most, day_);
      case 'H':
      case 'h':
        return Number(token.count, most, hour_);
      case 'm':
        return Number(token.count, most, minute_);
      case 's':
        return Number(token.count, most, second_);
      case 'f':
        // The unit is kept for Finish: "250" read by three letters is 250 times 10,000 ticks, a
        // quarter of a second.
        fractionUnit_ = FractionUnit(token.count);
        return Number(token.count, token.count, fraction_);
      case 't':
        // The value is set for "AM" as well, since its mere presence tells Finish that the hour is
        // on the 12-hour clock.
        afternoon_ = Skip("PM");
        return *afternoon_ || Skip("AM");
      default:
        // K also accepts a text that ends here, which leaves zone_ unset; z demands a zone.
        return (token.letter == 'K' && rest_.empty()) || Zone();
    }
  }

  std::optional<DateTime> Finish(DateTimeKind kind) const {
    // The month is checked before DaysInMonth is called, which needs a valid one.
    if (!rest_.empty() || year_ < 1 || year_ > 9999 || month_ < 1 || month_ > 12) return std::nullopt;
    if (day_ < 1 || day_ > DateTime::DaysInMonth(year_, month_)) return std::nullopt;
    if (hour_ > (afternoon_ ? 12 : 23) || minute_ > 59 || second_ > 59) return std::nullopt;
    // 12 AM becomes 0, 12 PM stays 12 and 4 PM becomes 16.
    const int hour = afternoon_ ? hour_ % 12 + (*afternoon_ ? 12 : 0) : hour_;
    const DateTime time = DateTime(year_, month_, day_, hour, minute_, second_, zone_ ? DateTimeKind::Utc : kind) +
                          TimeSpan(fraction_ * fractionUnit_);
    if (!zone_) return time;
    // Taking the offset away gives UTC: 10:00+02:00 is 08:00.
    return kind == DateTimeKind::Local ? (time - *zone_).ToLocalTime() : time - *zone_;
  }

 private:
  bool Skip(std::string_view text) {
    // A mismatch consumes nothing, so callers can try one alternative after another.
    if (!rest_.starts_with(text)) return false;
    rest_.remove_prefix(text.size());
    return true;
  }

  bool Number(int least, int most, int& value) {
    int digits = 0;
    // At most nine digits are read, which keeps the value within int.
    for (value = 0; digits < std::min(most, 9) && !rest_.empty() && rest_[0] >= '0' && rest_[0] <= '9'; ++digits) {
      value = value * 10 + (rest_[0] - '0');
      rest_.remove_prefix(1);
    }
    return digits >= least;
  }

  bool Zone() {
    zone_ = TimeSpan();
    if (Skip("Z")) return true;
    const bool west = Skip("-");
    int hours = 0, minutes = 0;
    if (!(west || Skip("+")) || !Number(2, 2, hours) || !Skip(":") || !Number(2, 2, minutes)) return false;
    zone_ = TimeSpan::FromMinutes((west ? -1 : 1) * (hours * 60 + minutes));
    return true;
  }

  std::string_view rest_;
  // Fields that the pattern leaves out keep these values, so a date alone gives midnight.
  int year_ = 1, month_ = 1, day_ = 1, hour_ = 0, minute_ = 0, second_ = 0, fraction_ = 0;
  int64_t fractionUnit_ = 0;
  std::optional<bool> afternoon_;
  std::optional<TimeSpan> zone_;
};

}  // namespace

std::string DateTime::ToString(std::string_view pattern) const {
  std::string text;
  for (const Token token : Tokenize(pattern)) {
    if (token.count == 0)
      text += token.letter;
    else
      text += FieldText(*this, token);
  }
  return text;
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view pattern, DateTimeKind kind) {
  // Without this, a pattern of just "K" would read an empty text as the first day of the calendar.
  if (text.empty()) return std::nullopt;
  Parser parser(text);
  for (const Token token : Tokenize(pattern))
    if (!parser.Read(token)) return std::nullopt;
  return parser.Finish(kind);
}

}  // namespace foundation
