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
    const std::lock_guard lock(lockObj);
    Slot& slot = engine::Service<Slot>();
    if (!slot.instance) {
      slot.instance = std::make_unique<T>();
      slot.instance->Setup();
      Logs::Common().Info("=====>[ {0} ] Setup", FullTypeName(typeid(T)));
    }
    return *slot.instance;
  }

 private:
  struct Slot {
    std::unique_ptr<T> instance;
  };

  static inline std::recursive_mutex lockObj;  // Setup may ask for the instance
};

}  // namespace foundation
