#pragma once
// A picture for images: a region of a texture, with nine-slice borders.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/rect.h"

namespace engine {

class Texture;

class Sprite {
 public:
  using TextureMaker = std::function<std::shared_ptr<Texture>()>;

  // The whole texture, one canvas unit per pixel.
  explicit Sprite(std::shared_ptr<Texture> texture, Insets border = {}, std::string name = {});
  // A region in pixels, measured from the texture's bottom-left.
  Sprite(std::shared_ptr<Texture> texture, Rect region, Insets border, std::string name);
  // A picture of `size` canvas units whose pixels are made when they are first needed.
  Sprite(TextureMaker maker, glm::vec2 size, Insets border, std::string name);

  const std::string& Name() const { return name_; }
  // Size and borders in canvas units.
  glm::vec2 Size() const { return size_; }
  const Insets& Border() const { return border_; }
  // The frame around the part of the picture that what stands on it belongs in (a dialog's rim), in canvas units;
  // it shrinks with the borders.
  const Insets& Padding() const { return padding_; }
  void SetPadding(Insets padding) { padding_ = padding; }
  const Rect& Uv() const { return uv_; }
  const std::shared_ptr<Texture>& GetTexture() const;
  // Opacity at a point of the sprite, (0, 0) bottom-left to (1, 1) top-right.
  float AlphaAt(glm::vec2 point) const;

 private:
  std::string name_;
  mutable std::shared_ptr<Texture> texture_;
  mutable TextureMaker maker_;
  glm::vec2 size_;
  Insets border_;
  Insets padding_;
  Rect uv_{0, 0, 1, 1};
};

using SpritePtr = std::shared_ptr<Sprite>;

// Named sprites that share one texture.
class SpriteAtlas {
 public:
  explicit SpriteAtlas(std::shared_ptr<Texture> texture) : texture_(std::move(texture)) {}

  SpritePtr Add(const std::string& name, Rect region, Insets border = {});
  // Null, and logged, for an unknown name.
  SpritePtr GetSprite(const std::string& name) const;

 private:
  std::shared_ptr<Texture> texture_;
  std::map<std::string, SpritePtr> sprites_;
};

}  // namespace engine
