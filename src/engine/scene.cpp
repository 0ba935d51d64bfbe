/*
 * Finds a scene's objects by slash-separated path, starting at the roots.
 */
#include "engine/scene.h"

#include "engine/scene_object.h"

namespace engine {

// Defined here because destroying the unique_ptrs needs the complete SceneObject type.
Scene::~Scene() = default;

SceneObject* Scene::Find(std::string_view path) const {
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  const auto slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  for (const auto& root : roots_) {
    if (root->Destroyed() || root->Name() != first) continue;
    if (slash == std::string_view::npos) return root.get();
    // Roots may share a name, so a failed search below one moves on to the next.
    if (SceneObject* found = root->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

}  // namespace engine
