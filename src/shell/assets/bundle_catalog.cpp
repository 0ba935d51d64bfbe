/*
 * Picks the version file in use, indexes its bundles by name and derives the paths of the stored
 * files. LoadLocalVersionFile chooses between the downloaded and the packaged file, and
 * SaveVersionConfig writes a new one; both then hand the config to Use, which rebuilds the lookup
 * tables. Lookups map the name through GetBundleName first, while GetInPackagePath takes it as
 * given. LoadLocalVersionFile has to run before packaged paths are asked for, since it sets their
 * folder.
 */
#include "shell/assets/bundle_catalog.h"

#include "engine/app_version.h"
#include "engine/engine.h"
#include "engine/files.h"
#include "engine/log.h"

namespace shell {
namespace {

namespace fs = std::filesystem;

const fs::path& PackageFolder() { return engine::Engine::Current().GetFolders().streamingAssets; }

// Downloads lie under the app version, so another app version does not pick them up.
fs::path VersionFolder() { return engine::Engine::Current().GetFolders().persistentData / engine::kAppVersion; }

std::optional<VersionConfig> ReadVersionFile(const fs::path& file) {
  const auto text = engine::files::Read(file);
  return text ? VersionConfig::ParseJson(*text, "version file " + file.string()) : std::nullopt;
}

}  // namespace

void BundleCatalog::LoadLocalVersionFile(const std::string& relativePath) {
  localVersionFileRelativePath_ = relativePath;
  const fs::path downloadedFile = GetUpdatedVersionFilePath();
  std::optional<VersionConfig> downloaded = ReadVersionFile(downloadedFile);
  // One refused entry is enough to discard the downloaded file in favour of the packaged one.
  if (downloaded && downloaded->refusedEntries > 0) downloaded.reset();

  const fs::path packagedFile = PackageFolder() / (relativePath + Suffix);
  const std::optional<VersionConfig> packaged = ReadVersionFile(packagedFile);
  if (!packaged) engine::Log::Error("packaged version file is missing or unreadable: " + packagedFile.string());
  packagedBundleFolder_ = packaged ? packaged->BundleRelativePath : "";

  // With download 7 and package 9, the folder of the downloaded version file is deleted and 9 is
  // used. Equal numbers keep the download, as does an unreadable package.
  if (downloaded && packaged && downloaded->VersionNum < packaged->VersionNum) {
    downloaded.reset();
    std::error_code ignored;
    fs::remove_all(downloadedFile.parent_path(), ignored);
  }
  Use(downloaded ? *downloaded : packaged.value_or(VersionConfig{}));
  engine::files::MakeDirs(VersionFolder() / localVersionConfig_.BundleRelativePath);
}

bool BundleCatalog::SaveVersionConfig(const VersionConfig& config) {
  const fs::path file = GetUpdatedVersionFilePath();
  // Written before it is used, so a failed write leaves the old config in place.
  if (!engine::files::Write(file, config.ToJson())) {
    engine::Log::Error("version file cannot be written: " + file.string());
    return false;
  }
  Use(config);
  return true;
}

void BundleCatalog::Use(VersionConfig config) {
  localVersionConfig_ = std::move(config);
  bundleInfoDict_ = localVersionConfig_.CreateDictionary();
  localizedBundleSet_.clear();
  // The cut is at the first dot: "ui.en" and "ui.fr" both add "ui".
  for (const auto& [name, info] : bundleInfoDict_)
    if (const std::size_t dot = name.find('.'); dot != std::string::npos)
      localizedBundleSet_.insert(name.substr(0, dot));
}

std::string BundleCatalog::GetBundleName(const std::string& name) const {
  // A full name such as "ui.en" passes unchanged, because the set holds only names without a dot.
  return localizedBundleSet_.contains(name) ? name + "." + localizeExtension_ : name;
}

// The pointer leads into bundleInfoDict_ and must not be kept across a call of Use.
const BundleInfo* BundleCatalog::GetBundleInfo(const std::string& name) const {
  const auto it = bundleInfoDict_.find(GetBundleName(name));
  return it == bundleInfoDict_.end() ? nullptr : &it->second;
}

const std::vector<std::string>* BundleCatalog::GetAssetBundleDependency(const std::string& name) const {
  const BundleInfo* info = GetBundleInfo(name);
  return info ? &info->Dependency : nullptr;
}

uint32_t BundleCatalog::GetAssetBundleSize(const std::string& name) const {
  const BundleInfo* info = GetBundleInfo(name);
  return info ? info->Size : 0;
}

fs::path BundleCatalog::GetUpdatedVersionFilePath() const {
  return VersionFolder() / (localVersionFileRelativePath_ + Suffix);
}

fs::path BundleCatalog::GetUpdatedPath(const BundleInfo& bundle, const VersionConfig& config) const {
  // The folder comes from the given config, so the updater can ask for paths under a version not
  // yet in use.
  return VersionFolder() / config.BundleRelativePath / (bundle.GetUpdatedBundleName() + Suffix);
}

fs::path BundleCatalog::GetInPackagePath(const std::string& name) const {
  return PackageFolder() / packagedBundleFolder_ / (name + Suffix);
}

}  // namespace shell
