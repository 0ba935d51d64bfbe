#pragma once
// Base of the singletons that set themselves up once, under a lock.
#include <memory>
#include <mutex>

#include "engine/services.h"
#include "foundation/logging/logs.h"
#include "foundation/type_name.h"

namespace foundation {

class ISetup {
 public:
  virtual ~ISetup() = default;
  virtual void Setup() = 0;
};

template <class T>
class GSingleton : public ISetup {
 public:
  static T& ins() {
    Slot& slot = engine::Service<Slot>();
    const std::lock_guard lock(slot.mutex);
    if (!slot.instance) {
      slot.instance = std::make_unique<T>();
      slot.instance->Setup();
      Logs::Common().Info("=====>[ {0} ] Setup", FullTypeName(typeid(T)));
    }
    return *slot.instance;
  }

 private:
  struct Slot {
    std::recursive_mutex mutex;  // Setup may ask for the instance
    std::unique_ptr<T> instance;
  };
};

}  // namespace foundation
