#pragma once
// Base of every behaviour attached to a scene object.
#include <vector>

#include "engine/handle.h"
#include "engine/routine.h"

namespace engine {

class Engine;
class SceneObject;

class Component : public Lifetimed {
 public:
  Component() = default;
  ~Component() override = default;

  SceneObject& Object() const { return *object_; }
  Engine& Owner() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and its object active in the tree.
  bool IsActive() const;
  bool Destroyed() const { return destroyed_; }

  // Starts a routine at once; it runs until its first wait, then once per frame.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

  // Lifecycle, in the order the engine calls them.
  virtual void OnCreated() {}
  virtual void OnActivated() {}
  virtual void OnStarted() {}
  virtual void OnFixedFrame() {}
  virtual void OnFrame() {}
  virtual void OnLateFrame() {}
  virtual void OnDeactivated() {}
  virtual void OnDestroyed() {}
  virtual void OnAppPaused(bool /*paused*/) {}
  virtual void OnAppFocus(bool /*focused*/) {}
  virtual void OnAppQuit() {}

 private:
  friend class Engine;
  friend class SceneObject;

  SceneObject* object_ = nullptr;
  bool enabled_ = true;
  bool activeNotified_ = false;  // OnActivated sent without a matching OnDeactivated
  bool started_ = false;
  bool destroyed_ = false;
  bool pendingDestroy_ = false;
  std::size_t registryIndex_ = 0;
};

}  // namespace engine
