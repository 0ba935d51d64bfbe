#pragma once
// A callable that knows its target and method, so that two of them can be compared.
//
//   Delegate<void(int)> a(this, &Hud::OnScore);       // equal to any other (this, &Hud::OnScore)
//   Delegate<void(int)> b(this, [this](int) { ... }); // equal to the same lambda expression of this owner
//   Delegate<void(int)> c(&FreeFunction);
//   Delegate<void(int)> d([](int) { ... });           // equal only to its own copies
//
// A target that is an engine::Lifetimed (a component, a scene object) is watched: see Expired().
#include <array>
#include <cstring>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/handle.h"
#include "foundation/type_name.h"

namespace foundation {

// Who is called, and whether they still exist.
class CallTarget {
 public:
  virtual ~CallTarget() = default;

  template <class T>
  void SetOwner(T* owner) {
    owner_ = owner;
    if constexpr (std::is_convertible_v<T*, const engine::Lifetimed*>) {
      if (owner) life_ = static_cast<const engine::Lifetimed*>(owner)->LifetimeToken();
    }
  }
  // Pointers to functions and methods are told apart by value, other callables by their type.
  template <class F>
  void SetOperation(const F& operation) {
    type_ = &typeid(F);
    if constexpr (std::is_pointer_v<F> || std::is_member_pointer_v<F>) {
      static_assert(sizeof(F) <= sizeof(bytes_));
      std::memcpy(bytes_.data(), &operation, sizeof(F));
    }
  }

  const void* Owner() const { return owner_; }
  std::string OperationName() const { return type_ ? FullTypeName(*type_) : "a lambda"; }
  bool Expired() const { return life_ && !life_->alive; }
  bool SameAs(const CallTarget& other) const {
    if (this == &other) return true;
    return type_ && other.type_ && owner_ == other.owner_ && life_ == other.life_ && bytes_ == other.bytes_ &&
           *type_ == *other.type_;
  }

 private:
  const void* owner_ = nullptr;
  std::shared_ptr<engine::Lifetime> life_;
  const std::type_info* type_ = nullptr;  // null: an anonymous callable
  std::array<unsigned char, 2 * sizeof(void*)> bytes_{};
};

template <class Signature>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)> {
 public:
  struct Callable : CallTarget {
    virtual R Invoke(Args... args) = 0;
  };

  Delegate() = default;
  Delegate(std::nullptr_t) {}

  // A method of `owner`, or a lambda that belongs to it.
  template <class T, class F>
  Delegate(T* owner, F operation) {
    if constexpr (std::is_member_function_pointer_v<F>) {
      Bind([owner, operation](Args... args) -> R {
        return static_cast<R>((owner->*operation)(std::forward<Args>(args)...));
      });
    } else {
      Bind(operation);
    }
    callable_->SetOwner(owner);
    callable_->SetOperation(operation);
  }

  template <class F>
  requires(!std::is_same_v<F, Delegate> && std::is_invocable_r_v<R, F&, Args...>) Delegate(F function) {
    Bind(function);
    if constexpr (std::is_pointer_v<F>) callable_->SetOperation(function);
  }

  // Calls `adapter`, but is compared and expires as (owner, operation).
  template <class T, class F, class Adapter>
  static Delegate Adapt(T* owner, const F& operation, Adapter adapter) {
    Delegate delegate(std::move(adapter));
    delegate.callable_->SetOwner(owner);
    if (owner || std::is_pointer_v<F>) delegate.callable_->SetOperation(operation);
    return delegate;
  }

  // Calls whatever Expired() says; callers that outlive their targets test it first.
  R operator()(Args... args) const { return callable_->Invoke(std::forward<Args>(args)...); }
  explicit operator bool() const { return callable_ != nullptr; }
  // The watched target has been destroyed.
  bool Expired() const { return callable_ && callable_->Expired(); }
  const void* Owner() const { return callable_ ? callable_->Owner() : nullptr; }
  // For messages.
  std::string OperationName() const { return callable_ ? callable_->OperationName() : "nothing"; }
  Callable* Get() const { return callable_.get(); }

  bool operator==(const Delegate& other) const {
    return callable_ && other.callable_ ? callable_->SameAs(*other.callable_) : callable_ == other.callable_;
  }

 private:
  template <class F>
  struct Bound final : Callable {
    explicit Bound(F f) : function(std::move(f)) {}
    R Invoke(Args... args) override { return static_cast<R>(function(std::forward<Args>(args)...)); }
    F function;
  };

  template <class F>
  void Bind(F function) {
    callable_ = std::make_shared<Bound<F>>(std::move(function));
  }

  std::shared_ptr<Callable> callable_;
};

}  // namespace foundation
