#pragma once
#include "engine/ui/ui_component.h"

namespace engine {

// A box that catches touches while it is enabled, with or without a graphic.
class Collider2D final : public UiComponent {
 public:
  // In the node's own space.
  explicit Collider2D(Rect box) : box_(box) {}
  const Rect& Box() const { return box_; }

 private:
  Rect box_;
};

}  // namespace engine
