#pragma once
// Base of a request manager that is a scene component and checks its own time-outs once a second of the wall
// clock (Engine::WallSeconds).
#include <typeinfo>

#include "engine/engine.h"
#include "engine/services.h"
#include "foundation/type_name.h"

namespace foundation {

template <class T>
class RequestsMgrBase : public engine::Component {
 public:
  static constexpr double CheckTimeInterval = 1.0;

  static T& I() {
    engine::Handle<T>& instance = engine::Service<Slot>().instance;
    if (!instance) {
      engine::Engine& engine = engine::Engine::Current();
      engine::SceneObject* host = engine.CreateObject(TypeName(typeid(T)));
      engine.MakePersistent(host);
      instance = host->AddComponent<T>();
    }
    return *instance.Get();
  }

  void OnCreated() override { lastCheck_ = Owner().WallSeconds(); }
  void OnFrame() override {
    const double now = Owner().WallSeconds();
    if (now - lastCheck_ < CheckTimeInterval) return;
    lastCheck_ = now;
    CheckCustomTimeout();
  }

 protected:
  virtual void CheckCustomTimeout() {}

 private:
  struct Slot {
    engine::Handle<T> instance;
  };

  double lastCheck_ = 0;
};

}  // namespace foundation
