#pragma once
// Checks and masks player-written text (UTF-8) against a list of blocked words.
#include <string>
#include <string_view>
#include <vector>

#include "shell/language/dfa_matcher.h"

namespace shell {

class TextFilter {
 public:
  void LoadKeyWords(const std::vector<std::string>& words) { matcher_.AddWords(words); }
  // True when a blocked word occurs.
  bool CheckWord(std::string_view word) const;
  // Every UTF-16 code unit of a blocked word becomes the replacement.
  std::string AlterWord(std::string_view word, char16_t replacement = u'*');

  // True when a line of the text holds a pair of the form [x:y].
  static bool IsComboCode(std::string_view text);
  // False only for a text made wholly of CJK ideographs and the letters A-Z and a-z.
  static bool ContainInvalidSymbols(std::string_view text);

 private:
  DFAMatcher matcher_;
  std::vector<DFAMatcher::Result> resultReceiver_;
};

class TextFilterCenter {
 public:
  static TextFilter& Default();
  // Created empty on first request.
  static TextFilter& GetFilter(const std::string& key);
};

}  // namespace shell
