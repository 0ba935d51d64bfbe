/*
 * Each root canvas is walked depth first, parents before children, while a CanvasState gathers
 * transform, opacity, touch rules and clipping on the way down. Nodes with a graphic or a collider
 * are filed into layers keyed by screen or world and by sorting order. Joining the layers in key
 * order gives the back-to-front list.
 */
#include "engine/ui/canvas_items.h"

#include <map>

#include "engine/ui/canvas_group.h"
#include "engine/ui/collider_2d.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scene_link.h"

namespace engine {
namespace {

// World canvases are taken to be authored for a screen of this height.
constexpr float kReferenceHeight = 1280;

struct NodeParts {
  Canvas* canvas = nullptr;
  CanvasGroup* group = nullptr;
  Graphic* graphic = nullptr;
  Collider2D* collider = nullptr;
  bool masks = false;
};

// Sorts a node's components in one pass. A disabled canvas is still reported, because Visit() has
// to see it to hide the subtree; other disabled components are ignored. If there are several
// graphics, the first one counts.
NodeParts PartsOf(const SceneObject& node) {
  NodeParts parts;
  for (const auto& owned : node.Components()) {
    Component* component = owned.get();
    if (component->Destroyed()) continue;
    const std::type_info& type = typeid(*component);
    if (type == typeid(Canvas)) {
      parts.canvas = static_cast<Canvas*>(component);
    } else if (!component->Enabled()) {
      continue;
    } else if (type == typeid(CanvasGroup)) {
      parts.group = static_cast<CanvasGroup*>(component);
    } else if (type == typeid(Collider2D)) {
      parts.collider = static_cast<Collider2D*>(component);
    } else if (type == typeid(RectMask)) {
      parts.masks = true;
    } else if (!parts.graphic) {
      parts.graphic = dynamic_cast<Graphic*>(component);
    }
  }
  return parts;
}

class Collector {
 public:
  void AddRoot(const Canvas& root) {
    const SceneObject& node = root.Object();
    CanvasState state;
    // Starts from the parent's matrix because Visit() multiplies in the node's own local matrix;
    // the node's world matrix would apply it twice.
    if (node.Parent()) state.toScreen = node.Parent()->GetTransform().WorldMatrix();
    state.pixelsPerUnit = node.GetTransform().LocalScale().y;
    onScreen_ = !root.WorldSpace();
    if (!onScreen_) {
      const std::optional<glm::mat4> camera = SceneToScreenMatrix();
      // Without a camera matrix the canvas cannot be placed on the screen, so it adds no items.
      if (!camera) return;
      state.toScreen = *camera * state.toScreen;
      // A screen 1920 high gives 1.5 pixels per unit.
      state.pixelsPerUnit = UiScreenSize().y / kReferenceHeight;
      state.blocksRaycasts = false;
    }
    Visit(node, state, root.SortingOrder());
  }

  std::vector<CanvasItem> Items() const {
    std::vector<CanvasItem> items;
    // The map is sorted with false before true, so world canvases precede screen ones, then lower
    // orders precede higher ones.
    for (const auto& [order, layer] : layers_) items.insert(items.end(), layer.begin(), layer.end());
    return items;
  }

 private:
  // The state is passed by value, so changes made for one child never reach its siblings.
  void Visit(const SceneObject& node, CanvasState state, int order) {
    const NodeParts parts = PartsOf(node);
    if (parts.canvas && !parts.canvas->Enabled()) return;
    if (parts.canvas && parts.canvas->OverrideSorting()) {
      order = parts.canvas->SortingOrder();
      // A canvas with its own sorting escapes the masks above it, but keeps the opacity and touch
      // rules of its parent groups.
      state.clip.reset();
    }
    if (parts.group) {
      // Opacities multiply, so 0.5 within 0.5 gives 0.25. The flags can only be turned off on the
      // way down, never back on.
      state.alpha *= parts.group->Alpha();
      state.interactable &= parts.group->Interactable();
      state.blocksRaycasts &= parts.group->BlocksRaycasts();
    }
    state.toScreen *= node.GetTransform().LocalMatrix();
    // Filed before the node's own mask is applied, so a mask clips its descendants but not the
    // graphic on its own node.
    if (parts.graphic || parts.collider) layers_[{onScreen_, order}].push_back({parts.graphic, parts.collider, state});
    if (parts.masks && onScreen_) {
      const Rect bounds = node.Rect()->ScreenBounds();
      // Nested masks leave only the area they share.
      state.clip = state.clip ? state.clip->Intersection(bounds) : bounds;
    }
    for (const auto& child : node.Children())
      if (child->ActiveSelf()) Visit(*child, state, order);
  }

  bool onScreen_ = true;
  std::map<std::pair<bool, int>, std::vector<CanvasItem>> layers_;
};

}  // namespace

std::vector<CanvasItem> CollectCanvasItems(const std::vector<Canvas*>& roots) {
  Collector collector;
  for (const Canvas* root : roots) collector.AddRoot(*root);
  return collector.Items();
}

}  // namespace engine
