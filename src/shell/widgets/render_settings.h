#pragma once
// Publishes the scene's shading values as global shader values when it starts.
#include "engine/component.h"

namespace shell {

class RenderSettings final : public engine::Component {
 public:
  float lambertCut = 0.3f;
  float specularClamp = 0.28f;
  float shadowOcclusion = 0;

  // Call it again after changing a value.
  void Apply() const;

  void OnStarted() override { Apply(); }
};

}  // namespace shell
