/*
 * Parses and writes JSON without exceptions for malformed text, and sets members by path. Both
 * parsers share one depth-limited template.
 */
#include "engine/web/wire_json.h"

#include <nlohmann/json.hpp>

namespace engine::wire_json {

using nlohmann::json;

namespace {

template <class Json>
Json ParseLimited(std::string_view text) {
  bool tooDeep = false;
  const auto limitDepth = [&](int depth, typename Json::parse_event_t, Json&) {
    // The outermost value has depth 0, so a value inside 32 containers passes and one inside 33
    // does not. Returning false merely drops values, hence the flag that discards the whole
    // result.
    tooDeep = tooDeep || depth > kMaxDepth;
    return !tooDeep;
  };
  Json value = Json::parse(text, limitDepth, /*allow_exceptions=*/false);
  return tooDeep ? Json(Json::value_t::discarded) : std::move(value);
}

}  // namespace

json Parse(std::string_view text) { return ParseLimited<json>(text); }

nlohmann::ordered_json ParseOrdered(std::string_view text) { return ParseLimited<nlohmann::ordered_json>(text); }

std::string Dump(const json& value) { return value.dump(-1, ' ', false, json::error_handler_t::replace); }

void SetAtPath(json& root, std::string_view path, json value) {
  json* node = &root;
  for (bool more = true; more;) {
    const std::size_t dot = path.find('.');
    // Anything but an object on the way is overwritten: setting "prop.Money" in {"prop":5} loses
    // the 5.
    if (!node->is_object()) *node = json::object();
    node = &(*node)[std::string(path.substr(0, dot))];
    more = dot != std::string_view::npos;
    if (more) path.remove_prefix(dot + 1);
  }
  *node = std::move(value);
}

}  // namespace engine::wire_json
