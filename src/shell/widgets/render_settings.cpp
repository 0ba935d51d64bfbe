/*
 * Writes three shading values into the engine's shared table by name, replacing what those names
 * held before.
 */
#include "shell/widgets/render_settings.h"

#include "engine/graphics/shader_globals.h"
#include "engine/services.h"

namespace shell {

void RenderSettings::Apply() const {
  auto& floats = engine::Service<engine::ShaderGlobals>().floats;
  floats["_LambertCut"] = lambertCut;
  floats["_SpecularClamp"] = specularClamp;
  floats["_ShadowOcclusion"] = shadowOcclusion;
}

}  // namespace shell
