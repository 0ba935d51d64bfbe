#pragma once
// The version file in use and where each of its bundles lies, downloaded or packaged.
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "shell/assets/version_config.h"

namespace shell {

class BundleCatalog {
 public:
  static constexpr const char* Suffix = ".bytes";
  static constexpr const char* DefaultVersionFile = "publish/vc";

  // Takes the downloaded version file unless it is damaged or the package is newer.
  void LoadLocalVersionFile(const std::string& relativePath);
  // Writes the downloaded version file and, when that worked, puts it in use.
  bool SaveVersionConfig(const VersionConfig& config);
  // Puts it in use for this run only.
  void Use(VersionConfig config);
  const VersionConfig& LocalVersionConfig() const { return localVersionConfig_; }
  int VersionNumber() const { return localVersionConfig_.VersionNum; }

  // A base name that has localised variants ("ui" for "ui.en") gets the wanted extension.
  std::string GetBundleName(const std::string& name) const;
  const std::string& LocalizeExtension() const { return localizeExtension_; }
  void SetLocalizeExtension(std::string extension) { localizeExtension_ = std::move(extension); }

  // Null when the name is not listed.
  const BundleInfo* GetBundleInfo(const std::string& name) const;
  bool AssetBundleExists(const std::string& name) const { return GetBundleInfo(name) != nullptr; }
  const std::vector<std::string>* GetAssetBundleDependency(const std::string& name) const;
  uint32_t GetAssetBundleSize(const std::string& name) const;

  std::filesystem::path GetUpdatedVersionFilePath() const;
  std::filesystem::path GetUpdatedPath(const BundleInfo& bundle) const {
    return GetUpdatedPath(bundle, localVersionConfig_);
  }
  std::filesystem::path GetUpdatedPath(const BundleInfo& bundle, const VersionConfig& config) const;
  std::filesystem::path GetInPackagePath(const std::string& name) const;

 private:
  std::string localVersionFileRelativePath_ = DefaultVersionFile;
  VersionConfig localVersionConfig_;
  std::string packagedBundleFolder_;  // stays when an update brings another folder
  std::map<std::string, BundleInfo> bundleInfoDict_;
  std::set<std::string> localizedBundleSet_;
  std::string localizeExtension_;
};

}  // namespace shell
