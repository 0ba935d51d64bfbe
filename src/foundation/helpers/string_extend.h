#pragma once
// Lists and grids written in one text ("1:2|3:4"). A part that is no number, or a row with fewer than `col` parts,
// throws FormatError; parts beyond `col` are ignored.
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "foundation/text/parse.h"

namespace foundation {

class StringExtend {
 public:
  template <class T>
  using Grid = std::vector<std::vector<T>>;

  static std::vector<int> ToInt(std::string_view text, char one);
  static Grid<int> ToInt(std::string_view text, int col, char one, char two);
  static std::vector<float> ToFloat(std::string_view text, char one);
  static Grid<float> ToFloat(std::string_view text, int col, char one, char two);
  static Grid<std::string> ToStr(std::string_view text, int col, char one, char two);
  // "(1.5,2)".
  static glm::vec2 ToVector2(std::string_view text);
  static std::vector<glm::vec2> ToVector2(std::string_view text, char one);
};

}  // namespace foundation
