#pragma once
// Squeezes a graphic into the left (or lower) half of its rectangle and mirrors it into the other.
#include "engine/ui/graphic.h"

namespace shell {

class UIMirror final : public engine::MeshEffect {
 public:
  UIMirror(bool horizontal, bool vertical) : horizontal_(horizontal), vertical_(vertical) {}

  void ModifyMesh(engine::Graphic& graphic, engine::UiMesh& mesh) override;

 private:
  void Mirror(engine::UiMesh& mesh, int axis) const;

  bool horizontal_, vertical_;
};

}  // namespace shell
