#pragma once
// Loads the package's resources by path. A missing one gives null, without a message.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/asset_bundle.h"
#include "engine/resources.h"
#include "engine/scene_object.h"
#include "engine/services.h"
#include "engine/ui/sprite.h"

namespace shell {

using SSpriteAssetDictionary = std::map<std::string, engine::SpritePtr>;
using STextAssetDictionary = std::map<std::string, std::shared_ptr<engine::TextAsset>>;
using ITextAssetDictionary = std::map<int, std::shared_ptr<engine::TextAsset>>;

class LoadMgr {
 public:
  // The resource type of a picture cut into several named sprites.
  using Atlas = std::vector<engine::SpritePtr>;

  template <class T>
  static std::shared_ptr<T> Load(const std::string& s_file) {
    return engine::Service<engine::Resources>().TryLoad<T>(s_file);
  }
  // A new copy of the template: its object, or with a component type its T.
  template <class T = engine::SceneObject>
  static T* LoadRes(const std::string& s_file) {
    const auto found = Load<engine::Template>(s_file);
    engine::SceneObject* copy = found ? found->Instantiate() : nullptr;
    if constexpr (std::is_same_v<T, engine::SceneObject>)
      return copy;
    else
      return copy ? copy->GetComponent<T>() : nullptr;
  }
  // The file s_file + type in this version's data folder when there is one, else the packaged text.
  static std::optional<std::string> LoadText(const std::string& s_file, const std::string& type);
  // A text that is not valid JSON, or not a T, is logged.
  template <class T = nlohmann::json>
  static std::optional<T> LoadJson(const std::string& s_file) {
    std::optional<T> value;
    ReadJson(s_file, [&](const auto& json) { value.emplace(json.template get<T>()); });
    return value;
  }
  static engine::SpritePtr LoadSprite(const std::string& s_file) { return Load<engine::Sprite>(s_file); }

  // The cache of atlases.
  static void LoadAtlas(const std::string& path);
  static void DeleteAtlas(const std::string& path);
  static engine::SpritePtr LoadAtlasSprite(const std::string& path, const std::string& name);
  // Null when the path is not cached.
  static engine::SpritePtr FindSpriteFormBuffer(const std::string& path, const std::string& name);
  static engine::SpritePtr SpriteFormAtlas(const Atlas& objects, const std::string& name);

 private:
  static void ReadJson(const std::string& s_file, const std::function<void(const nlohmann::json&)>& read);
};

}  // namespace shell
