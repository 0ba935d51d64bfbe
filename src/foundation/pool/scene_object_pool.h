#pragma once
// Named templates of effect objects and their reusable copies.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources.h"
#include "foundation/singletons/node_singleton.h"

namespace foundation {

class SceneObjectPool : public NodeSingleton<SceneObjectPool> {
 public:
  // Under the template's name; the first template of a name stays.
  void RegisterTemplate(std::shared_ptr<const engine::Template> objectTemplate);
  bool ContainsTemplate(const std::string& name) const { return pools_.contains(name); }
  std::shared_ptr<const engine::Template> GetRegisteredTemplate(const std::string& name) const;

  // An active copy under the pool's object, the caller's until it is recycled; null for an unknown name.
  engine::SceneObject* Get(const std::string& name);
  void Recycle(const std::string& name, engine::SceneObject* object);
  // After `delay` seconds of real time, unless the copy has been destroyed by then.
  void RecycleRecycle(float delay, const std::string& name, engine::SceneObject* object);
  // Makes one idle copy per frame.
  engine::Routine PreCreateObjects(std::string name, int count);

  void OnDestroyed() override;

 private:
  struct Pool {
    std::shared_ptr<const engine::Template> objectTemplate;
    std::vector<engine::Handle<engine::SceneObject>> idle;
  };

  engine::SceneObject* MakeCopy(const Pool& pool);

  std::map<std::string, Pool> pools_;
};

}  // namespace foundation
