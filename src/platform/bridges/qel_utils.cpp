/*
 * Turns analytics property maps into JSON objects for plug-in calls and passes the
 * tracking-consent reply to a delegate. JsonArgument calls ConvertDictionaryToJsonObject, which
 * serialises the result of ToJson and catches what that throws. The delegate is a shared service
 * read when the reply arrives, so it may be set after Initialize.
 */
#include "platform/bridges/qel_utils.h"

#include <charconv>
#include <cmath>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/native/native_bridge.h"
#include "engine/native/native_receiver.h"

namespace platform {
namespace {

// 0.03f as 0.03, not as the double nearest to the float.
double ShortestOf(float value) {
  // Infinities and NaN have no decimal digits to shorten and go through unchanged.
  if (!std::isfinite(value)) return value;
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, value);
  // Widening 0.03f directly gives about 0.0299999993. The shortest text that identifies the float
  // is "0.03", and reading that back as a double gives 0.03. The widened value stays as the result
  // if the reading fails.
  double out = value;
  std::from_chars(text, written.ptr, out);
  return out;
}

// An overload for each stored type keeps a bool from becoming a number and sends floats through
// ShortestOf.
struct ToJsonValue {
  engine::native::Json operator()(int v) const { return v; }
  engine::native::Json operator()(int64_t v) const { return v; }
  engine::native::Json operator()(float v) const { return ShortestOf(v); }
  engine::native::Json operator()(double v) const { return v; }
  engine::native::Json operator()(bool v) const { return v; }
  engine::native::Json operator()(const std::string& v) const { return v; }
  engine::native::Json operator()(const data::AnalyticsJson& v) const { return engine::native::Json(v.value); }
};

}  // namespace

void QelUtils::Initialize() {
  engine::Engine& engine = engine::Engine::Current();
  if (engine.Find(kObject)) return;
  engine::SceneObject* object = engine.CreateObject(kObject);
  engine.MakePersistent(object);
  object->AddComponent<engine::native::NativeReceiver>()->On("TrackATT", [](const std::string& text) {
    if (const auto& callback = Delegate().OnATTTrackDelegate) callback(text);
  });
}

QelUtilsDelegate& QelUtils::Delegate() { return engine::Service<QelUtilsDelegate>(); }

engine::native::Json QelUtils::ToJson(const data::AnalyticsPort::Properties& map) {
  // Starts as an object, so an empty map gives {} and not null.
  engine::native::Json out = engine::native::Json::object();
  for (const auto& [key, value] : map) out[key] = std::visit(ToJsonValue{}, value);
  return out;
}

std::optional<engine::native::JsonObject> QelUtils::ConvertDictionaryToJsonObject(
    const data::AnalyticsPort::Properties* map) {
  if (!map) return std::nullopt;
  try {
    // dump throws on text that is not valid UTF-8, for example; the catch keeps a bad property
    // from ending the caller.
    return engine::native::NativeBridge::NewJsonObject(ToJson(*map).dump());
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("ThinkingAnalytics: unexpected exception: ") + error.what());
    return std::nullopt;
  }
}

engine::native::Value JsonArgument(const data::AnalyticsPort::Properties* map) {
  auto object = QelUtils::ConvertDictionaryToJsonObject(map);
  // A null map and one that failed to convert look the same here, so the plug-in call still goes
  // out, without properties.
  if (!object) return {};
  return std::move(*object);
}

}  // namespace platform
