/*
 * Runs UTF-8 text through a DFAMatcher as UTF-16, either to report a blocked word or to overwrite
 * it, and keeps one default filter and any number of named ones in a shared service.
 */
#include "shell/language/text_filter.h"

#include <algorithm>
#include <map>

#include "engine/services.h"
#include "shell/language/utf16.h"

namespace shell {
namespace {
struct Filters {
  TextFilter standard;
  // A std::map keeps its elements in place, so references from GetFilter survive later insertions.
  std::map<std::string, TextFilter> named;
};
}  // namespace

bool TextFilter::CheckWord(std::string_view word) const { return matcher_.MatchWord(ToUtf16(word)); }

std::string TextFilter::AlterWord(std::string_view word, char16_t replacement) {
  std::u16string text = ToUtf16(word);
  // Text without a match is returned as it came, with no conversion back.
  if (!matcher_.MatchWord(text, &resultReceiver_)) return std::string(word);
  // Masked by position: replacing by content would let a short word break up a longer one later in the text.
  for (const auto& [start, end] : resultReceiver_) std::fill(text.begin() + start, text.begin() + end + 1, replacement);
  return ToUtf8(text);
}

bool TextFilter::IsComboCode(std::string_view text) {
  constexpr std::string_view kMarks = "[:]";
  std::size_t found = 0;
  // Looks for the three marks in order with anything between: "[a:b]" matches, while "[a" and
  // ":b]" on separate lines do not.
  for (char c : text) {
    if (c == '\n') found = 0;
    if (c == kMarks[found] && ++found == kMarks.size()) return true;
  }
  return false;
}

bool TextFilter::ContainInvalidSymbols(std::string_view text) {
  const auto valid = [](char16_t c) {
    return (c >= u'\u4E00' && c <= u'\u9FA5') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
  };
  // Empty text counts as invalid.
  return text.empty() || !std::ranges::all_of(ToUtf16(text), valid);
}

TextFilter& TextFilterCenter::Default() { return engine::Service<Filters>().standard; }

TextFilter& TextFilterCenter::GetFilter(const std::string& key) { return engine::Service<Filters>().named[key]; }

}  // namespace shell
