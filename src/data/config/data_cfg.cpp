/*
 * Turns a configuration path into text or parsed JSON. A path first goes through the label
 * manager's replacements, is then resolved to a bundle and an asset name, and the loaded text goes
 * on to the JSON parser.
 */
#include "data/config/data_cfg.h"

#include <nlohmann/json.hpp>

#include "data/config/cf_const.h"
#include "data/labels/user_label_manager.h"
#include "shell/assets/asset_bundle_manager.h"
#include "shell/assets/asset_bundle_utils.h"
#include "shell/assets/json_text.h"

namespace data {

std::optional<std::string> DataCfg::LoadText(const std::string& path) {
  std::string bundleName, assetName;
  const std::string replaced = UserLabelManager::Instance().GetReplacement(path);
  if (!shell::AssetBundleUtils::ResolveAssetPath(replaced, bundleName, assetName)) return std::nullopt;
  auto& bundles = shell::AssetBundleManager::Instance();
  const auto asset = bundles.LoadAsset<engine::TextAsset>(bundleName, assetName);
  if (!asset) return std::nullopt;
  bundles.UnloadAssetBundle(bundleName);
  return asset->text;
}

std::optional<nlohmann::json> DataCfg::LoadJson(const std::string& filepath, const std::string& jsonPath) {
  // Nothing is inserted between the two parts, so a folder must bring its own trailing slash:
  // "UserGroupConfig" without a folder becomes "config/json/UserGroupConfig".
  const std::string path = (jsonPath.empty() ? std::string(DefaultJsonBundle) : jsonPath) + filepath;
  return shell::ParseJsonText(LoadText(path), path);
}

void DataCfg::Init() { cf_const::Init(); }

}  // namespace data
