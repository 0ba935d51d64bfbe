#pragma once
// The listeners of a UI component's event, called in the order they were added.
//
//   button->onClick.AddListener([] { ... });               // the arguments may be left out
//   button->onClick.AddListener(this, &Dialog::ClickOk);   // ends with `this`, when it is a component
#include <algorithm>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/handle.h"

namespace engine {

template <class... Args>
class UiEvent {
 public:
  template <class F>
  void AddListener(F listener) {
    Add(nullptr, nullptr, std::move(listener));
  }

  // The listener is a method of the owner, or any callable.
  template <class Owner, class F>
  void AddListener(Owner* owner, F listener) {
    std::shared_ptr<Lifetime> life;
    if constexpr (std::is_base_of_v<Lifetimed, Owner>) life = owner->LifetimeToken();
    if constexpr (std::is_member_function_pointer_v<F>)
      Add(owner, std::move(life), std::bind_front(listener, owner));
    else
      Add(owner, std::move(life), std::move(listener));
  }

  void RemoveListeners(const void* owner) {
    for (const auto& entry : entries_) entry->removed |= entry->owner == owner;
  }
  void RemoveAllListeners() {
    for (const auto& entry : entries_) entry->removed = true;
  }
  bool HasListeners() const {
    return std::any_of(entries_.begin(), entries_.end(), [](const auto& entry) { return entry->Live(); });
  }

  // Listeners may add and remove listeners; one added meanwhile is first called next time.
  void Invoke(Args... args) const {
    const auto entries = entries_;
    for (const auto& entry : entries)
      if (entry->Live()) entry->call(args...);
  }

 private:
  struct Entry {
    const void* owner = nullptr;
    std::shared_ptr<Lifetime> life;
    std::function<void(Args...)> call;
    bool removed = false;
    bool Live() const { return !removed && (!life || life->alive); }
  };

  template <class F>
  void Add(const void* owner, std::shared_ptr<Lifetime> life, F listener) {
    std::erase_if(entries_, [](const auto& entry) { return !entry->Live(); });
    Entry& entry = *entries_.emplace_back(std::make_shared<Entry>());
    entry.owner = owner;
    entry.life = std::move(life);
    if constexpr (std::is_invocable_v<F&, Args...>)
      entry.call = std::move(listener);
    else
      entry.call = [f = std::move(listener)](Args...) mutable { f(); };
    if (!entry.call) entries_.pop_back();
  }

  std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace engine
