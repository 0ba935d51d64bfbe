/*
 * Fetches packaged resources by path and keeps atlases in one cache shared by all callers of the
 * static methods. LoadAtlas fills an entry, the sprite lookups search it by name, and DeleteAtlas
 * drops it so that the next LoadAtlas asks the resources again. JSON goes from LoadText through
 * the parser to a callback.
 */
#include "shell/assets/load_mgr.h"

#include <nlohmann/json.hpp>

#include "engine/files.h"
#include "foundation/helpers/local_file.h"
#include "shell/assets/json_text.h"

namespace shell {
namespace {

struct AtlasCache {
  std::map<std::string, LoadMgr::Atlas> byPath;
};

std::map<std::string, LoadMgr::Atlas>& Atlases() { return engine::Service<AtlasCache>().byPath; }

}  // namespace

std::optional<std::string> LoadMgr::LoadText(const std::string& s_file, const std::string& type) {
  // Only the local file name carries the type suffix; the packaged resource is asked for by the
  // bare path.
  if (auto local = engine::files::Read(foundation::Util::File::GetPath(s_file + type))) return local;
  return engine::Service<engine::Resources>().ReadBytes(s_file);
}

void LoadMgr::ReadJson(const std::string& s_file, const std::function<void(const nlohmann::json&)>& read) {
  try {
    // The callback runs inside the try, so a failed conversion in LoadJson is caught here too and
    // leaves its result empty.
    if (const auto json = ParseJsonText(LoadText(s_file, ".json"), s_file)) read(*json);
  } catch (const nlohmann::json::exception& error) {
    engine::Log::Error(s_file + " has the wrong shape: " + error.what());
  }
}

void LoadMgr::LoadAtlas(const std::string& path) {
  if (Atlases().contains(path)) return;
  const auto atlas = engine::Service<engine::Resources>().Make(typeid(Atlas), path);
  // A failed load is cached as an empty atlas, so the path is not tried again until DeleteAtlas
  // removes it.
  Atlases()[path] = atlas ? *std::static_pointer_cast<Atlas>(atlas) : Atlas{};
}

void LoadMgr::DeleteAtlas(const std::string& path) { Atlases().erase(path); }

engine::SpritePtr LoadMgr::LoadAtlasSprite(const std::string& path, const std::string& name) {
  LoadAtlas(path);
  return FindSpriteFormBuffer(path, name);
}

engine::SpritePtr LoadMgr::FindSpriteFormBuffer(const std::string& path, const std::string& name) {
  const auto cached = Atlases().find(path);
  return cached == Atlases().end() ? nullptr : SpriteFormAtlas(cached->second, name);
}

engine::SpritePtr LoadMgr::SpriteFormAtlas(const Atlas& objects, const std::string& name) {
  const auto found =
      std::ranges::find_if(objects, [&](const auto& sprite) { return sprite && sprite->Name() == name; });
  return found == objects.end() ? nullptr : *found;
}

}  // namespace shell
