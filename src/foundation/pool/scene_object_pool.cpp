/*
 * Lends out copies of registered templates and takes them back, so that a returned copy is reused
 * before a new one is made. Templates must be registered first, since the other calls look the
 * pool up by name. Get pops the copy returned last, while delayed returns and pre-made copies both
 * end in Recycle. Idle copies are held by handle, so one destroyed elsewhere does not leave a
 * dangling pointer.
 */
#include "foundation/pool/scene_object_pool.h"

#include "engine/log.h"
#include "foundation/logging/logs.h"
#include "foundation/time/time_manager.h"

namespace foundation {
namespace {

void WarnUnregistered(const std::string& name) {
  Logs::Common().Warning("Try to recycle an unregistered game object name {0} into pool!", name);
}

}  // namespace

void SceneObjectPool::RegisterTemplate(std::shared_ptr<const engine::Template> objectTemplate) {
  if (objectTemplate) pools_.try_emplace(objectTemplate->Name(), Pool{objectTemplate, {}});
}

std::shared_ptr<const engine::Template> SceneObjectPool::GetRegisteredTemplate(const std::string& name) const {
  const auto pool = pools_.find(name);
  return pool == pools_.end() ? nullptr : pool->second.objectTemplate;
}

engine::SceneObject* SceneObjectPool::Get(const std::string& name) {
  const auto pool = pools_.find(name);
  if (pool == pools_.end()) {
    engine::Log::Warning("Effect $" + name + " not loaded in pool!");
    return nullptr;
  }
  for (auto& idle = pool->second.idle; !idle.empty();) {
    engine::SceneObject* object = idle.back().Get();
    idle.pop_back();
    // Popped before the test, so a dead entry leaves the list for good and the loop tries the next
    // one.
    if (!object || object->PendingDestroy()) continue;
    object->SetActive(true);
    return object;
  }
  return MakeCopy(pool->second);
}

void SceneObjectPool::Recycle(const std::string& name, engine::SceneObject* object) {
  const auto pool = pools_.find(name);
  if (pool == pools_.end()) return WarnUnregistered(name);
  if (!object || object->Destroyed()) return;
  pool->second.idle.emplace_back(object);
  object->SetActive(false);
  object->SetParent(&Object());
}

void SceneObjectPool::RecycleRecycle(float delay, const std::string& name, engine::SceneObject* object) {
  TimeManager::Instance().SetupAlert(delay, this,
                                     [this, name, copy = engine::Handle(object)] { Recycle(name, copy.Get()); });
}

// `name` is taken by value because the routine runs on after the caller's string may be gone.
engine::Routine SceneObjectPool::PreCreateObjects(std::string name, int count) {
  if (!ContainsTemplate(name)) {
    WarnUnregistered(name);
    co_return;
  }
  const engine::Handle<SceneObjectPool> self(this);  // another component may run the routine
  co_await engine::NextFrame{};
  // `self` is tested after each wait and before `pools_` is touched, since the pool may be
  // destroyed between frames.
  for (int made = 0; made < count && self; ++made) {
    Recycle(name, MakeCopy(pools_.at(name)));
    engine::Log::Info("Instantiate pool game object " + name);
    co_await engine::NextFrame{};
  }
}

void SceneObjectPool::OnDestroyed() {
  pools_.clear();
  NodeSingleton::OnDestroyed();
}

engine::SceneObject* SceneObjectPool::MakeCopy(const Pool& pool) {
  engine::SceneObject* copy = pool.objectTemplate->Instantiate(&Object());
  copy->SetName(pool.objectTemplate->Name());
  return copy;
}

}  // namespace foundation
