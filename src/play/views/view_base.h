#pragma once
// A node of the tree of views that shows a level. Views are plain objects, made with std::make_shared.
#include <memory>
#include <vector>

#include "engine/component.h"
#include "foundation/events/event_subscriber.h"

namespace play {

class ViewBase : public engine::Lifetimed, public std::enable_shared_from_this<ViewBase> {
 public:
  // The component that runs the views' routines.
  static void SetRunner(engine::Component* runner);

  // Takes the child away from its former parent.
  void AddChild(std::shared_ptr<ViewBase> child);
  void RemoveChild(ViewBase& child);
  ViewBase* Parent() const { return parent_.Get(); }

  // Steps the children, then this view, then destroys and drops the children that have died.
  void Update(float deltaTime);
  // Children first. A second call does nothing.
  void Destroy();
  virtual bool Dead() const { return false; }

 protected:
  virtual void OnUpdate(float /*deltaTime*/) {}
  virtual void OnDestroy() {}
  static engine::RoutineHandle StartRoutine(engine::Routine routine);

  foundation::EventSubscriber subscriber_;

 private:
  std::vector<std::shared_ptr<ViewBase>> childViews_;
  engine::Handle<ViewBase> parent_;
  bool destroyed_ = false;
};

}  // namespace play
