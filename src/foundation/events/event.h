#pragma once
// Bases of the typed events. An event names its payload:
//
//   struct MergeEvent : EventBase<int, bool> {
//     int ProductId() const { return Field1(); }
//     bool UseHint() const { return Field2(); }
//   };
#include <cstdint>
#include <tuple>
#include <utility>

namespace foundation {

// Marks a class that raises typed events.
class IEventSender {};

class IEvent {
 public:
  virtual ~IEvent() = default;
  // Called when the object goes back to the pool.
  virtual void Release() = 0;
};

class Event : public IEvent {
 public:
  // Milliseconds of real time, wrapping, when the object was last initialised.
  int32_t Timestamp() const { return timestamp_; }
  void Release() override {}

 protected:
  void Initialize();

 private:
  int32_t timestamp_ = 0;
};

template <class... Fields>
class EventBase : public Event {
  static_assert(sizeof...(Fields) <= 5, "an event carries at most five values");

 public:
  // Assigns in place, so a reused object keeps the storage of its lists and texts.
  void Initialize(const Fields&... fields) {
    Event::Initialize();
    Assign(std::index_sequence_for<Fields...>{}, fields...);
  }

  decltype(auto) Field1() const { return Field<0>(); }
  decltype(auto) Field2() const { return Field<1>(); }
  decltype(auto) Field3() const { return Field<2>(); }
  decltype(auto) Field4() const { return Field<3>(); }
  decltype(auto) Field5() const { return Field<4>(); }

 private:
  template <std::size_t I>
  const auto& Field() const {
    return std::get<I>(fields_);
  }
  template <std::size_t... I>
  void Assign(std::index_sequence<I...>, const Fields&... fields) {
    ((std::get<I>(fields_) = fields), ...);
  }

  std::tuple<Fields...> fields_{};
};

// `Witness<E>::_` names the event class in a call.
template <class E>
struct WitnessOf {};
template <class E>
struct Witness {
  static constexpr WitnessOf<E> _{};
};

}  // namespace foundation
