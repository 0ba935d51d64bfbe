#pragma once
// Base of the plain managers: made on first access, kept as long as the engine.
#include "engine/services.h"

namespace foundation {

template <class T>
class Singleton {
 public:
  static T& Instance() { return engine::Service<T>(); }

  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

 protected:
  Singleton() = default;
  ~Singleton() = default;
};

}  // namespace foundation
