/*
 * Makes private copies of materials and switches their shading options by keyword.
 */
#include "engine/scene3d/material.h"

namespace engine {

MaterialPtr Material::Instantiate() const {
  auto copy = std::make_shared<Material>(*this);
  // Copying a copy adds the suffix again.
  copy->name += " (Instance)";
  copy->instance = true;
  return copy;
}

void Material::SetKeyword(std::string_view keyword, bool enabled) {
  if (keyword == kGlossKeyword) gloss = enabled;
  if (keyword == kDarkenKeyword) darken = enabled;
}

}  // namespace engine
