/*
 * Describes a picture as a texture region with a size and borders, and finds sprites by name in an
 * atlas. A sprite given a maker instead of a texture creates it on the first GetTexture, which
 * AlphaAt also triggers.
 */
#include "engine/ui/sprite.h"

#include <algorithm>
#include <utility>

#include "engine/graphics/texture.h"
#include "engine/log.h"

namespace engine {

// Needs a texture. The size is read from the member, already set by then, as the parameter has
// been moved from.
Sprite::Sprite(TexturePtr texture, Insets border, std::string name)
    : name_(std::move(name)),
      texture_(std::move(texture)),
      size_(texture_->Width(), texture_->Height()),
      border_(border) {}

Sprite::Sprite(TexturePtr texture, Rect region, Insets border, std::string name)
    : Sprite(std::move(texture), border, std::move(name)) {
  // size_ still holds the whole texture's size here, so it must be replaced only afterwards:
  // pixels 64 to 128 of 256 become 0.25 to 0.5.
  uv_ = Rect::FromCorners(region.Min() / size_, region.Max() / size_);
  size_ = region.Size();
}

Sprite::Sprite(TextureMaker maker, glm::vec2 size, Insets border, std::string name)
    : name_(std::move(name)), maker_(std::move(maker)), size_(size), border_(border) {}

const TexturePtr& Sprite::GetTexture() const {
  // The maker is cleared as it is taken, so it runs once even if it returns null.
  if (maker_) texture_ = std::exchange(maker_, nullptr)();
  return texture_;
}

float Sprite::AlphaAt(glm::vec2 point) const {
  const TexturePtr& texture = GetTexture();
  // Without pixels to read, the sprite counts as opaque.
  if (!texture || texture->Pixels().empty()) return 1;
  const glm::vec2 uv = uv_.PointAt(point);
  const int width = texture->Width(), height = texture->Height();
  const int column = std::clamp(static_cast<int>(uv.x * width), 0, width - 1);
  // Pixel rows run from the top down, so v is flipped; the clamp keeps a point on the far edge
  // within the last row.
  const int row = std::clamp(static_cast<int>((1 - uv.y) * height), 0, height - 1);
  return texture->Pixels()[(row * width + column) * 4 + 3] / 255.f;
}

SpritePtr SpriteAtlas::Add(const std::string& name, Rect region, Insets border) {
  // A repeated name replaces the entry, while holders of the earlier sprite keep theirs.
  return sprites_[name] = std::make_shared<Sprite>(texture_, region, border, name);
}

SpritePtr SpriteAtlas::GetSprite(const std::string& name) const {
  if (const auto found = sprites_.find(name); found != sprites_.end()) return found->second;
  Log::Error("the atlas has no sprite '" + name + "'");
  return nullptr;
}

}  // namespace engine
