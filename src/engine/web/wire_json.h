#pragma once
// JSON as it travels between the game and its service. Nothing here throws on bad input.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace engine::wire_json {

// Deeper values are refused, so that no peer can exhaust the stack of whoever walks them.
inline constexpr int kMaxDepth = 32;

// A discarded value when the text is not JSON or nests too deeply.
nlohmann::json Parse(std::string_view text);
// The same, keeping the members of objects in the order of the text.
nlohmann::ordered_json ParseOrdered(std::string_view text);
// Compact text; bytes that are not UTF-8 become U+FFFD.
std::string Dump(const nlohmann::json& value);
// Sets the member that a dotted path ("prop.Money") names, making objects on the way.
void SetAtPath(nlohmann::json& root, std::string_view path, nlohmann::json value);

}  // namespace engine::wire_json
