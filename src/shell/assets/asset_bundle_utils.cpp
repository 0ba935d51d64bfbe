/*
 * Splits an asset path into its bundle and asset names.
 */
#include "shell/assets/asset_bundle_utils.h"

namespace shell::AssetBundleUtils {

bool ResolveAssetPath(std::string_view path, std::string& bundle, std::string& asset) {
  const std::size_t slash = path.rfind('/');
  // A slash at the start leaves no bundle part, so "/a" fails.
  const bool splits = slash != std::string_view::npos && slash > 0;
  bundle = splits ? path.substr(0, slash) : "";
  asset = splits ? path.substr(slash + 1) : "";
  return splits;
}

}  // namespace shell::AssetBundleUtils
