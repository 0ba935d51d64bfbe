/*
 * Asks ICU where lines may break and maps its answers, which are UTF-16 offsets, back to indices
 * of characters. Of these breaks it keeps the ones that touch a wide character and have no space
 * or line end on either side.
 */
#include "engine/ui/text/line_breaks.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>

#include "engine/log.h"

namespace engine {
namespace {

bool IsWide(char32_t character) {
  const int width = u_getIntPropertyValue(static_cast<UChar32>(character), UCHAR_EAST_ASIAN_WIDTH);
  return width == U_EA_WIDE || width == U_EA_FULLWIDTH;
}

bool IsSpace(char32_t character) { return character == U' ' || character == U'\n'; }

}  // namespace

std::vector<bool> BreaksWithoutSpaces(const std::u32string& text) {
  if (std::ranges::none_of(text, IsWide)) return {};
  // The UTF-16 text that ICU reads, and the character that starts at each of its units.
  icu::UnicodeString units;
  // A character above U+FFFF takes two units and so two entries: U+20000 followed by "a" gives 0,
  // 0, 1, and then 2 for the end.
  std::vector<std::size_t> characterAt;
  for (std::size_t i = 0; i < text.size(); ++i) {
    units.append(static_cast<UChar32>(text[i]));
    characterAt.resize(static_cast<std::size_t>(units.length()), i);
  }
  // ICU reports the end of the text as a break too, so that offset needs an entry.
  characterAt.push_back(text.size());

  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<icu::BreakIterator> breaks(icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
  std::vector<bool> result(text.size(), false);
  if (U_FAILURE(status) || !breaks) {
    Log::Error(std::string("The line break rules could not be loaded: ") + u_errorName(status));
    return result;
  }
  breaks->setText(units);
  for (int32_t at = breaks->next(); at != icu::BreakIterator::DONE; at = breaks->next()) {
    const std::size_t i = characterAt[static_cast<std::size_t>(at)];
    // The first two tests also keep the indices i - 1 and i inside the text.
    if (i == 0 || i >= text.size() || IsSpace(text[i - 1]) || IsSpace(text[i])) continue;
    result[i] = IsWide(text[i - 1]) || IsWide(text[i]);
  }
  return result;
}

}  // namespace engine
