#pragma once
// The white pictures that particles are drawn with; painted on first use.
#include "engine/graphics/texture.h"
#include "engine/particles/particle_settings.h"

namespace engine {

const TexturePtr& TextureOf(ParticlePicture picture);

}  // namespace engine
