#include "platform/desktop/analytics_stand_ins.h"

#include "engine/engine.h"
#include "engine/kv_store.h"
#include "engine/native/native_bridge.h"
#include "platform/bridges/analytics_sdks.h"
#include "platform/bridges/android_classes.h"

namespace platform::desktop {
namespace {

using engine::native::Arg;
using engine::native::Args;
using engine::native::NativeBridge;
using engine::native::NativeObject;
using engine::native::Value;

constexpr const char* kLaunchedKey = "StandIn.AppsFlyer.Launched";

std::string Text(const Args& args, std::size_t index) { return Arg<std::string>(args, index); }

// An object whose methods each record (method, args[0] as name when `named`, properties at `propertiesAt`).
struct Recorded {
  const char* method;
  bool named;
  // Negative when the method records no properties. Arguments left out this way, such as that of
  // "identify", do not show up in the record.
  int propertiesAt;
};

std::shared_ptr<NativeObject> RecordingObject(const char* className, StandIn& standIn,
                                              std::initializer_list<Recorded> methods) {
  auto object = std::make_shared<NativeObject>(className);
  // The table entry is captured by value because the list ends with the call to this function,
  // while the lambda runs later.
  for (const Recorded& m : methods)
    object->Define(m.method, [&standIn, m](const Args& args) {
      standIn.Record(m.method, m.named ? Text(args, 0) : "",
                     m.propertiesAt >= 0 ? PropertiesArg(args, static_cast<std::size_t>(m.propertiesAt)) : nullptr);
      return Value{};
    });
  return object;
}

}  // namespace

// A missing argument and one of another type both give null; a string that holds JSON is not
// parsed.
engine::native::Json PropertiesArg(const Args& args, std::size_t index) {
  if (index < args.size())
    if (const auto* object = std::get_if<engine::native::JsonObject>(&args[index])) return object->value;
  return nullptr;
}

void ThinkingAnalyticsStandIn::Register() {
  NativeBridge::Instance()
      .Register(android::kThinkingAnalytics)
      .SetInstance(RecordingObject(android::kThinkingAnalytics, *this,
                                   {{"initialize", false, -1},
                                    {"identify", false, -1},
                                    {"enableAutoTrack", false, -1},
                                    {"track", true, 1},
                                    {"timeEvent", true, -1},
                                    {"userSet", false, 0},
                                    {"userSetOnce", false, 0},
                                    {"userAdd", false, 0},
                                    {"setSuperProperties", false, 0}}));
}

void FirebaseStandIn::Register() {
  auto object = RecordingObject(android::kFirebase, *this, {{"initialize", false, -1}, {"logEvent", true, 1}});
  // The pair becomes an object with one member: setUserProperty("level", "7") is recorded under
  // the name "level" with {"level": "7"}.
  for (const char* method : {"setUserProperty", "logCrash"})
    object->Define(method, [this, method](const Args& args) {
      Record(method, Text(args, 0), engine::native::Json{{Text(args, 0), Text(args, 1)}});
      return Value{};
    });
  NativeBridge::Instance().Register(android::kFirebase).SetInstance(std::move(object));
}

void AppsflyerStandIn::Register() {
  auto object = RecordingObject(android::kAppsflyer, *this, {{"setCustomerUserId", false, -1}, {"sendEvent", true, 1}});
  object->Define("initialize", [this](const Args&) {
    Record("initialize");
    engine::KeyValueStore& store = engine::Engine::Current().Store();
    // Must be read before the key is set on the next line, or no run would count as the first.
    const bool firstLaunch = !store.HasKey(kLaunchedKey);
    store.SetInt(kLaunchedKey, 1);
    engine::native::Json conversion = {{"af_status", "Organic"}, {"media_source", "Organic"}};
    if (firstLaunch) conversion["is_first_launch"] = true;
    Answer(kObject, "OnStartWithCompletion", "");
    Answer(kObject, "OnConversionDataSuccess", conversion.dump());
    return Value{};
  });
  NativeBridge::Instance().Register(android::kAppsflyer).SetInstance(std::move(object));
}

void AdjustStandIn::Register() {
  auto& adjust = NativeBridge::Instance().Register(android::kAdjust);
  adjust.DefineStatic("onCreate", [this](const Args&) {
    Record("onCreate");
    return Value{};
  });
  adjust.DefineStatic("trackEvent", [this](const Args& args) {
    engine::native::Json properties = nullptr;
    // Revenue and currency are recorded only as a pair, so a call with two arguments keeps null
    // properties.
    if (args.size() >= 3) properties = {{"revenue", Arg<double>(args, 1)}, {"currency", Text(args, 2)}};
    // Four arguments imply that the object above was built. The id goes under the key by which the
    // journal finds repeats: ("abc", 0.99, "USD", "id-1") sent twice leaves one journal line.
    if (args.size() >= 4) properties[kEventId] = Text(args, 3);
    Record("trackEvent", Text(args, 0), properties);
    return Value{};
  });
  adjust.DefineStatic("trackAdRevenue", [this](const Args& args) {
    Record("trackAdRevenue", Text(args, 0), PropertiesArg(args, 1));
    return Value{};
  });
}

void AppsFlyerAdRevenueStandIn::Register() {
  auto& revenue = NativeBridge::Instance().Register(android::kAppsFlyerAdRevenue);
  revenue.DefineStatic("initialize", [this](const Args&) {
    Record("initialize");
    return Value{};
  });
  revenue.DefineStatic("logAdRevenue", [this](const Args& args) {
    // The caller's own parameters stay nested under "parameters", so they cannot overwrite the
    // revenue fields; without them that member is null.
    Record("logAdRevenue", Text(args, 0),
           {{"mediationNetwork", Text(args, 1)},
            {"revenue", Arg<double>(args, 2)},
            {"currency", Text(args, 3)},
            {"parameters", PropertiesArg(args, 4)}});
    return Value{};
  });
}

void AdQualityStandIn::Register() {
  auto object = std::make_shared<NativeObject>(android::kAdQuality);
  object->Define("initialize", [this](const Args& args) {
    // The first two arguments are left out of the record; only the test mode and the log level are
    // kept.
    Record("initialize", "", {{"testMode", Arg<bool>(args, 2)}, {"logLevel", Arg<int64_t>(args, 3)}});
    return Value{};
  });
  NativeBridge::Instance().Register(android::kAdQuality).SetInstance(std::move(object));
}

}  // namespace platform::desktop
