#pragma once
// Weak references to engine-owned objects: a Handle reads as null once its target is destroyed.
#include <memory>

namespace engine {

// Shared flag that outlives the object it describes.
struct Lifetime {
  bool alive = true;
};

// Base of everything a Handle may point at.
class Lifetimed {
 public:
  Lifetimed() = default;
  Lifetimed(const Lifetimed&) = delete;
  Lifetimed& operator=(const Lifetimed&) = delete;
  virtual ~Lifetimed() { life_->alive = false; }

  bool Alive() const { return life_->alive; }
  const std::shared_ptr<Lifetime>& LifetimeToken() const { return life_; }

 protected:
  void MarkDead() { life_->alive = false; }

 private:
  std::shared_ptr<Lifetime> life_ = std::make_shared<Lifetime>();
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : target_(target), life_(target ? target->LifetimeToken() : nullptr) {}
  template <class U>
  Handle(const Handle<U>& other) : target_(other.Raw()), life_(other.Token()) {}

  T* Get() const { return life_ && life_->alive ? target_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Handle& o) const { return Get() == o.Get(); }
  bool operator==(const T* p) const { return Get() == p; }

  // Access for conversions between handle types; not for general use.
  T* Raw() const { return target_; }
  const std::shared_ptr<Lifetime>& Token() const { return life_; }

 private:
  T* target_ = nullptr;
  std::shared_ptr<Lifetime> life_;
};

}  // namespace engine
