/*
 * Reads numbers and booleans from text in two layers: the Try functions return nothing on bad
 * input, and the Parse functions wrap them and turn that nothing into a FormatError. The number
 * types share one template, so a change there reaches them all.
 */
#include "foundation/text/parse.h"

#include <charconv>
#include <cmath>
#include <string>

#include "foundation/text/strings.h"

namespace foundation {
namespace {

template <class T>
std::optional<T> TryParseNumber(std::string_view text) {
  text = TrimView(text);
  // std::from_chars takes a minus sign but no plus, so one plus is dropped here; "+-5" keeps its
  // plus and therefore fails.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up, so "12a" fails, as does an empty text. The isfinite test turns
  // away "inf" and "nan", which from_chars reads for floating types.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

template <class T>
T Required(std::optional<T> value, std::string_view text, const char* expected) {
  if (!value) throw FormatError("\"" + std::string(text) + "\" is not " + expected);
  return *value;
}

}  // namespace

std::optional<int> TryParseInt(std::string_view text) { return TryParseNumber<int>(text); }
std::optional<int64_t> TryParseLong(std::string_view text) { return TryParseNumber<int64_t>(text); }
std::optional<float> TryParseFloat(std::string_view text) { return TryParseNumber<float>(text); }
std::optional<double> TryParseDouble(std::string_view text) { return TryParseNumber<double>(text); }

std::optional<bool> TryParseBool(std::string_view text) {
  const std::string word = ToLower(TrimView(text));
  if (word != "true" && word != "false") return std::nullopt;
  return word == "true";
}

int ParseInt(std::string_view text) { return Required(TryParseInt(text), text, "an integer"); }
int64_t ParseLong(std::string_view text) { return Required(TryParseLong(text), text, "an integer"); }
float ParseFloat(std::string_view text) { return Required(TryParseFloat(text), text, "a number"); }
double ParseDouble(std::string_view text) { return Required(TryParseDouble(text), text, "a number"); }
bool ParseBool(std::string_view text) { return Required(TryParseBool(text), text, "true or false"); }

}  // namespace foundation
