#pragma once
// Components that decide what takes part in touch tests.
#include "engine/ui/image.h"

namespace shell {

// Touches on the see-through pixels of the image on its node pass through.
class IrregularBtnClick final : public engine::Component {
 public:
  void OnCreated() override {
    if (auto* image = Object().GetComponent<engine::Image>()) image->SetAlphaHitTestMinimumThreshold(0.5f);
  }
};

// Draws nothing and catches touches.
class UIRaycastTarget final : public engine::Graphic {
 public:
  void PopulateMesh(engine::UiMesh&) override {}
};

// The canvas keeps no list of graphics to test and passes over those that are no touch targets,
// which leaves these two nothing to unregister.
class MImage final : public engine::Image {
 public:
  using Image::Image;
};

class UnregisterGraphicRaycast final : public engine::Component {
 public:
  void onShow() {}
};

}  // namespace shell
