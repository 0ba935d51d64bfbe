/*
 * Root screen canvases are sized, scaled and centred so that they cover the window, with the
 * scaler supplying the pixels per unit. Canvas and scaler may be created in either order, since
 * each looks for the other in OnCreated() and fits the canvas once both are there.
 */
#include "engine/ui/canvas.h"

#include "engine/engine.h"
#include "engine/services.h"
#include "engine/ui/ui_system.h"

namespace engine {

Canvas* Canvas::CreateRoot(std::string name) {
  SceneObject* object = Engine::Current().CreateObject(std::move(name));
  auto* canvas = object->AddComponent<Canvas>();
  object->AddComponent<CanvasScaler>();
  return canvas;
}

// The search starts at the parent, because starting at this node would find this canvas itself.
bool Canvas::IsRootCanvas() const { return !Object().Parent() || !Object().Parent()->GetComponentInParent<Canvas>(); }

void Canvas::FitToScreen() {
  if (worldSpace_ || !IsRootCanvas()) return;
  const auto* scaler = Object().GetComponent<CanvasScaler>();
  const float scale = scaler ? scaler->ScaleFactor() : 1.f;
  const glm::vec2 screen = UiScreenSize();
  RT().SetAnchor({0, 0});
  RT().SetPivot({0.5f, 0.5f});
  // Dividing by the scale cancels the transform's scale below. A 1080x1920 screen with a 720x1280
  // reference has scale 1.5 and a canvas of 720x1280 units.
  RT().SetSizeDelta(screen / scale);
  Object().GetTransform().SetLocalScale(glm::vec3(scale));
  // The pivot is the middle, so this puts the bottom-left corner at (0, 0).
  Object().GetTransform().SetWorldPosition({screen * 0.5f, 0.f});
}

void Canvas::OnCreated() {
  UiComponent::OnCreated();
  Service<UiSystem>().Add(*this);
  if (Object().GetComponent<CanvasScaler>()) FitToScreen();
}

float CanvasScaler::ScaleFactor() const {
  const glm::vec2 ratio = UiScreenSize() / reference_;
  // The smaller ratio keeps the whole reference area visible; the other direction gets extra
  // units.
  return glm::min(ratio.x, ratio.y);
}

void CanvasScaler::OnCreated() {
  UiComponent::OnCreated();
  if (auto* canvas = Object().GetComponent<Canvas>()) canvas->FitToScreen();
}

glm::vec2 UiScreenSize() {
  const Backend& backend = Engine::Current().GetBackend();
  // At least one pixel each way, so the scale that FitToScreen() divides by cannot become zero
  // through an empty window.
  return glm::max(glm::vec2(backend.WindowWidth(), backend.WindowHeight()), 1.f);
}

}  // namespace engine
