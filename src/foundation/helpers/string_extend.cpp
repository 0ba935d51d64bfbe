/*
 * Splits text into lists, grids and vectors and converts each part with a parser passed in.
 * ParseEach does the conversion for a flat list, and ParseGrid nests it, with FirstParts fixing
 * the width of each row. Errors from the parsers pass through to the caller.
 */
#include "foundation/helpers/string_extend.h"

#include "foundation/text/format.h"
#include "foundation/text/strings.h"

namespace foundation {
namespace {

template <class Parse>
auto ParseEach(const std::vector<std::string>& parts, Parse parse) {
  // decltype does not evaluate its operand, so parts[0] is not read even when the list is empty.
  std::vector<decltype(parse(parts[0]))> values;
  values.reserve(parts.size());
  for (const std::string& part : parts) values.push_back(parse(part));
  return values;
}

std::vector<std::string> FirstParts(std::string_view row, int count, char separator) {
  std::vector<std::string> parts = Split(row, separator);
  // Checked before resizing, which would otherwise fill a short row with empty strings.
  if (static_cast<int>(parts.size()) < count) throw FormatError(Format("\"{0}\" has fewer than {1} parts", row, count));
  parts.resize(count);
  return parts;
}

template <class Parse>
auto ParseGrid(std::string_view text, int col, char one, char two, Parse parse) {
  // `one` separates rows and `two` the parts within a row: "1:2|3:4" with '|', ':' and two columns
  // gives {1, 2} and {3, 4}.
  return ParseEach(Split(text, one), [&](std::string_view row) { return ParseEach(FirstParts(row, col, two), parse); });
}

}  // namespace

std::vector<int> StringExtend::ToInt(std::string_view text, char one) { return ParseEach(Split(text, one), ParseInt); }

StringExtend::Grid<int> StringExtend::ToInt(std::string_view text, int col, char one, char two) {
  return ParseGrid(text, col, one, two, ParseInt);
}

std::vector<float> StringExtend::ToFloat(std::string_view text, char one) {
  return ParseEach(Split(text, one), ParseFloat);
}

StringExtend::Grid<float> StringExtend::ToFloat(std::string_view text, int col, char one, char two) {
  return ParseGrid(text, col, one, two, ParseFloat);
}

StringExtend::Grid<std::string> StringExtend::ToStr(std::string_view text, int col, char one, char two) {
  return ParseGrid(text, col, one, two, [](const std::string& part) { return part; });
}

glm::vec2 StringExtend::ToVector2(std::string_view text) {
  const auto parts = FirstParts(Replace(Replace(text, "(", ""), ")", ""), 2, ',');
  return {ParseFloat(parts[0]), ParseFloat(parts[1])};
}

std::vector<glm::vec2> StringExtend::ToVector2(std::string_view text, char one) {
  // The lambda selects the overload for a single vector, as an overloaded name cannot be passed to
  // a template. The separator must not be a comma, which already divides the coordinates.
  return ParseEach(Split(text, one), [](std::string_view part) { return ToVector2(part); });
}

}  // namespace foundation
