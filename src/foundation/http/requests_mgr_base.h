#pragma once
// Base of a request manager that is a scene component and checks its own time-outs once a second.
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

  void OnFrame() override {
    duration_ += Owner().Time().deltaTime;
    if (duration_ < CheckTimeInterval) return;
    duration_ = 0;
    CheckCustomTimeout();
  }

 protected:
  virtual void CheckCustomTimeout() {}

 private:
  struct Slot {
    engine::Handle<T> instance;
  };

  double duration_ = 0;
};

}  // namespace foundation
