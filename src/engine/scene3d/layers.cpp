/*
 * Maps layer names to numbers and assigns a layer to a whole subtree.
 */
#include "engine/scene3d/layers.h"

#include <algorithm>
#include <array>

#include "engine/scene_object.h"

namespace engine {

int NameToLayer(std::string_view name) {
  // The position in this array is the layer number, so "Shelf" is 2; reordering the names would
  // renumber the layers.
  constexpr std::array<std::string_view, 4> kNames{"Default", "UI", "Shelf", "ProductUnlock"};
  const auto found = std::ranges::find(kNames, name);
  return found == kNames.end() ? -1 : static_cast<int>(found - kNames.begin());
}

void SetLayerRecursively(SceneObject& object, int layer) {
  object.SetLayer(layer);
  for (const auto& child : object.Children()) SetLayerRecursively(*child, layer);
}

}  // namespace engine
