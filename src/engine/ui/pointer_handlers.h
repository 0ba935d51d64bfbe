#pragma once
// Pointer events. A component derives from the handlers it wants; an event goes to the node under
// the pointer or bubbles up to its nearest ancestor that has a handler for it.
#include <glm/vec2.hpp>

#include "engine/handle.h"
#include "engine/scene_object.h"

namespace engine {

// Positions are screen coordinates: origin bottom-left, Y up.
struct PointerEventData {
  int pointerId = 0;
  glm::vec2 position{0.f};
  glm::vec2 delta{0.f};  // since the pointer's previous event
  glm::vec2 pressPosition{0.f};
  glm::vec2 scrollDelta{0.f};  // wheel notches, up and right positive
  bool dragging = false;
  Handle<SceneObject> pressed;  // the node that was under the pointer when it went down
};

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& event) = 0;
};

// Goes to the node that took the press, wherever the pointer is released.
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& event) = 0;
};

// Pressed and released on the same node, unless an ancestor took the pointer for a drag.
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& event) = 0;
};

// The system took the pointer away. A pressed node without this handler gets a release instead.
class CancelHandler {
 public:
  virtual ~CancelHandler() = default;
  virtual void OnCancel(const PointerEventData& event) = 0;
};

class DragHandler {
 public:
  virtual ~DragHandler() = default;
  // The pointer went down where this node would get its drag.
  virtual void OnPotentialDrag(const PointerEventData&) {}
  virtual void OnBeginDrag(const PointerEventData&) {}
  virtual void OnDrag(const PointerEventData& event) = 0;
  virtual void OnEndDrag(const PointerEventData&) {}
};

class ScrollHandler {
 public:
  virtual ~ScrollHandler() = default;
  virtual void OnScroll(const PointerEventData& event) = 0;
};

// The node itself or its nearest ancestor with an active handler of this kind.
template <class Handler>
SceneObject* FindHandlerNode(SceneObject* node) {
  for (; node; node = node->Parent())
    for (const auto& component : node->Components())
      if (dynamic_cast<Handler*>(component.get()) && component->IsActive()) return node;
  return nullptr;
}

// Calls every active handler of this kind on the node (null: nothing). False when there is none.
template <class Handler>
bool SendPointerEvent(SceneObject* node, void (Handler::*method)(const PointerEventData&),
                      const PointerEventData& event) {
  bool handled = false;
  for (std::size_t i = 0; node && i < node->Components().size(); ++i) {
    Component* component = node->Components()[i].get();
    auto* handler = dynamic_cast<Handler*>(component);
    if (!handler || !component->IsActive()) continue;
    (handler->*method)(event);
    handled = true;
  }
  return handled;
}

}  // namespace engine
