#pragma once
// The bridge to native (Android) classes, which desktop stand-ins provide on this machine.
//
// A stand-in registers its class by the Android class name, with static methods, static fields and usually a
// "getInstance" method that answers a NativeObject whose methods are called by name:
//
//   auto& sdk = NativeBridge::Instance().Register("com.maker.Sdk");
//   auto object = std::make_shared<NativeObject>("com.maker.Sdk");
//   object->Define("track", [](const Args& args) { ...; return Value{}; });
//   sdk.SetInstance(object);
//   ...
//   bridge.CallInstance("com.maker.Sdk", "track", {std::string("Level_Start"), *bridge.NewJsonObject(text)});
//
// Replies go back as text messages: SendMessage("AppsflyerSDK", "OnStartWithCompletion", "") reaches the
// NativeReceiver on the scene object of that name in a later frame, on the main thread. An unknown class, method,
// object or message is logged and dropped. Tests replace a class by registering it again.
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "engine/native/native_value.h"
#include "engine/services.h"

namespace engine::native {

class NativeClass {
 public:
  explicit NativeClass(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  void DefineStatic(const std::string& method, Method body) { statics_.Define(method, std::move(body)); }
  void SetField(const std::string& field, Value value) { fields_[field] = std::move(value); }
  // Makes "getInstance" answer this object.
  void SetInstance(std::shared_ptr<NativeObject> object);

  const Method* FindStatic(const std::string& method) const { return statics_.Find(method); }
  const Value* FindField(const std::string& field) const;

 private:
  std::string name_;
  NativeObject statics_{name_};
  std::map<std::string, Value> fields_;
};

class NativeBridge final : public FrameListener {
 public:
  static NativeBridge& Instance() { return Service<NativeBridge>(); }

  // A new, empty class in place of any of that name.
  NativeClass& Register(const std::string& className);
  void Unregister(const std::string& className);
  NativeClass* FindClass(const std::string& className) const;

  // None, logged, when the class, field or method does not exist.
  Value CallStatic(const std::string& className, const std::string& method, const Args& args = {});
  Value GetStatic(const std::string& className, const std::string& field);
  Value Call(const std::shared_ptr<NativeObject>& object, const std::string& method, const Args& args = {});
  // "getInstance" of the class, fetched anew, then the method on it.
  Value CallInstance(const std::string& className, const std::string& method, const Args& args = {});

  // new org.json.JSONObject(text); a text that is not a JSON object is refused and logged.
  static std::optional<JsonObject> NewJsonObject(const std::string& text);

  // Delivers `text` to `method` of the receiver on the scene object `objectName`, no earlier than the next frame
  // and `delaySeconds` of real time from now.
  void SendMessage(const std::string& objectName, const std::string& method, const std::string& text,
                   double delaySeconds = 0);
  std::size_t PendingMessages() const { return messages_.size(); }

  void BeforeFrame() override;

 private:
  struct Message {
    std::string object;
    std::string method;
    std::string text;
    long long afterFrame;
    double dueTime;
  };
  void Deliver(const Message& message) const;

  std::map<std::string, std::unique_ptr<NativeClass>> classes_;
  std::deque<Message> messages_;
};

}  // namespace engine::native
