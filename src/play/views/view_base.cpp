/*
 * Runs a tree of views in which children are stepped and destroyed before their parent. Routines
 * of all views go to one shared component, which SetRunner must supply first; until then
 * StartRoutine returns an empty handle.
 */
#include "play/views/view_base.h"

#include <algorithm>

#include "engine/services.h"

namespace play {
namespace {

struct Runner {
  engine::Handle<engine::Component> component;
};

}  // namespace

void ViewBase::SetRunner(engine::Component* runner) { engine::Service<Runner>().component = runner; }

engine::RoutineHandle ViewBase::StartRoutine(engine::Routine routine) {
  const auto& runner = engine::Service<Runner>().component;
  return runner ? runner->StartRoutine(std::move(routine)) : engine::RoutineHandle();
}

void ViewBase::AddChild(std::shared_ptr<ViewBase> child) {
  // The child argument holds a reference, so the view survives when its former parent drops its
  // own.
  if (ViewBase* parent = child->Parent()) parent->RemoveChild(*child);
  child->parent_ = this;
  childViews_.push_back(std::move(child));
}

void ViewBase::RemoveChild(ViewBase& child) {
  const auto found = std::ranges::find(childViews_, &child, &std::shared_ptr<ViewBase>::get);
  if (found == childViews_.end()) return;
  // Cleared before the erase, which may release the last reference to the child.
  child.parent_ = nullptr;
  childViews_.erase(found);
}

void ViewBase::Update(float deltaTime) {
  // By index and with a reference held: a step may raise an event whose handlers change the tree.
  for (std::size_t i = 0; i < childViews_.size() && !destroyed_; ++i)
    std::shared_ptr(childViews_[i])->Update(deltaTime);
  // A child's step may have destroyed this view, and OnUpdate must not run after OnDestroy.
  if (destroyed_) return;
  OnUpdate(deltaTime);
  for (const auto& child : childViews_)
    if (child->Dead()) child->Destroy();
  std::erase_if(childViews_, [](const auto& child) { return child->Dead(); });
}

void ViewBase::Destroy() {
  // The flag is set before anything else, so a call made again from a child or from OnDestroy
  // returns at once.
  if (std::exchange(destroyed_, true)) return;
  for (const auto& child : childViews_) child->Destroy();
  subscriber_.Dispose();
  OnDestroy();
}

}  // namespace play
