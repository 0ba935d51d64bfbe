#pragma once
// The model's own random stream. Views draw from and reseed the engine's shared source, which only seeds this one.
#include <utility>
#include <vector>

#include "engine/random.h"
#include "engine/services.h"

namespace puzzle {

class ModelRandom : public engine::Random {
 public:
  static ModelRandom& Instance() { return engine::Service<ModelRandom>(); }
  ModelRandom();

  template <class T>
  void Shuffle(std::vector<T>& items) {
    for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) std::swap(items[i], items[Range(0, i + 1)]);
  }
  // `items` must not be empty.
  template <class T>
  const T& Pick(const std::vector<T>& items) {
    return items[Range(0, static_cast<int>(items.size()))];
  }
};

}  // namespace puzzle
