#pragma once
// The string-keyed message bus. An emit runs the key's global, once-only and ordinary handlers, each newest first,
// and skips those with another number of parameters.
//
//   DispatcherMgr::On("GamePause", this, &Hud::OnPause);  // void OnPause(bool, const std::string&)
//   DispatcherMgr::On("Popup_Closed", this, [this] { ... });
//   DispatcherMgr::Emit("GamePause", true, "Store");
//   DispatcherMgr::Off("GamePause", this, &Hud::OnPause);  // or OffAll(this)
//
// A handler whose owner is a destroyed component (any engine::Lifetimed) never runs; other owners must remove theirs.
#include <any>
#include <array>
#include <functional>
#include <optional>
#include <string_view>

#include "foundation/events/message.h"

namespace foundation {

class DispatcherMgr {
 public:
  using Request = std::function<std::any(const std::any&)>;

  // `handler` is (owner, method), (owner, lambda) or (function).
  template <class... H>
  static void On(std::string_view key, H... handler) {
    AddMethod(key, MakeMessageHandler(std::move(handler)...));
  }
  template <class... H>
  static void OnG(std::string_view key, H... handler) {
    AddMethodG(key, MakeMessageHandler(std::move(handler)...));
  }
  template <class... H>
  static void Once(std::string_view key, H... handler) {
    AddMethodOnce(key, MakeMessageHandler(std::move(handler)...));
  }
  template <class... H>
  static void Off(std::string_view key, H... handler) {
    DelMethod(key, MakeMessageHandler(std::move(handler)...));
  }
  template <class... H>
  static void OffG(std::string_view key, H... handler) {
    DelMethodG(key, MakeMessageHandler(std::move(handler)...));
  }
  // Drops every handler of the key.
  static void Off(std::string_view key);
  static void OffG(std::string_view key);
  // Drops the owner's ordinary handlers of one key; its handlers of every key and kind.
  static void OffOwner(std::string_view key, const void* owner);
  static void OffAll(const void* owner);
  // Empties everything but the global table.
  static void Clear();

  // An exception of a handler ends the emit and reaches the caller.
  template <class... Args>
  static void Emit(std::string_view key, const Args&... args) {
    EmitCarried(key, message_detail::Carry(args)...);
  }

  // One request function per key; the first stays.
  static void OnB(std::string_view key, Request function) { AddMethodBack(key, std::move(function)); }
  // Throws std::bad_any_cast when the answer is not a T.
  template <class T, class V>
  static std::optional<T> EmitB(std::string_view key, const V& value) {
    const std::any answer = Ask(key, message_detail::Carry(value));
    if (!answer.has_value()) return std::nullopt;
    return std::any_cast<T>(answer);
  }

  static void AddMethod(std::string_view key, MessageHandler handler);
  static void AddMethodG(std::string_view key, MessageHandler handler);
  static void AddMethodOnce(std::string_view key, MessageHandler handler);
  static void AddMethodBack(std::string_view key, Request function);
  static void DelMethod(std::string_view key, const MessageHandler& handler);
  static void DelMethodG(std::string_view key, const MessageHandler& handler);

 private:
  template <class... Args>
  static void EmitCarried(std::string_view key, const Args&... args) {
    const std::array<MessageArg, sizeof...(Args)> list{MessageArg{&typeid(Args), &args}...};
    Deliver(Message{key, list});
  }
  static void Deliver(const Message& message);
  static std::any Ask(std::string_view key, const std::any& value);
};

}  // namespace foundation
