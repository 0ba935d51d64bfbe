#pragma once
// Uploads engine textures on first use and again when they change.
#include <optional>

#include "engine/graphics/texture.h"
#include "engine/sdl/gl_framebuffer.h"
#include "engine/sdl/gl_mirror.h"

namespace engine {

class GlTextureCache {
 public:
  // Binds the texture to the active unit; null binds one white pixel.
  void Bind(const TexturePtr& texture);
  // The framebuffer that draws into a render target. May change the framebuffer binding.
  const GlFramebuffer& FramebufferOf(const TexturePtr& target);
  void DropUnused() { copies_.DropUnused(); }

 private:
  struct Copy {
    GlTexture texture;
    uint32_t version = 0;
    std::optional<GlFramebuffer> framebuffer;
  };

  GlMirror<Texture, Copy> copies_;
  TexturePtr white_ = std::make_shared<Texture>(1, 1, std::vector<uint8_t>(4, 255));
};

}  // namespace engine
