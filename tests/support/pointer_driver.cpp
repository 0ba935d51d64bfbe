/*
 * Finds scene nodes by the end of their path and drives the interface with injected pointer
 * events. Clicks and drags are built from press, move and release, which all pass through Send,
 * and each event takes one engine frame. An engine with a headless backend must be current.
 */
#include "support/pointer_driver.h"

#include <vector>

#include "engine/engine.h"
#include "engine/headless_backend.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace testing_support {
namespace {

using engine::Engine;
using engine::PointerEvent;
using engine::SceneObject;

// Callers count y from the opposite edge to the backend: on a screen 1080 high, 100 is sent as
// 980. The cast throws for another kind of backend.
void Send(PointerEvent::Type type, glm::vec2 point, int pointerId) {
  Engine& engine = Engine::Current();
  dynamic_cast<engine::HeadlessBackend&>(engine.GetBackend())
      .Inject(PointerEvent{type, pointerId, {point.x, engine::UiScreenSize().y - point.y}});
  engine.Step(1.0 / 60);
}

void Search(SceneObject& node, const std::string& parentPath, const std::string& pathEnd,
            std::vector<SceneObject*>& found) {
  // An inactive node ends the search for its whole subtree, so what is found is active all the way
  // up.
  if (!node.ActiveSelf() || node.PendingDestroy()) return;
  const std::string path = parentPath + "/" + node.Name();
  if (path.ends_with(pathEnd)) found.push_back(&node);
  for (const auto& child : node.Children()) Search(*child, path, pathEnd, found);
}

}  // namespace

std::vector<SceneObject*> FindNodes(std::string_view pathEnd) {
  std::vector<SceneObject*> found;
  for (engine::Scene* scene : {&Engine::Current().ActiveScene(), &Engine::Current().PersistentScene()})
    for (const auto& root : scene->Roots()) Search(*root, "", std::string("/").append(pathEnd), found);
  return found;
}

SceneObject* FindNode(std::string_view pathEnd) {
  const std::vector<SceneObject*> found = FindNodes(pathEnd);
  // Of several matches the last wins: later siblings over earlier ones, and the persistent scene
  // over the active one.
  return found.empty() ? nullptr : found.back();
}

std::string TextAt(std::string_view pathEnd) {
  const SceneObject* node = FindNode(pathEnd);
  const engine::Text* label = node ? node->GetComponentInChildren<engine::Text>() : nullptr;
  return label ? label->GetText() : "";
}

glm::vec2 ScreenCenter(const SceneObject& node) {
  return node.Rect() ? node.Rect()->ScreenBounds().Center() : glm::vec2(node.GetTransform().WorldPosition());
}

void PressAt(glm::vec2 point, int pointerId) { Send(PointerEvent::Type::Down, point, pointerId); }
void MoveTo(glm::vec2 point, int pointerId) { Send(PointerEvent::Type::Move, point, pointerId); }
void ReleaseAt(glm::vec2 point, int pointerId) { Send(PointerEvent::Type::Up, point, pointerId); }
void CancelAt(glm::vec2 point, int pointerId) { Send(PointerEvent::Type::Cancel, point, pointerId); }

void ClickAt(glm::vec2 point) { Drag(point, point, 0); }

void Drag(glm::vec2 from, glm::vec2 to, int steps) {
  PressAt(from);
  // Two steps move to the middle and then to the end. With none the loop is skipped, and so is the
  // division by zero.
  for (int step = 1; step <= steps; ++step) MoveTo(glm::mix(from, to, static_cast<float>(step) / steps));
  ReleaseAt(to);
}

bool Reaches(const SceneObject* node) {
  if (!node) return false;
  const engine::PointerHit hit = engine::Service<engine::UiSystem>().Raycast(ScreenCenter(*node));
  // A hit on a descendant counts, as when a button's label lies under the pointer.
  return hit.node && hit.interactable && (hit.node == node || hit.node->IsChildOf(node));
}

bool Click(SceneObject* node) {
  if (!node) return false;
  // Asked before the click, which may close or destroy the node. The click is sent even when
  // something covers it, and then lands on that.
  const bool reached = Reaches(node);
  ClickAt(ScreenCenter(*node));
  return reached;
}

bool Click(std::string_view pathEnd) { return Click(FindNode(pathEnd)); }

// Tells only whether the node was there, not whether the drag had an effect.
bool DragBy(std::string_view pathEnd, glm::vec2 offset, int steps) {
  const SceneObject* node = FindNode(pathEnd);
  if (node) Drag(ScreenCenter(*node), ScreenCenter(*node) + offset, steps);
  return node != nullptr;
}

}  // namespace testing_support
