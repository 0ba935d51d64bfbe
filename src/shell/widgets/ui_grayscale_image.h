#pragma once
// An image that can be switched to grey.
#include "engine/ui/image.h"

namespace shell {

class UIGrayscaleImage final : public engine::Image {
 public:
  explicit UIGrayscaleImage(engine::SpritePtr sprite = nullptr, bool grayscale = false) : Image(std::move(sprite)) {
    SetGrayscale(grayscale);
  }

  bool Grayscale() const { return grayscale_; }
  void SetGrayscale(bool grayscale);

 private:
  bool grayscale_ = false;
  engine::UiMaterial remembered_ = engine::UiMaterial::Default;
};

}  // namespace shell
