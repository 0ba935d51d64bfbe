/*
 * Parses cells of bounds such as "1:10|5:15", for whole and for fractional numbers, through one
 * shared template.
 */
#include "puzzle/difficulty/difficulty_const.h"

#include "foundation/text/strings.h"

namespace puzzle {
namespace {

template <class T>
bool ParseRanges(std::string_view text, std::vector<StageRange<T>>& out) {
  std::vector<StageRange<T>> ranges;
  for (const std::string& item : foundation::Split(text, '|')) {
    // Blank items take up no stage: "1:10| |5:15" gives two ranges, and 5:15 belongs to stage 2.
    if (foundation::TrimView(item).empty()) continue;
    const std::vector<std::string> bounds = foundation::Split(item, ':');
    StageRange<T>& range = ranges.emplace_back();
    if (bounds.size() != 2 || !data::ParseCell(bounds[0], range.low) || !data::ParseCell(bounds[1], range.high)) {
      return false;
    }
  }
  // Assigned after the last item has parsed, so a bad cell leaves the caller's value as it was.
  out = std::move(ranges);
  return true;
}

}  // namespace

bool ParseCell(std::string_view text, IntRanges& out) { return ParseRanges(text, out); }
bool ParseCell(std::string_view text, FloatRanges& out) { return ParseRanges(text, out); }

}  // namespace puzzle
