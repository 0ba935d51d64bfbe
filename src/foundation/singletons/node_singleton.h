#pragma once
// Base of the managers that are scene components, kept under the persistent "SingletonRoot".
// A class that overrides OnCreated or OnDestroyed calls this base's.
#include <typeinfo>

#include "engine/component.h"
#include "engine/scene_object.h"
#include "engine/services.h"

namespace foundation {

class NodeSingletonBase : public engine::Component {
 public:
  static constexpr const char* ROOT_NAME = "SingletonRoot";

  // Made when missing.
  static engine::SceneObject& Root();
  // Destroys the component's object.
  void Dispose();

 protected:
  // Once, when this component becomes the instance.
  virtual void Init() {}

  static engine::SceneObject& CreateHost(const std::type_info& type);
  void ReportDuplicate() const;
};

template <class T>
class NodeSingleton : public NodeSingletonBase {
 public:
  static T& Instance() {
    if (T* instance = InstanceOrNull()) return *instance;
    return *CreateHost(typeid(T)).template AddComponent<T>();
  }
  // Makes none; for clean-up code.
  static T* InstanceOrNull() {
    const Slot* slot = engine::FindService<Slot>();
    return slot ? static_cast<T*>(slot->instance.Get()) : nullptr;
  }

  void OnCreated() override {
    if (Stored()) {
      if (Stored().Get() != this) ReportDuplicate();
      return;
    }
    Stored() = this;
    Object().SetParent(&Root());
    Init();
  }
  void OnDestroyed() override {
    if (Stored().Get() == this) Stored() = nullptr;
  }

 private:
  struct Slot {
    engine::Handle<NodeSingleton> instance;
  };
  static engine::Handle<NodeSingleton>& Stored() { return engine::Service<Slot>().instance; }
};

}  // namespace foundation
