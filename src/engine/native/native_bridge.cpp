/*
 * Runs registered methods by name, directly on the caller's thread, and queues the text messages
 * that travel the other way. A failed lookup is logged and gives an empty Value. SendMessage
 * stamps a message with its frame and due time, BeforeFrame picks out those that are due, and
 * Deliver finds the receiver.
 */
#include "engine/native/native_bridge.h"

#include "engine/engine.h"
#include "engine/guarded.h"
#include "engine/log.h"
#include "engine/native/native_receiver.h"

namespace engine::native {

void NativeClass::SetInstance(std::shared_ptr<NativeObject> object) {
  // The lambda shares ownership of the object, which therefore lives at least as long as this
  // definition.
  DefineStatic("getInstance", [object = std::move(object)](const Args&) { return Value{object}; });
}

const Value* NativeClass::FindField(const std::string& field) const {
  const auto it = fields_.find(field);
  return it == fields_.end() ? nullptr : &it->second;
}

NativeClass& NativeBridge::Register(const std::string& className) {
  auto& slot = classes_[className];
  // The assignment destroys a class already held under this name, so references and pointers to
  // that class must not be used after this.
  slot = std::make_unique<NativeClass>(className);
  return *slot;
}

void NativeBridge::Unregister(const std::string& className) { classes_.erase(className); }

NativeClass* NativeBridge::FindClass(const std::string& className) const {
  const auto it = classes_.find(className);
  return it == classes_.end() ? nullptr : it->second.get();
}

Value NativeBridge::CallStatic(const std::string& className, const std::string& method, const Args& args) {
  const NativeClass* found = FindClass(className);
  if (!found) {
    Log::Error("native class not found: " + className);
    return {};
  }
  const Method* body = found->FindStatic(method);
  if (!body) {
    Log::Error("native method not found: " + className + "." + method);
    return {};
  }
  return (*body)(args);
}

Value NativeBridge::GetStatic(const std::string& className, const std::string& field) {
  const NativeClass* found = FindClass(className);
  // A missing class and a missing field end in the same log entry.
  const Value* value = found ? found->FindField(field) : nullptr;
  if (!value) {
    Log::Error("native field not found: " + className + "." + field);
    return {};
  }
  return *value;
}

Value NativeBridge::Call(const std::shared_ptr<NativeObject>& object, const std::string& method, const Args& args) {
  if (!object) {
    Log::Error("native call on no object: " + method);
    return {};
  }
  const Method* body = object->Find(method);
  if (!body) {
    Log::Error("native method not found: " + object->ClassName() + "." + method);
    return {};
  }
  return (*body)(args);
}

Value NativeBridge::CallInstance(const std::string& className, const std::string& method, const Args& args) {
  const Value instance = CallStatic(className, "getInstance");
  // After a failed lookup, already logged by CallStatic, the value holds no object and the method
  // is dropped without a second entry. A null object pointer does pass here and is reported by
  // Call.
  const auto* object = std::get_if<std::shared_ptr<NativeObject>>(&instance);
  if (!object) return {};
  return Call(*object, method, args);
}

std::optional<JsonObject> NativeBridge::NewJsonObject(const std::string& text) {
  // With exceptions turned off, broken text gives a discarded value, which is not an object
  // either, so one check refuses both it and arrays or plain values.
  auto parsed = Json::parse(text, nullptr, false);
  if (!parsed.is_object()) {
    Log::Error("org.json.JSONObject: not a JSON object");
    return std::nullopt;
  }
  return JsonObject{std::move(parsed)};
}

void NativeBridge::SendMessage(const std::string& objectName, const std::string& method, const std::string& text,
                               double delaySeconds) {
  const FrameTime& time = Engine::Current().Time();
  // Sent in frame 10 at 2.0 s with a delay of 0.5, a message goes out in the first frame after 10
  // whose clock reads at least 2.5.
  messages_.push_back({objectName, method, text, time.frameCount, time.realtimeSinceStartup + delaySeconds});
}

void NativeBridge::BeforeFrame() {
  const FrameTime& time = Engine::Current().Time();
  // Messages sent while delivering wait for a later frame.
  std::deque<Message> waiting;
  while (!messages_.empty()) {
    // Moved out and popped before delivery, because a handler may add to the queue meanwhile.
    Message message = std::move(messages_.front());
    messages_.pop_front();
    // A message sent by a handler joins messages_ during this loop but carries the current frame
    // number, so the strict comparison puts it in `waiting` and the loop can end.
    if (message.afterFrame < time.frameCount && message.dueTime <= time.realtimeSinceStartup)
      Deliver(message);
    else
      waiting.push_back(std::move(message));
  }
  messages_ = std::move(waiting);
}

void NativeBridge::Deliver(const Message& message) const {
  SceneObject* object = Engine::Current().Find(message.object);
  const NativeReceiver* receiver = object ? object->GetComponent<NativeReceiver>() : nullptr;
  if (!receiver) {
    Log::Error("native message to an unknown object: " + message.object + "." + message.method);
    return;
  }
  Guarded("native message", [&] {
    if (!receiver->Receive(message.method, message.text))
      Log::Error("native message to an unknown method: " + message.object + "." + message.method);
  });
}

}  // namespace engine::native
