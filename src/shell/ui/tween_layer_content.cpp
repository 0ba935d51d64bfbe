/*
 * Starts a timed routine on showing and empties OnFirstShown before calling it, so later showings
 * stay silent.
 */
#include "shell/ui/tween_layer_content.h"

#include <utility>

namespace shell {

void TweenLayerContent::OnShown() {
  LayerContent::OnShown();
  if (IsActive()) StartRoutine(DoShown());
}

engine::Routine TweenLayerContent::DoShown() {
  co_await engine::Seconds{OpenTweenDuration};
  if (const auto callback = std::exchange(OnFirstShown, nullptr)) callback();
}

}  // namespace shell
