#include "engine/tween/ease.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace engine {
namespace {

using Curve = float (*)(const float&);

// The ease-in curve of each family, in the order of Ease; the other two forms mirror it.
constexpr Curve kEaseIn[] = {glm::sineEaseIn<float>,    glm::quadraticEaseIn<float>, glm::cubicEaseIn<float>,
                             glm::quarticEaseIn<float>, glm::backEaseIn<float>,      glm::elasticEaseIn<float>,
                             glm::bounceEaseIn<float>};

}  // namespace

float Evaluate(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (ease == Ease::Linear) return t;
  const int index = static_cast<int>(ease) - 1;
  const Curve in = kEaseIn[index / 3];
  switch (index % 3) {
    case 0:
      return in(t);
    case 1:
      return 1 - in(1 - t);
    default:
      return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

}  // namespace engine
