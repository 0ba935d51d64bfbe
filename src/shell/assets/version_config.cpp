/*
 * Turns the JSON of a version file into a VersionConfig and back, and derives names and digests
 * for its bundles. Parsing works on two levels: an error in the root fields refuses the whole
 * file, while an error in one bundle entry costs only that entry and is counted. The helpers
 * report a bad value by throwing, and the two catch blocks in ParseJson log it.
 */
#include "shell/assets/version_config.h"

#include <openssl/evp.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/hex.h"
#include "engine/log.h"

namespace shell {
namespace {

using Json = nlohmann::json;

template <class T>
T ReadInteger(const Json& object, const char* key) {
  const Json& value = object.at(key);
  // The range is compared as double, which holds every 32-bit integer exactly. Without the check,
  // get would silently wrap: 4294967296 read as uint32_t would become 0.
  if (!value.is_number_integer() || value.get<double>() < std::numeric_limits<T>::min() ||
      value.get<double>() > std::numeric_limits<T>::max())
    throw std::invalid_argument(std::string(key) + " is not a 32-bit integer");
  return value.get<T>();
}

void RequireSafePath(const char* key, const std::string& path) {
  if (!IsSafeBundlePath(path)) throw std::invalid_argument(std::string(key) + " " + Json(path).dump() + " is unsafe");
}

BundleInfo ReadBundle(const Json& entry) {
  BundleInfo info;
  info.Name = entry.at("Name").get<std::string>();
  // The name is checked before the other fields because the MD5 message below quotes it.
  RequireSafePath("Name", info.Name);
  info.MD5 = entry.at("MD5").get<std::string>();
  if (!engine::IsHex(info.MD5, 32))
    throw std::invalid_argument("MD5 of " + info.Name + " is not 32 lower-case hexadecimal digits");
  info.Size = ReadInteger<uint32_t>(entry, "Size");
  if (entry.contains("CRC")) info.CRC = ReadInteger<uint32_t>(entry, "CRC");
  info.Encrypted = entry.value("Encrypted", false);
  // A missing list and an explicit null both mean no dependencies; any other value that is not a
  // list of strings throws.
  if (const auto list = entry.find("Dependency"); list != entry.end() && !list->is_null())
    list->get_to(info.Dependency);
  for (const std::string& name : info.Dependency) RequireSafePath("Dependency", name);
  return info;
}

}  // namespace

bool IsSafeBundlePath(std::string_view path) {
  const auto forbidden = [](unsigned char c) {
    return c < ' ' || c == 0x7f || std::string_view("\\:?#%").find(static_cast<char>(c)) != std::string_view::npos;
  };
  if (std::ranges::any_of(path, forbidden)) return false;
  // Between slashes, an absolute path and an empty path both show as an empty part.
  const std::string parts = std::string("/").append(path) + "/";
  // The test is for substrings, so "a..b" is refused as well as "../a". A trailing slash fails
  // too: "ui/" becomes "/ui//", which contains an empty part.
  return std::ranges::none_of(std::initializer_list<const char*>{"..", "//", "/./"},
                              [&](const char* bad) { return parts.find(bad) != std::string::npos; });
}

std::string BundleInfo::EncryptMD5(std::string_view bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_md5(), nullptr);
  return engine::ToHex({digest, size});
}

std::string BundleInfo::GetUpdatedBundleName() const {
  // When there is no slash, rfind returns npos, the largest size_t, and adding 1 wraps to 0.
  // "home" then gives "<MD5>_home".
  const std::size_t file = Name.rfind('/') + 1;  // 0 without a folder
  return Name.substr(0, file) + MD5 + "_" + Name.substr(file);
}

std::optional<VersionConfig> VersionConfig::ParseJson(std::string_view bytes, const std::string& source) {
  try {
    const Json root = Json::parse(bytes);
    VersionConfig config;
    config.VersionNum = ReadInteger<int>(root, "VersionNum");
    config.BundleRelativePath = root.at("BundleRelativePath").get<std::string>();
    // An empty folder is allowed here, but IsSafeBundlePath refuses an empty path, so the check is
    // skipped for it.
    if (!config.BundleRelativePath.empty()) RequireSafePath("BundleRelativePath", config.BundleRelativePath);
    config.NeedFixBundles = root.value("NeedFixBundles", false);
    const Json& entries = root.at("Bundles");
    if (!entries.is_array()) throw std::invalid_argument("Bundles is not an array");
    for (std::size_t i = 0; i < entries.size(); ++i) {
      // This inner try keeps one bad entry from reaching the outer catch, which would discard the
      // whole file.
      try {
        BundleInfo info = ReadBundle(entries[i]);
        // The first entry with a name wins; later ones are refused and counted.
        if (config.Find(info.Name)) throw std::invalid_argument("Name " + info.Name + " is repeated");
        config.Bundles.push_back(std::move(info));
      } catch (const std::exception& error) {
        ++config.refusedEntries;
        engine::Log::Error(source + ": bundle entry " + std::to_string(i) + " refused: " + error.what());
      }
    }
    return config;
  } catch (const std::exception& error) {
    engine::Log::Error(source + " refused: " + error.what());
    return std::nullopt;
  }
}

std::string VersionConfig::ToJson() const {
  using Ordered = nlohmann::ordered_json;
  // The ordered JSON type writes keys in the order given here instead of sorting them. The count
  // of refused entries is not written.
  Ordered entries = Ordered::array();
  for (const BundleInfo& info : Bundles) {
    entries.push_back({{"CRC", info.CRC},
                       {"Dependency", info.Dependency},
                       {"Encrypted", info.Encrypted},
                       {"MD5", info.MD5},
                       {"Name", info.Name},
                       {"Size", info.Size}});
  }
  const Ordered root = {{"VersionNum", VersionNum},
                        {"BundleRelativePath", BundleRelativePath},
                        {"NeedFixBundles", NeedFixBundles},
                        {"Bundles", entries}};
  return root.dump();
}

std::map<std::string, BundleInfo> VersionConfig::CreateDictionary() const {
  std::map<std::string, BundleInfo> byName;
  // If Bundles holds a name twice, emplace keeps the first, the same one that Find returns.
  for (const BundleInfo& info : Bundles) byName.emplace(info.Name, info);
  return byName;
}

// The pointer leads into Bundles, so adding or removing entries can invalidate it. An unknown name
// gives null.
BundleInfo* VersionConfig::Find(const std::string& name) {
  const auto it = std::ranges::find(Bundles, name, &BundleInfo::Name);
  return it == Bundles.end() ? nullptr : &*it;
}

}  // namespace shell
