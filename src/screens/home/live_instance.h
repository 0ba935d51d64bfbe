#pragma once
// The one live object of a screen class that others reach through it, such as the home screen's tab bar.
#include "engine/handle.h"
#include "engine/services.h"

namespace screens {

template <class T>
class LiveInstance {
 public:
  // Null when none lives.
  static T* Get() { return Slot().Get(); }
  static void Set(T* live) { Slot() = live; }
  // Clears it only when it is still this one.
  static void Clear(const T* going) {
    if (Slot().Get() == going) Slot() = nullptr;
  }

 private:
  struct Holder {
    engine::Handle<T> live;
  };
  static engine::Handle<T>& Slot() { return engine::Service<Holder>().live; }
};

}  // namespace screens
