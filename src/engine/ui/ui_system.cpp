/*
 * Finds what lies under a pointer and keeps the root canvases fitted to the screen. It installs
 * its router in the engine's input when constructed and removes it when destroyed. Raycast goes
 * through the canvas items from front to back and stops at the first that catches the point.
 */
#include "engine/ui/ui_system.h"

#include "engine/engine.h"
#include "engine/ui/collider_2d.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scene_link.h"

namespace engine {
namespace {

bool Catches(const CanvasItem& item, glm::vec2 point) {
  const CanvasState& state = item.state;
  if (!state.blocksRaycasts || (state.clip && !state.clip->Contains(point))) return false;
  const bool target = item.graphic && item.graphic->RaycastTarget();
  if (!target && !item.collider) return false;

  // The 2x2 part holds rotation and scale, the fourth column the translation. A node scaled to
  // zero has no inverse and catches nothing.
  const glm::mat2 axes(state.toScreen);
  if (glm::determinant(axes) == 0) return false;
  // With scale 2 and translation (100, 50), the screen point (120, 70) becomes (10, 10).
  const glm::vec2 local = glm::inverse(axes) * (point - glm::vec2(state.toScreen[3]));
  if (item.collider && item.collider->Box().Contains(local)) return true;
  return target && item.graphic->RT().GetRect().Contains(local) && item.graphic->AcceptsPoint(local);
}

}  // namespace

UiSystem::UiSystem()
    : router_([this](glm::vec2 point) {
        // Scene objects get their turn only when no UI node is hit. A node that is not
        // interactable still counts as a hit and so covers the scene.
        const PointerHit hit = Raycast(point);
        return hit.node ? hit : PointerHit{PickSceneObject(point)};
      }) {
  Engine::Current().GetInput().SetPointerRouter([this](const PointerEvent& event) { router_.Route(event); });
}

// The installed callback holds `this`, so it must not stay behind.
UiSystem::~UiSystem() { Engine::Current().GetInput().SetPointerRouter(nullptr); }

PointerHit UiSystem::Raycast(glm::vec2 screenPoint) const {
  const std::vector<CanvasItem> items = Items();
  for (auto item = items.rbegin(); item != items.rend(); ++item)
    if (Catches(*item, screenPoint))
      return {item->graphic ? &item->graphic->Object() : &item->collider->Object(), item->state.interactable};
  return {};
}

void UiSystem::BeforeFrame() {
  std::erase_if(canvases_, [](const auto& canvas) { return !canvas; });
  FitRoots();
}

std::vector<Canvas*> UiSystem::ActiveRoots() const {
  std::vector<Canvas*> roots;
  for (const auto& canvas : canvases_)
    if (canvas && canvas->IsActive() && canvas->IsRootCanvas()) roots.push_back(canvas.Get());
  return roots;
}

// Runs before the frame and again before rendering, so a root that became active in between is
// fitted before it is drawn.
void UiSystem::FitRoots() const {
  for (Canvas* root : ActiveRoots()) root->FitToScreen();
}

}  // namespace engine
