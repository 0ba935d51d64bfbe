/*
 * Runs callbacks after a delay, as routines on a component that the Task service creates on a
 * persistent scene object. Each start function picks the clock by the type of span it passes;
 * StartAfter launches CallAfter with it, and the returned handle lets Stop cancel the wait.
 */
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

// Both parameters are taken by value because the routine outlives the call that starts it;
// references would dangle across the wait.
template <class Span>
engine::Routine CallAfter(Span span, std::function<void()> callback) {
  co_await span;
  callback();
}

template <class Span>
engine::RoutineHandle StartAfter(Span span, std::function<void()> callback) {
  engine::Component* task = engine::Service<Task>().component.Get();
  // If the component is gone, the callback is dropped without being run and the caller gets an
  // empty handle.
  return task ? task->StartRoutine(CallAfter(span, std::move(callback))) : engine::RoutineHandle();
}

}  // namespace

engine::RoutineHandle DelayCallBack::Start(double seconds, std::function<void()> callback) {
  return StartAfter(engine::Seconds{seconds}, std::move(callback));
}

engine::RoutineHandle DelayCallBack::StartOnWallClock(double seconds, std::function<void()> callback) {
  return StartAfter(engine::WallSeconds{seconds}, std::move(callback));
}

void DelayCallBack::Stop(engine::RoutineHandle& handle) {
  // The exchange empties the caller's handle before StopRoutine is entered.
  engine::Engine::Current().StopRoutine(std::exchange(handle, {}));
}

}  // namespace data
