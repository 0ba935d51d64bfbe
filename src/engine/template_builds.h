#pragma once
// Told of every tree a template builds, once it stands: Service<TemplateBuilds>(), for tools that follow what
// the game shows. Nobody is told while it is not provided.
#include <functional>

namespace engine {

class SceneObject;
class Template;

class TemplateBuilds {
 public:
  using Observer = std::function<void(const Template& built, SceneObject& root)>;

  void Observe(Observer observer) { observer_ = std::move(observer); }
  void Note(const Template& built, SceneObject& root) const {
    if (observer_) observer_(built, root);
  }

 private:
  Observer observer_;
};

}  // namespace engine
