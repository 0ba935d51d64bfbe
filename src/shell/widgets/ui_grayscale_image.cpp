/*
 * Switches between the grey material and the one in use before it.
 */
#include "shell/widgets/ui_grayscale_image.h"

namespace shell {

void UIGrayscaleImage::SetGrayscale(bool grayscale) {
  if (grayscale == grayscale_) return;
  grayscale_ = grayscale;
  // A material already on the wanted side stays, and Grey is never remembered.
  if (grayscale == (GetMaterial() == engine::UiMaterial::Grey)) return;
  if (grayscale) remembered_ = GetMaterial();
  SetMaterial(grayscale ? engine::UiMaterial::Grey : remembered_);
}

}  // namespace shell
