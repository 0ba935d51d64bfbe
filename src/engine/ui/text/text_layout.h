#pragma once
// Breaks text into lines and places its characters.
#include <string_view>
#include <vector>

#include "engine/rect.h"
#include "engine/ui/alignment.h"

namespace engine {

class Font;

struct TextSettings {
  float fontSize = 28;
  float minFontSize = 0;  // above 0: the text shrinks down to this size to fit its box
  float lineSpacing = 1;
  Alignment alignment = Alignment::Center;
  bool wrap = false;
  bool operator==(const TextSettings&) const = default;
};

struct PlacedCharacter {
  char32_t character = 0;
  glm::vec2 pen{0.f};  // on the baseline
  float advance = 0;
};

struct TextLayout {
  std::vector<PlacedCharacter> characters;  // spaces and line ends too
  glm::vec2 end{0.f};                       // the pen behind the last character
  glm::vec2 size{0.f};
  float fontSize = 0;
  int lineCount = 0;
};

TextLayout LayOutText(std::string_view utf8, const Font& font, const TextSettings& settings, const Rect& box);

}  // namespace engine
