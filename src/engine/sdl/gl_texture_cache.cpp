/*
 * Keeps a GL copy of an engine texture and refreshes it when it is bound. Bind finds the copy,
 * compares its version with the texture's and calls Upload only when they differ. FramebufferOf
 * goes through Bind first, so the target has storage before a framebuffer is attached to it.
 */
#include "engine/sdl/gl_texture_cache.h"

namespace engine {
namespace {

void Upload(const Texture& texture) {
  std::vector<uint8_t> blank;  // a render target is transparent until a camera has drawn into it
  if (texture.IsRenderTarget()) blank.resize(static_cast<std::size_t>(texture.Width()) * texture.Height() * 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               texture.IsRenderTarget() ? blank.data() : texture.Pixels().data());

  const bool mipmapped = texture.GetFilter() == Texture::Filter::Mipmapped && !texture.IsRenderTarget();
  const GLint filter = texture.GetFilter() == Texture::Filter::Nearest ? GL_NEAREST : GL_LINEAR;
  const GLint wrap = texture.GetWrap() == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  // Mipmaps are built from level 0, so this has to follow glTexImage2D.
  if (mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace

void GlTextureCache::Bind(const TexturePtr& texture) {
  const TexturePtr& source = texture ? texture : white_;
  Copy& copy = copies_.Of(source);
  // Upload writes to whatever texture is bound, so the copy must be bound before it.
  glBindTexture(GL_TEXTURE_2D, copy.texture.Name());
  if (copy.version == source->Version()) return;
  copy.version = source->Version();
  Upload(*source);
}

const GlFramebuffer& GlTextureCache::FramebufferOf(const TexturePtr& target) {
  Bind(target);
  // Puts the white pixel in the target's place, so this unit does not sample the texture being
  // drawn into.
  Bind(nullptr);
  Copy& copy = copies_.Of(target);
  if (!copy.framebuffer)
    copy.framebuffer = GlFramebuffer::OverTexture({target->Width(), target->Height()}, copy.texture.Name());
  return *copy.framebuffer;
}

}  // namespace engine
