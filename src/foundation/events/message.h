#pragma once
// The arguments of a message and the handlers that read them, with their types erased.
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "foundation/delegate.h"

namespace foundation {

// A borrowed value; valid for the emit only.
struct MessageArg {
  const std::type_info* type;
  const void* value;
};

struct Message {
  std::string_view key;
  std::span<const MessageArg> args;

  // Whether the arguments are those of a handler. The right number of wrong types is logged.
  bool Fits(std::span<const std::type_info* const> parameters) const;
};

// Called with a message and a flag: only when the flag is set does it run. Answers whether the message fits.
using MessageHandler = Delegate<bool(const Message&, bool)>;

namespace message_detail {

// How a value travels: every kind of text as std::string, every real as double, every pointer without its const and
// every callback without arguments as std::function<void()>.
template <class T>
struct Carried {
  using Type = T;
};
template <class T>
requires std::is_convertible_v<T, std::string_view>
struct Carried<T> {
  using Type = std::string;
};
template <>
struct Carried<float> {
  using Type = double;
};
template <class T>
requires(std::is_class_v<T>&& std::is_invocable_v<T&>) struct Carried<T> {
  using Type = std::function<void()>;
};
template <class T>
requires std::is_class_v<T>
struct Carried<const T*> {
  using Type = T*;
};
template <class T>
using CarriedType = typename Carried<std::decay_t<T>>::Type;

template <class T>
decltype(auto) Carry(const T& value) {
  using C = CarriedType<const T>;
  if constexpr (std::is_same_v<C, T>)
    return (value);
  else if constexpr (std::is_pointer_v<C>)
    return const_cast<C>(value);
  else
    return C(value);
}

template <class P>
decltype(auto) Read(const MessageArg& arg) {
  const auto& value = *static_cast<const CarriedType<P>*>(arg.value);
  if constexpr (std::is_same_v<std::decay_t<P>, const char*>)
    return value.c_str();
  else if constexpr (std::is_same_v<std::decay_t<P>, float>)
    return static_cast<float>(value);
  else
    return (value);
}

template <class... P>
struct Parameters {};
template <class R, class... P>
Parameters<P...> ParametersOf(R (*)(P...));
template <class R, class C, class... P>
Parameters<P...> ParametersOf(R (C::*)(P...));
template <class R, class C, class... P>
Parameters<P...> ParametersOf(R (C::*)(P...) const);
template <class F>
auto ParametersOf(const F&) -> decltype(ParametersOf(&F::operator()));

template <class T, class F, class... P, std::size_t... I>
MessageHandler Bind(T* owner, F operation, Parameters<P...>, std::index_sequence<I...>) {
  static_assert(sizeof...(P) <= 4, "a message has at most four arguments");
  return MessageHandler::Adapt(owner, operation, [owner, operation](const Message& message, bool run) mutable {
    const std::array<const std::type_info*, sizeof...(P)> parameters{&typeid(CarriedType<P>)...};
    if (!message.Fits(parameters)) return false;
    if (!run) return true;
    if constexpr (std::is_member_function_pointer_v<F>) {
      (owner->*operation)(Read<P>(message.args[I])...);
    } else {
      (void)owner;
      operation(Read<P>(message.args[I])...);
    }
    return true;
  });
}

template <class... P>
constexpr auto Indices(Parameters<P...>) {
  return std::index_sequence_for<P...>{};
}

}  // namespace message_detail

// A method of `owner`, or a lambda that belongs to it; parameters are taken by value or by const reference.
template <class T, class F>
MessageHandler MakeMessageHandler(T* owner, F operation) {
  using List = decltype(message_detail::ParametersOf(operation));
  return message_detail::Bind(owner, std::move(operation), List{}, message_detail::Indices(List{}));
}

// A free function, or a lambda without an owner (which only Off(key) can remove).
template <class F>
MessageHandler MakeMessageHandler(F function) {
  return MakeMessageHandler(static_cast<const void*>(nullptr), std::move(function));
}

}  // namespace foundation
