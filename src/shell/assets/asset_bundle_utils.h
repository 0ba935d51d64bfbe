#pragma once
#include <string>
#include <string_view>

namespace shell::AssetBundleUtils {

// Splits at the last "/". False, with both outputs empty, for a blank path or one without a bundle part.
bool ResolveAssetPath(std::string_view path, std::string& bundle, std::string& asset);

}  // namespace shell::AssetBundleUtils
