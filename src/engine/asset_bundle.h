#pragma once
// An asset bundle: a ZIP archive of files. An asset's name is its file name without the extension.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

struct zip;

namespace engine {

struct TextAsset {
  std::string name;
  std::string text;
};

class AssetBundle {
 public:
  // File name to content.
  using Files = std::map<std::string, std::string>;
  using Assets = std::vector<std::shared_ptr<void>>;

  // The archive of these files; the same files always give the same bytes.
  static std::optional<std::string> Pack(const Files& files);
  // Null when the bytes are no archive. Touches nothing of the engine, so any thread may call it.
  static std::shared_ptr<AssetBundle> FromMemory(std::string name, std::string bytes);

  AssetBundle(std::string name, std::string bytes);
  AssetBundle(const AssetBundle&) = delete;
  AssetBundle& operator=(const AssetBundle&) = delete;

  const std::string& Name() const { return name_; }
  // By whole file name or by asset name.
  std::optional<std::string> ReadBytes(const std::string& name) const;

  // A TextAsset is a text file itself. Any other type is what Resources makes of the path "<bundle>/<asset>".
  std::shared_ptr<void> LoadAsset(const std::string& assetName, std::type_index type);
  Assets LoadAllAssets(std::type_index type) { return LoadEach(type, nullptr); }
  // The asset and those named "<asset>.<part>".
  Assets LoadAssetWithSubAssets(const std::string& assetName, std::type_index type) {
    return LoadEach(type, &assetName);
  }

  // Lets go of the loaded objects that nobody else holds.
  void UnloadUnusedAssets();
  // Closes the archive and lets go of the loaded objects; each lives on while someone else holds it.
  void Unload();
  bool Unloaded() const { return !archive_; }

 private:
  struct CloseArchive {
    void operator()(zip* archive) const;
  };

  std::shared_ptr<TextAsset> ReadText(const std::string& assetName) const;
  Assets LoadEach(std::type_index type, const std::string* family);

  std::string name_;
  std::string bytes_;
  std::unique_ptr<zip, CloseArchive> archive_;
  std::map<std::string, std::string> files_;  // asset name to file name
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> objects_;
};

}  // namespace engine
