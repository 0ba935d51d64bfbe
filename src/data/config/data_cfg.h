#pragma once
// The synchronous loader of the JSON sets.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace data {

class DataCfg {
 public:
  static constexpr std::string_view DefaultJsonBundle = "config/json/";

  // The text asset at "bundle/asset", after the player's segment has had its say on the path.
  static std::optional<std::string> LoadText(const std::string& path);
  // The set `filepath` of the folder `jsonPath` (empty: the default). Missing or malformed: logged, and none.
  static std::optional<nlohmann::json> LoadJson(const std::string& filepath, const std::string& jsonPath = {});
  static void Init();
};

}  // namespace data
