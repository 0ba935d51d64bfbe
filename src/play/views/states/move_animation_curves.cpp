/*
 * Fetches the curves as a shared resource and falls back to a default-built set, so callers need
 * no null check.
 */
#include "play/views/states/move_animation_curves.h"

#include "engine/resources.h"
#include "engine/services.h"

namespace play {

std::shared_ptr<const MoveAnimationCurves> MoveAnimationCurves::Load() {
  const auto curves = engine::Service<engine::Resources>().Load<MoveAnimationCurves>(kResource);
  return curves ? curves : std::make_shared<MoveAnimationCurves>();
}

}  // namespace play
