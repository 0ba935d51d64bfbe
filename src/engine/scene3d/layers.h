#pragma once
// The named layers of scene objects. Cameras and ray casts choose objects by a mask of layers.
#include <cstdint>
#include <string_view>

namespace engine {

class SceneObject;

using LayerMask = uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

// "Default", "UI", "Shelf" or "ProductUnlock"; -1 for any other name.
int NameToLayer(std::string_view name);
constexpr LayerMask MaskOf(int layer) { return LayerMask{1} << (layer & 31); }
// Moves the object and every node below it.
void SetLayerRecursively(SceneObject& object, int layer);

}  // namespace engine
