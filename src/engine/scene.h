#pragma once
// A named collection of root objects. Loading another engine scene replaces the current one;
// the persistent scene survives every change.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;
class SceneObject;

class Scene {
 public:
  Scene(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return name_; }
  Engine& Owner() const { return engine_; }
  const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return roots_; }
  // The first root named by the path's first segment, then down the rest of the path.
  SceneObject* Find(std::string_view path) const;

 private:
  friend class Engine;
  friend class SceneObject;

  Engine& engine_;
  std::string name_;
  std::vector<std::unique_ptr<SceneObject>> roots_;
};

}  // namespace engine
