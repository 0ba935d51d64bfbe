/*
 * Keeps pixel storage matched to the texture's size and raises the version on each edit, which
 * tells the renderer to upload again.
 */
#include "engine/graphics/texture.h"

#include <algorithm>

namespace engine {

Texture::Texture(int width, int height, std::vector<uint8_t> rgba)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), pixels_(std::move(rgba)) {
  pixels_.resize(static_cast<std::size_t>(width_) * height_ * 4);
}

TexturePtr Texture::CreateRenderTarget(int width, int height) {
  // Built at 1x1 so that no full-size pixel buffer is allocated only to be cleared.
  auto texture = std::make_shared<Texture>(1, 1);
  texture->width_ = std::max(width, 1);
  texture->height_ = std::max(height, 1);
  texture->pixels_.clear();
  texture->renderTarget_ = true;
  return texture;
}

std::span<uint8_t> Texture::EditPixels() {
  ++version_;
  return pixels_;
}

void Texture::SetSampling(Filter filter, Wrap wrap) {
  filter_ = filter;
  wrap_ = wrap;
  ++version_;
}

}  // namespace engine
