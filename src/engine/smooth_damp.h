#pragma once
#include <cmath>

namespace engine {

// One step of a critically damped spring that brings `current` to `target` in about `smoothTime` seconds.
// `velocity` carries its state from step to step. For numbers and vectors.
template <class T>
T SmoothDamp(const T& current, const T& target, T& velocity, float smoothTime, float deltaTime) {
  const float rate = 2 / smoothTime;
  const float decay = std::exp(-rate * deltaTime);
  const T offset = current - target;
  const T drift = (velocity + offset * rate) * deltaTime;
  velocity = (velocity - drift * rate) * decay;
  return target + (offset + drift) * decay;
}

}  // namespace engine
