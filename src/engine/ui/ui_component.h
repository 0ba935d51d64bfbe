#pragma once
// Base of the components that need a rectangle: their node gets one when it has none.
#include "engine/component.h"
#include "engine/scene_object.h"

namespace engine {

class UiComponent : public Component {
 public:
  RectTransform& RT() const { return Object().MakeRect(); }
  void OnCreated() override { Object().MakeRect(); }
};

}  // namespace engine
