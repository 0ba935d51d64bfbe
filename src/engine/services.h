#pragma once
// Services: one instance per type, owned by the running engine and destroyed with it.
#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

// A service that derives from this is called every frame, in creation order.
class FrameListener {
 public:
  virtual ~FrameListener() = default;
  // After input was read, before any component runs.
  virtual void BeforeFrame() {}
  // After the components' OnFrame and the routines, before OnLateFrame.
  virtual void AfterFrame() {}
  // After OnLateFrame, just before drawing.
  virtual void BeforeRender() {}
};

class ServiceRegistry {
 public:
  ServiceRegistry() = default;
  ~ServiceRegistry() { Clear(); }
  ServiceRegistry(const ServiceRegistry&) = delete;
  ServiceRegistry& operator=(const ServiceRegistry&) = delete;

  // The registry of the running engine, or null when none runs.
  static ServiceRegistry* CurrentOrNull();
  static ServiceRegistry& Current();

  template <class T>
  T* Find() const {
    const std::size_t slot = SlotOf<T>();
    return slot < slots_.size() ? static_cast<T*>(slots_[slot]) : nullptr;
  }
  template <class T>
  T& Set(std::shared_ptr<T> service) {
    T& ref = *service;
    FrameListener* listener = nullptr;
    if constexpr (std::is_base_of_v<FrameListener, T>) listener = &ref;
    Add({SlotOf<T>(), std::move(service), listener});
    return ref;
  }
  template <class T>
  void Remove() {
    Remove(SlotOf<T>());
  }

  void Notify(void (FrameListener::*phase)());
  // Destroys every service, newest first.
  void Clear();

 private:
  struct Entry {
    std::size_t slot;
    std::shared_ptr<void> service;
    FrameListener* listener;
  };
  static std::size_t NextSlot();
  template <class T>
  static std::size_t SlotOf() {
    static const std::size_t slot = NextSlot();
    return slot;
  }
  void Add(Entry entry);
  void Remove(std::size_t slot);

  std::vector<void*> slots_;
  std::vector<Entry> entries_;
  std::vector<Entry> listeners_;  // the few entries that are called every frame
};

// The engine's T, default-constructed on first use.
template <class T>
T& Service() {
  ServiceRegistry& registry = ServiceRegistry::Current();
  if (T* found = registry.Find<T>()) return *found;
  return registry.Set<T>(std::make_shared<T>());
}

// The engine's T if it exists; safe in destructors and without an engine.
template <class T>
T* FindService() {
  ServiceRegistry* registry = ServiceRegistry::CurrentOrNull();
  return registry ? registry->Find<T>() : nullptr;
}

// Installs the object that Service<T>() answers from now on, in place of any earlier one.
template <class T, class Impl>
Impl& Provide(std::unique_ptr<Impl> service) {
  Impl& ref = *service;
  ServiceRegistry::Current().Set<T>(std::shared_ptr<Impl>(std::move(service)));
  return ref;
}

// Destroys the engine's T; the next use makes a new one.
template <class T>
void ResetService() {
  if (ServiceRegistry* registry = ServiceRegistry::CurrentOrNull()) registry->Remove<T>();
}

}  // namespace engine
