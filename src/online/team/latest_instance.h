#pragma once
// The static instance of a client component: the newest one alive. It is cleared with its component, and
// with none alive a new one is made on a persistent object, so that no destroyed screen's component answers.
#include <algorithm>
#include <vector>

#include "engine/services.h"
#include "foundation/helpers/g_utils.h"

namespace online {

template <class T>
class LatestInstance {
 public:
  static T& I() {
    auto& alive = Slot().instances;
    std::erase_if(alive, [](const engine::Handle<T>& instance) { return !instance; });
    if (!alive.empty()) return *alive.back().Get();
    return *foundation::GUtils::GetPersistentObject(T::kPersistentName).template AddComponent<T>();
  }
  static void Set(T* instance) { Slot().instances.emplace_back(instance); }
  static void Clear(T* instance) {
    std::erase_if(Slot().instances, [instance](const engine::Handle<T>& held) { return held.Get() == instance; });
  }

 private:
  struct Stored {
    std::vector<engine::Handle<T>> instances;  // oldest first
  };
  static Stored& Slot() { return engine::Service<Stored>(); }
};

}  // namespace online
