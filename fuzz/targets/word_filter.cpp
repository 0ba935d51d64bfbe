// The word filter: player-written text against the shipped word list, and a list made of the input's own lines.
#include <fstream>
#include <iterator>

#include "foundation/text/strings.h"
#include "shell/language/text_filter.h"
#include "support/target.h"

namespace {

shell::TextFilter& ShippedFilter() {
  static shell::TextFilter filter = [] {
    std::ifstream file(TROVIX_ASSETS "/resources/WordsBlock.txt", std::ios::binary);
    const std::string words{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    shell::TextFilter loaded;
    loaded.LoadKeyWords(foundation::Split(foundation::Replace(words, "\r\n", "\n"), '\n'));
    return loaded;
  }();
  return filter;
}

void Check(shell::TextFilter& filter, std::string_view text) {
  filter.CheckWord(text);
  filter.AlterWord(text);
}

}  // namespace

void fuzz::Target(std::string_view input) {
  Check(ShippedFilter(), input);
  shell::TextFilter::IsComboCode(input);
  shell::TextFilter::ContainInvalidSymbols(input);

  shell::TextFilter own;
  own.LoadKeyWords(foundation::Split(input, '\n'));
  Check(own, input);
}
