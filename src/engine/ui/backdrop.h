#pragma once
#include "engine/rect.h"
#include "engine/ui/ui_component.h"

namespace engine {

// Marks the picture on its node as the scene's background: where the window is wider or taller than the game's
// screen, the last shown backdrop is drawn once more, under everything, over the whole window.
class Backdrop final : public UiComponent {
 public:
  enum class Fit {
    Stretch,  // to the window's shape: for a picture without a shape of its own, such as a gradient
    Cover,    // keeping the shape it has on the screen, cut at the window's edges
  };

  explicit Backdrop(Fit fit = Fit::Cover) : fit_(fit) {}
  Fit GetFit() const { return fit_; }

  // Where a picture that lies at `shown` on the screen goes over the window; both in screen pixels.
  Rect OverWindow(const Rect& shown, const Rect& window) const;

 private:
  Fit fit_;
};

}  // namespace engine
