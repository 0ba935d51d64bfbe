#include "data/sync/delay_call_back.h"

#include "engine/engine.h"
#include "engine/services.h"

namespace data {
namespace {

struct Task {
  Task() {
    engine::Engine& engine = engine::Engine::Current();
    engine::SceneObject* host = engine.CreateObject("DelayCallBack");
    engine.MakePersistent(host);
    component = host->AddComponent<engine::Component>();
  }
  engine::Handle<engine::Component> component;
};

engine::Routine CallAfter(double seconds, std::function<void()> callback) {
  co_await engine::Seconds{seconds};
  callback();
}

}  // namespace

engine::RoutineHandle DelayCallBack::Start(double seconds, std::function<void()> callback) {
  engine::Component* task = engine::Service<Task>().component.Get();
  return task ? task->StartRoutine(CallAfter(seconds, std::move(callback))) : engine::RoutineHandle();
}

void DelayCallBack::Stop(engine::RoutineHandle& handle) {
  engine::Engine::Current().StopRoutine(std::exchange(handle, {}));
}

}  // namespace data
