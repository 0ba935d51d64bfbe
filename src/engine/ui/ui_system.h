#pragma once
// Knows every canvas, keeps the roots fitted to the screen and routes the pointers; a service that
// the first canvas starts.
#include <vector>

#include "engine/services.h"
#include "engine/ui/canvas_items.h"
#include "engine/ui/pointer_router.h"

namespace engine {

class UiSystem final : public FrameListener {
 public:
  UiSystem();
  ~UiSystem() override;

  void Add(Canvas& canvas) { canvases_.emplace_back(&canvas); }
  // Back to front.
  std::vector<CanvasItem> Items() const { return CollectCanvasItems(ActiveRoots()); }
  // The frontmost UI node that catches a touch at the point.
  PointerHit Raycast(glm::vec2 screenPoint) const;
  PointerRouter& Router() { return router_; }

  void BeforeFrame() override;
  void BeforeRender() override { FitRoots(); }

 private:
  std::vector<Canvas*> ActiveRoots() const;
  void FitRoots() const;

  std::vector<Handle<Canvas>> canvases_;
  PointerRouter router_;
};

}  // namespace engine
