#pragma once
#include <optional>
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

}  // namespace shell
