/*
 * Builds node trees from templates and hands out shared resources by type and path. Lookup asks
 * Make, which tries the loaded map before the loaders, and then stores the result, so later loads
 * of that path share one object.
 */
#include "engine/resources.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/services.h"
#include "engine/template_builds.h"

namespace engine {

SceneObject* Template::Instantiate(SceneObject* parent) const {
  SceneObject* root = Engine::Current().CreateObject(name_, parent);
  root->SetActive(false);
  builder_(*root);
  root->SetActive(true);
  // Noted only after activation, when the tree is complete, and only if a TemplateBuilds service
  // exists.
  if (const auto* builds = FindService<TemplateBuilds>()) builds->Note(*this, *root);
  return root;
}

void Resources::RegisterTemplate(const std::string& path, Template::Builder builder) {
  // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole path becomes the
  // name. "ui/Shop" gives "Shop".
  Register(path, std::make_shared<Template>(path.substr(path.rfind('/') + 1), std::move(builder)));
}

SceneObject* Resources::Instantiate(const std::string& path, SceneObject* parent) {
  const auto found = Load<Template>(path);
  return found ? found->Instantiate(parent) : nullptr;
}

std::vector<std::string> Resources::TemplatePaths() const {
  std::vector<std::string> paths;
  if (const auto it = kinds_.find(typeid(Template)); it != kinds_.end())
    for (const auto& [path, loaded] : it->second.loaded) paths.push_back(path);
  return paths;
}

std::optional<std::string> Resources::ReadBytes(const std::string& path) const {
  return byteSource_ ? byteSource_(path) : std::nullopt;
}

std::shared_ptr<void> Resources::Make(std::type_index type, const std::string& path) {
  // Creates an empty entry for a type not seen before. A std::map reference stays valid if a
  // loader adds other kinds while it runs.
  Kind& kind = kinds_[type];
  if (const auto it = kind.loaded.find(path); it != kind.loaded.end()) return it->second;
  for (std::size_t i = 0; i < kind.loaders.size(); ++i)
    if (auto made = kind.loaders[i](path)) return made;
  return nullptr;
}

std::shared_ptr<void> Resources::Lookup(std::type_index type, const std::string& path, bool logMissing) {
  // Only a hit is stored; a missing path goes through the loaders again on the next call.
  if (auto made = Make(type, path)) return kinds_[type].loaded[path] = std::move(made);
  if (logMissing) Log::Error("resource not found: " + path);
  return nullptr;
}

}  // namespace engine
