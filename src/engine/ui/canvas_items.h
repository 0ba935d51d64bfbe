#pragma once
// Flattens canvas trees into the back-to-front list that drawing and hit tests share.
#include <glm/mat4x4.hpp>

#include <optional>
#include <vector>

#include "engine/ui/canvas.h"

namespace engine {

class Collider2D;
class Graphic;

// What a node inherits from the canvases, groups and masks above it.
struct CanvasState {
  glm::mat4 toScreen{1.f};  // from the node's own space; homogeneous
  float pixelsPerUnit = 1;  // of its root canvas
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  std::optional<Rect> clip;  // on the screen
};

// One enabled graphic or collider.
struct CanvasItem {
  Graphic* graphic = nullptr;
  Collider2D* collider = nullptr;
  CanvasState state;
};

// World canvases first, then by sorting order; ties keep the order of the roots and of the tree.
std::vector<CanvasItem> CollectCanvasItems(const std::vector<Canvas*>& roots);

}  // namespace engine
