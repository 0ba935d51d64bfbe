#pragma once
#include <string>

namespace shell {

// One configured language.
struct ConfigurationData {
  int index = 0;
  std::string name;      // also its table's file name
  std::string describe;  // as the settings list shows it
};

// One entry of a language's table; -1 keeps the label's own size or font.
struct LanguageData {
  std::string value;  // a text, or the name of a picture or template
  int fontSize = -1;
  int fontIndex = -1;
};

enum class LanguageDataType { Word = 0, Picture = 1, Template = 2 };

}  // namespace shell
