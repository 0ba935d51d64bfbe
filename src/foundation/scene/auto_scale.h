#pragma once
// Scales its element, when it starts, until it covers a reference rectangle.
#include "engine/component.h"
#include "engine/scene_object.h"

namespace foundation {

class AutoScale : public engine::Component {
 public:
  void OnStarted() override;

  engine::Handle<engine::SceneObject> screenRectTransform;
};

}  // namespace foundation
