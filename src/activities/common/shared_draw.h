#pragma once
// One entry of a non-empty list, drawn on the engine's shared random stream.
#include <vector>

#include "engine/engine.h"

namespace activities {

template <class T>
const T& DrawShared(const std::vector<T>& list) {
  return list[engine::Engine::Current().SharedRandom().Range(0, static_cast<int>(list.size()))];
}

}  // namespace activities
