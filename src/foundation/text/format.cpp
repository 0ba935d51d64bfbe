/*
 * Expands a format string in one pass from left to right, copying plain characters and replacing
 * items by their argument's text. Each argument is stored as one of a few value types, and that
 * type decides how its format part is read. Bad items do not stop the pass: they stay in the text,
 * and one error is logged at the end for the whole string.
 */
#include "foundation/text/format.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "engine/log.h"
#include "foundation/text/number_format.h"
#include "foundation/text/parse.h"
#include "foundation/text/strings.h"

namespace foundation {
namespace {

constexpr int kMaxAlignment = 1000;

// `item` is "index[,alignment][:format]".
std::optional<std::string> FormatItem(std::string_view item, std::span<const FormatArg> args) {
  // The colon is searched first, so a comma in the format part, as in "{0:#,##0}", is not taken
  // for an alignment.
  const std::size_t colon = item.find(':');
  const std::string_view head = item.substr(0, colon);
  const std::size_t comma = head.find(',');
  const auto index = TryParseInt(head.substr(0, comma));
  const auto alignment = comma == head.npos ? 0 : TryParseInt(head.substr(comma + 1));
  if (!index || *index < 0 || static_cast<std::size_t>(*index) >= args.size()) return std::nullopt;
  // The limit bounds the padding an item can ask for and keeps the negation below from
  // overflowing.
  if (!alignment || *alignment < -kMaxAlignment || *alignment > kMaxAlignment) return std::nullopt;

  std::string text = args[*index].Text(colon == item.npos ? std::string_view() : item.substr(colon + 1));
  if (*alignment >= 0) return PadLeft(std::move(text), *alignment, ' ');
  // A negative alignment pads on the right: "ab" with -5 gets three spaces. The maximum keeps
  // longer text from being cut.
  text.resize(std::max<std::size_t>(text.size(), -*alignment), ' ');
  return text;
}

}  // namespace

void FormatArg::SetText(std::string_view text) { value_ = std::string(text); }
void FormatArg::Set(int64_t value) { value_ = value; }
void FormatArg::Set(uint64_t value) { value_ = value; }
void FormatArg::Set(float value) { value_ = value; }
void FormatArg::Set(double value) { value_ = value; }
void FormatArg::Set(DateTime value) { value_ = value; }

// Strings ignore the format, and so do flags and characters, which are stored as strings.
std::string FormatArg::Text(std::string_view format) const {
  return std::visit(
      [format]<class T>(const T& value) -> std::string {
        if constexpr (std::is_same_v<T, std::string>)
          return value;
        else if constexpr (std::is_same_v<T, DateTime>)
          return format.empty() ? value.ToString() : value.ToString(format);
        else
          return FormatNumber(value, format);
      },
      value_);
}

std::string FormatList(std::string_view format, std::span<const FormatArg> args) {
  std::string text;
  bool malformed = false;
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (c != '{' && c != '}') {
      text += c;
      continue;
    }
    // A doubled brace yields one; the extra increment skips its twin.
    if (i + 1 < format.size() && format[i + 1] == c) {
      text += format[i++];
      continue;
    }
    // A closing brace reached here has no opening one, so it counts as malformed.
    const std::size_t close = c == '{' ? format.find('}', i) : format.npos;
    const auto item = close == format.npos ? std::nullopt : FormatItem(format.substr(i + 1, close - i - 1), args);
    if (item) {
      text += *item;
      i = close;
    } else {
      malformed = true;
      // Just the brace is copied and scanning resumes behind it. With one argument, "{5}"
      // therefore comes out unchanged, its closing brace failing in turn.
      text += c;
    }
  }
  if (malformed)
    engine::Log::Error("Format \"" + std::string(format) + "\" does not fit " + std::to_string(args.size()) +
                       " arguments");
  return text;
}

}  // namespace foundation
