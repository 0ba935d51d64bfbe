#pragma once
// The synchronous loader of the JSON sets.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/log.h"

namespace data {

class DataCfg {
 public:
  static constexpr std::string_view DefaultJsonBundle = "config/json/";

  // The text asset at "bundle/asset", after the player's segment has had its say on the path.
  static std::optional<std::string> LoadText(const std::string& path);
  // The set `filepath` of the folder `jsonPath` (empty: the default). Missing or malformed: logged, and none.
  static std::optional<nlohmann::json> LoadJson(const std::string& filepath, const std::string& jsonPath = {});
  // The set named T::ConfigName as a list of T (needs nlohmann/json.hpp and T's from_json).
  template <class T>
  static std::optional<std::vector<T>> LoadJson() {
    try {
      if (const auto set = LoadJson(std::string(T::ConfigName))) return set->template get<std::vector<T>>();
    } catch (const std::exception& error) {
      engine::Log::Error(std::string(T::ConfigName) + ": " + error.what());
    }
    return std::nullopt;
  }
  static void Init();
  // Nothing is kept between loads.
  static void ClearInfo() {}
};

}  // namespace data
