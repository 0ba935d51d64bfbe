#pragma once
// The scene's one directional light; it shines along its object's +Z. Without one, a default light shines from
// above the camera's left shoulder.
#include "engine/color.h"
#include "engine/scene3d/listed_component.h"

namespace engine {

struct Lighting {
  Color direct{0.56f, 0.54f, 0.5f, 1.f};
  Color ambient{0.56f, 0.55f, 0.58f, 1.f};
};

class DirectionalLight : public ListedComponent<DirectionalLight> {
 public:
  const Lighting& GetLighting() const { return lighting_; }
  void SetLighting(const Lighting& lighting) { lighting_ = lighting; }

 private:
  Lighting lighting_;
};

}  // namespace engine
