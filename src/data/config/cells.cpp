/*
 * Turns the text of one CSV cell into a typed value. Number overloads store a result only when it
 * parsed; lists and maps are built in a local container first, so a bad piece leaves the caller's
 * value untouched.
 */
#include "data/config/cells.h"

#include <strings.h>

#include "foundation/text/parse.h"
#include "shell/assets/asset_ref.h"

namespace data {
namespace {

template <class T>
bool Store(const std::optional<T>& parsed, T& out) {
  if (parsed) out = *parsed;
  return parsed.has_value();
}

template <class T>
bool ParseList(std::string_view text, std::vector<T>& out) {
  std::vector<T> list;
  // Empty pieces are skipped: "1||3" gives two items, and an empty text gives an empty list.
  for (const std::string_view item : SplitCells(text, '|'))
    if (!item.empty() && !ParseCell(item, list.emplace_back())) return false;
  out = std::move(list);
  return true;
}

template <class V>
bool ParseMap(std::string_view text, OrderedMap<int, V>& out) {
  OrderedMap<int, V> map;
  for (const std::string_view item : SplitCells(text, '|')) {
    const std::vector<std::string_view> parts = SplitCells(item, ':');
    // An item without exactly one colon is passed over, while a repeated key or an unreadable key
    // or value rejects the whole cell.
    if (parts.size() != 2) continue;
    int key = 0;
    if (!ParseCell(parts[0], key) || map.contains(key) || !ParseCell(parts[1], map[key])) return false;
  }
  out = std::move(map);
  return true;
}

}  // namespace

std::vector<std::string_view> SplitCells(std::string_view text, char separator) {
  std::vector<std::string_view> cells;
  // The piece after the last separator is pushed behind the loop, so an empty text still yields
  // one empty piece.
  for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
    cells.push_back(text.substr(0, end));
  cells.push_back(text);
  return cells;
}

bool ParseCell(std::string_view text, int& out) { return Store(foundation::TryParseInt(text), out); }
bool ParseCell(std::string_view text, int64_t& out) { return Store(foundation::TryParseLong(text), out); }
bool ParseCell(std::string_view text, float& out) { return Store(foundation::TryParseFloat(text), out); }

bool ParseCell(std::string_view text, bool& out) {
  // Text other than "true" in some letter case, "1" included, reads as false without an error. The
  // length test comes first because a view need not end in a null character.
  out = text.size() == 4 && strncasecmp(text.data(), "True", 4) == 0;
  return true;
}

bool ParseCell(std::string_view text, std::string& out) {
  out = text;
  return true;
}

bool ParseCell(std::string_view text, IntList& out) { return ParseList(text, out); }
bool ParseCell(std::string_view text, FloatList& out) { return ParseList(text, out); }
bool ParseCell(std::string_view text, TextList& out) { return ParseList(text, out); }
bool ParseCell(std::string_view text, IntMap& out) { return ParseMap(text, out); }
bool ParseCell(std::string_view text, FloatMap& out) { return ParseMap(text, out); }

bool ParseCell(std::string_view text, AssetCell& out) {
  out = shell::AssetRef::Parse(text);
  return true;
}

}  // namespace data
