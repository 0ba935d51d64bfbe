#pragma once
// Turns folders of assets into bundle files and their version file.
//
// Every folder that holds files is one bundle, named by its path below the source folder. "bundles.json" at the
// top of a source folder gives the version and, per bundle, its dependencies and whether it is enciphered:
//   {"VersionNum": 1, "Bundles": {"models/goods": {"Dependency": ["shaders"], "Encrypted": false}}}
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/asset_bundle.h"
#include "shell/assets/version_config.h"

namespace tools {

struct BundleSource {
  engine::AssetBundle::Files files;
  std::vector<std::string> dependencies;
  bool encrypted = false;
};

// Every operation throws an exception whose text says what is wrong.
struct BundleSet {
  int version = 1;
  std::string bundleFolder = "publish";
  std::string cipherKey;
  std::map<std::string, BundleSource> bundles;

  void AddFolder(const std::filesystem::path& source);

  // The layout of the streaming-assets folder.
  shell::VersionConfig WritePackage(const std::filesystem::path& folder) const;
  // The layout of a patch root: "version.txt", the version file and, beside it, the bundles under digest names.
  shell::VersionConfig WritePatch(const std::filesystem::path& folder) const;
};

}  // namespace tools
