#pragma once
// PNG files of textures. Failures are logged with the path.
#include <string>

#include "engine/graphics/texture.h"

namespace engine {

bool SavePng(const Texture& picture, const std::string& path);
TexturePtr LoadPng(const std::string& path);

}  // namespace engine
