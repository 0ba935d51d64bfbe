/*
 * Collects asset files in memory and writes them as bundle files with a version file that lists
 * them. AddFolder can be called for several source folders before WritePackage or WritePatch. Both
 * of these go through Write and differ in where the bundles lie and how they are named. Each
 * bundle is checked and packed just before it is written, so a failure can leave earlier bundles
 * on disk, but no version file that lists them.
 */
#include "packbundles/bundle_packer.h"

#include <zlib.h>

#include <functional>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/files.h"
#include "shell/assets/bundle_catalog.h"
#include "shell/assets/xxtea.h"

namespace tools {
namespace {

namespace fs = std::filesystem;
using shell::BundleCatalog;

std::string ReadFile(const fs::path& file) {
  auto bytes = engine::files::Read(file);
  if (!bytes) throw std::runtime_error("cannot read " + file.string());
  return std::move(*bytes);
}

void WriteFile(const fs::path& file, std::string_view bytes) {
  if (!engine::files::Write(file, bytes)) throw std::runtime_error("cannot write " + file.string());
}

fs::path VersionFile(const fs::path& folder) {
  return folder / (std::string(BundleCatalog::DefaultVersionFile) + BundleCatalog::Suffix);
}

void ReadManifest(const fs::path& file, BundleSet& set) {
  try {
    const auto manifest = nlohmann::json::parse(ReadFile(file));
    // The current value is the default, so a manifest that leaves a key out keeps what an earlier
    // one set.
    set.version = manifest.value("VersionNum", set.version);
    // items() refers to the object that it is called on, so the entries need a variable that lives
    // through the loop.
    const auto entries = manifest.value("Bundles", nlohmann::json::object());
    for (const auto& [name, entry] : entries.items()) {
      // This creates the bundle if its files have not been read yet, so the order in which the
      // folder is walked does not matter. A bundle that never gets files is refused when it is
      // packed.
      BundleSource& bundle = set.bundles[name];
      bundle.dependencies = entry.value("Dependency", bundle.dependencies);
      bundle.encrypted = entry.value("Encrypted", bundle.encrypted);
    }
  } catch (const nlohmann::json::exception& error) {
    throw std::runtime_error(file.string() + ": " + error.what());
  }
}

std::string StoredBytes(const BundleSet& set, const std::string& name, const BundleSource& bundle) {
  const auto refuse = [&](const std::string& why) { throw std::runtime_error("bundle " + name + " " + why); };
  if (!shell::IsSafeBundlePath(name) || name == "vc") refuse("has a name that cannot be used");
  if (bundle.encrypted && set.cipherKey.empty()) refuse("is to be enciphered, but no key is set");
  for (const std::string& dependency : bundle.dependencies)
    if (!set.bundles.contains(dependency)) refuse("depends on the unknown bundle " + dependency);
  std::set<std::string> assetNames;
  // Assets are told apart by file name without extension: icon.png and icon.mesh in one bundle are
  // refused.
  for (const auto& [file, content] : bundle.files)
    if (!assetNames.insert(fs::path(file).stem()).second) refuse("holds two assets named like " + file);

  const auto archive = engine::AssetBundle::Pack(bundle.files);
  if (!archive) refuse("has no files or cannot be packed");
  return bundle.encrypted ? shell::xxtea::Encrypt(*archive, set.cipherKey) : *archive;
}

// The version file goes last, so that it never names a bundle that is not there.
shell::VersionConfig Write(const BundleSet& set, const fs::path& versionFile, const fs::path& bundleFolder,
                           const std::function<std::string(const shell::BundleInfo&)>& fileName) {
  shell::VersionConfig config;
  config.VersionNum = set.version;
  config.BundleRelativePath = set.bundleFolder;
  for (const auto& [name, bundle] : set.bundles) {
    const std::string bytes = StoredBytes(set, name, bundle);
    // Checksum, digest and size are taken from the stored bytes, after any enciphering, so they
    // match the file on disk. The file name is derived from this record, which therefore has to be
    // complete first.
    const shell::BundleInfo info{
        .CRC = static_cast<uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size())),
        .Dependency = bundle.dependencies,
        .Encrypted = bundle.encrypted,
        .MD5 = shell::BundleInfo::EncryptMD5(bytes),
        .Name = name,
        .Size = static_cast<uint32_t>(bytes.size())};
    WriteFile(bundleFolder / (fileName(info) + BundleCatalog::Suffix), bytes);
    config.Bundles.push_back(info);
  }
  WriteFile(versionFile, config.ToJson());
  return config;
}

}  // namespace

void BundleSet::AddFolder(const fs::path& source) {
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(source)) {
    const fs::path relative = entry.path().lexically_relative(source);
    const std::string file = relative.filename();
    if (!entry.is_regular_file() || file.starts_with('.')) continue;
    // Only the file at the top of the source folder matches; one of the same name further down is
    // packed as an asset.
    if (relative == "bundles.json") {
      ReadManifest(entry.path(), *this);
    } else if (relative.has_parent_path()) {
      // models/goods/apple.mesh goes into the bundle models/goods under the name apple.mesh.
      // emplace does not replace an entry, so a second source folder with the same file is an
      // error and not an override.
      if (!bundles[relative.parent_path()].files.emplace(file, ReadFile(entry.path())).second)
        throw std::runtime_error(relative.string() + " is in two source folders");
    } else if (file != "README.md") {
      throw std::runtime_error(entry.path().string() + " lies in no bundle folder");
    }
  }
}

shell::VersionConfig BundleSet::WritePackage(const fs::path& folder) const {
  return Write(*this, VersionFile(folder), folder / bundleFolder, &shell::BundleInfo::Name);
}

shell::VersionConfig BundleSet::WritePatch(const fs::path& folder) const {
  const fs::path versionFile = VersionFile(folder);
  // The bundles go into the version file's own folder, which need not be the patch root if that
  // file's name contains a folder.
  shell::VersionConfig config =
      Write(*this, versionFile, versionFile.parent_path(), &shell::BundleInfo::GetUpdatedBundleName);
  // Written last, so that the new number appears only once the files that it stands for are in
  // place.
  WriteFile(folder / "version.txt", std::to_string(version) + "\n");
  return config;
}

}  // namespace tools
