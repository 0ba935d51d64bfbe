#pragma once
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/log.h"

namespace shell {

// None without a text, or, logged with `source`, for one that is not valid JSON.
inline std::optional<nlohmann::json> ParseJsonText(const std::optional<std::string>& text, const std::string& source) {
  if (!text) return std::nullopt;
  try {
    return std::make_optional(nlohmann::json::parse(*text));
  } catch (const nlohmann::json::exception& error) {
    engine::Log::Error(source + " is not valid JSON: " + error.what());
    return std::nullopt;
  }
}

// What object.value(key, fallback) gives for an int, but a number beyond int's range, which the JSON library would
// convert with undefined behaviour or wrap, is a std::out_of_range naming the key.
inline int IntMember(const nlohmann::json& object, const std::string& key, int fallback) {
  const auto member = object.find(key);
  if (member == object.end()) return fallback;
  if (member->is_number()) {
    const double number = member->get<double>();
    if (!(number >= std::numeric_limits<int>::min() && number < std::numeric_limits<int>::max() + 1.0))
      throw std::out_of_range(key + " is out of range");
  }
  return member->get<int>();
}

}  // namespace shell
