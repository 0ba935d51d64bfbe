#pragma once
// The easing of the product states that follow a curve; each runs over times 0 to 1.
#include <memory>

#include "engine/animation/animation_clip.h"

namespace play {

struct MoveAnimationCurves {
  static constexpr char kResource[] = "MoveAnimationCurves";
  // The resource of that name; the curves below when there is none.
  static std::shared_ptr<const MoveAnimationCurves> Load();

  // The way a released product has come to its slot.
  engine::AnimationCurve animationCurve{{}, {}, {{0.f, 0.f}, {1.f, 1.f, engine::Ease::OutCubic}}};
  engine::AnimationCurve returnHideScaleCurve{{}, {}, {{0.f, 1.f}, {1.f, 0.f, engine::Ease::InBack}}};
  engine::AnimationCurve pushShowScaleCurve{{}, {}, {{0.f, 0.f}, {1.f, 1.f, engine::Ease::OutCubic}}};
};

}  // namespace play
