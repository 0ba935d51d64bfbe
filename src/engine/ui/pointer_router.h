#pragma once
// Turns raw pointer events into presses, clicks and drags on nodes, each pointer on its own.
#include <functional>
#include <map>

#include "engine/input.h"
#include "engine/ui/pointer_handlers.h"

namespace engine {

struct PointerHit {
  SceneObject* node = nullptr;
  bool interactable = true;  // false: the node stops the touch without handling it
};

class PointerRouter {
 public:
  using Picker = std::function<PointerHit(glm::vec2 screenPoint)>;

  // How far a pointer moves before it drags, as a share of the screen's height.
  static constexpr float kDragThreshold = 10.f / 1280;

  explicit PointerRouter(Picker picker) : picker_(std::move(picker)) {}

  void Route(const PointerEvent& event);
  // The mouse wheel turned over a screen point.
  void Scroll(glm::vec2 screenPoint, glm::vec2 notches);

 private:
  struct Press {
    PointerEventData data;
    Handle<SceneObject> holder;  // gets the release
    Handle<SceneObject> clicker;
    Handle<SceneObject> dragger;
  };

  SceneObject* TargetAt(glm::vec2 point) const;
  void Begin(int pointerId, glm::vec2 point);
  void Move(Press& press, glm::vec2 point);
  void End(int pointerId, bool cancelled);

  Picker picker_;
  std::map<int, Press> presses_;
};

}  // namespace engine
