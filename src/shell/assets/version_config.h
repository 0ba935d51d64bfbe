#pragma once
// The version file: which bundles make up one version of the game's content.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

struct BundleInfo {
  uint32_t CRC = 0;  // carried along, never checked
  std::vector<std::string> Dependency;
  bool Encrypted = false;
  std::string MD5;  // of the stored bytes
  std::string Name;
  uint32_t Size = 0;

  // 32 lower-case hexadecimal digits.
  static std::string EncryptMD5(std::string_view bytes);
  // "ui/home" gives "ui/<MD5>_home".
  std::string GetUpdatedBundleName() const;

  bool operator==(const BundleInfo&) const = default;
};

struct VersionConfig {
  int VersionNum = 0;
  std::string BundleRelativePath;
  bool NeedFixBundles = false;
  std::vector<BundleInfo> Bundles;
  // Entries that ParseJson left out; a set with any is incomplete. Not part of the file.
  int refusedEntries = 0;

  // None for a malformed file or an unsafe bundle folder. An entry that is malformed, repeats a name or could not
  // safely become a path is left out. Every error is logged with `source`.
  static std::optional<VersionConfig> ParseJson(std::string_view bytes, const std::string& source);
  std::string ToJson() const;
  std::map<std::string, BundleInfo> CreateDictionary() const;
  BundleInfo* Find(const std::string& name);
};

// A relative path that stays below its base folder, on disk and in an address.
bool IsSafeBundlePath(std::string_view path);

}  // namespace shell
