#pragma once
// The cell kinds of the CSV files. ParseCell returns false for a text that is not of the kind; a column with a
// form of its own declares another overload beside its type.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/config/ordered_map.h"

namespace shell {
class AssetRef;
}

namespace data {

using IntList = std::vector<int>;           // 1|2|3
using FloatList = std::vector<float>;       // 0.5|1.5
using TextList = std::vector<std::string>;  // a|b
using IntMap = OrderedMap<int, int>;        // 1:10|2:20
using FloatMap = OrderedMap<int, float>;    // 1:0.5|2:1.5
// bundle/path/asset; null when the cell names no asset.
using AssetCell = std::shared_ptr<shell::AssetRef>;

// The pieces between separators, empty ones included, as views into `text`.
std::vector<std::string_view> SplitCells(std::string_view text, char separator);

bool ParseCell(std::string_view text, int& out);
bool ParseCell(std::string_view text, int64_t& out);
bool ParseCell(std::string_view text, float& out);
bool ParseCell(std::string_view text, bool& out);
bool ParseCell(std::string_view text, std::string& out);
bool ParseCell(std::string_view text, IntList& out);
bool ParseCell(std::string_view text, FloatList& out);
bool ParseCell(std::string_view text, TextList& out);
bool ParseCell(std::string_view text, IntMap& out);
bool ParseCell(std::string_view text, FloatMap& out);
bool ParseCell(std::string_view text, AssetCell& out);

// An enumeration is written as its number.
template <class E>
requires std::is_enum_v<E>
bool ParseCell(std::string_view text, E& out) {
  int number = 0;
  if (!ParseCell(text, number)) return false;
  out = static_cast<E>(number);
  return true;
}

}  // namespace data
