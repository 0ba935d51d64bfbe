#pragma once
// Canvases: the roots of what the UI draws and what it hit-tests.
#include <string>

#include "engine/ui/ui_component.h"

namespace engine {

// A canvas with no canvas above it covers the screen (its rectangle and transform are driven). A nested
// one is drawn in tree order unless it overrides the sorting. Every canvas takes touches.
class Canvas final : public UiComponent {
 public:
  // A new root object with a canvas and a scaler.
  static Canvas* CreateRoot(std::string name);

  bool IsRootCanvas() const;
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  bool OverrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool on) { overrideSorting_ = on; }
  // A root canvas that stands in the 3D scene: placed by its own transform, seen through the main
  // camera, drawn over the scene and below the screen canvases. It takes no touches.
  bool WorldSpace() const { return worldSpace_; }
  void SetWorldSpace(bool on) { worldSpace_ = on; }

  // Sizes a root screen canvas to the screen; done every frame.
  void FitToScreen();

  void OnCreated() override;

 private:
  int sortingOrder_ = 0;
  bool overrideSorting_ = false;
  bool worldSpace_ = false;
};

// Scales the root canvas on its node so that the reference resolution always fits the screen.
class CanvasScaler final : public UiComponent {
 public:
  explicit CanvasScaler(glm::vec2 referenceResolution = {720, 1280}) : reference_(referenceResolution) {}

  glm::vec2 ReferenceResolution() const { return reference_; }
  // Screen pixels per canvas unit.
  float ScaleFactor() const;

  void OnCreated() override;

 private:
  glm::vec2 reference_;
};

// The screen's size in the units of pointer positions.
glm::vec2 UiScreenSize();

}  // namespace engine
