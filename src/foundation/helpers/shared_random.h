#pragma once
// A replaceable generator of the run. Each stream starts from the engine's seed but draws apart from the others.
#include <memory>

#include "engine/engine.h"
#include "foundation/helpers/random_source.h"

namespace foundation {

template <uint32_t Stream>
struct SharedRandom {
  std::unique_ptr<RandomSource> source =
      std::make_unique<SeededRandom>(engine::Engine::Current().RandomSeed() + Stream * 0x9E3779B9u);
};

}  // namespace foundation
