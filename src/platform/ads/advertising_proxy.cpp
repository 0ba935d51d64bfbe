/*
 * Carries calls to the plug-in's Java object and routes its text replies back to C++ callbacks. A
 * show request stores its close callback and then calls the plug-in; the reply comes in through
 * the receiver made by Initialize, and OnMessage picks the kind and the event from the method
 * name. Loaded and impression replies go to every registered listener, a close reply to the one
 * waiting callback. SetSegment has to run before Initialize, because the start parameters are
 * built from the values it keeps.
 */
#include "platform/ads/advertising_proxy.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/native/native_bridge.h"
#include "engine/native/native_receiver.h"
#include "engine/settings.h"
#include "platform/ads/ad_messages.h"
#include "platform/bridges/android_classes.h"

namespace platform {
namespace {

using engine::native::NativeBridge;
using engine::native::NativeObject;

// The values index kKindNames and the arrays of ProxyState, so names and kinds must stay in the
// same order; kKinds is their count.
enum Kind { Reward, Interstitial, Banner, kKinds };
constexpr std::array<const char*, kKinds> kKindNames = {"RewardAd", "InterstitialAd", "Banner"};

struct ProxyState {
  int playDays = 0;
  bool isPay = false;
  std::shared_ptr<NativeObject> proxy;
  std::array<std::vector<AdvertisingProxy::Callback>, kKinds> loaded, shown, impression;
  std::array<AdvertisingProxy::Callback, kKinds> close;
};

ProxyState& State() { return engine::Service<ProxyState>(); }

// Fetches the plug-in's instance on first use and keeps it. When getInstance yields no object the
// result is an empty value, which Bool reads as false, and the next call tries again.
engine::native::Value Call(const char* method, const engine::native::Args& args = {}) {
  ProxyState& state = State();
  NativeBridge& bridge = NativeBridge::Instance();
  if (!state.proxy) {
    auto instance = bridge.CallStatic(android::kAdvertisingProxy, "getInstance");
    if (auto* object = std::get_if<std::shared_ptr<NativeObject>>(&instance)) state.proxy = *object;
    if (!state.proxy) return {};
  }
  return bridge.Call(state.proxy, method, args);
}

bool Bool(const engine::native::Value& value) {
  const bool* flag = std::get_if<bool>(&value);
  return flag && *flag;
}

// A callback registered while this runs hears only the next message.
void Each(const std::vector<AdvertisingProxy::Callback>& callbacks, const std::string& text) {
  const auto copy = callbacks;  // a callback may register more
  for (const auto& callback : copy)
    if (callback) callback(text);
}

void FailWaiting(Kind kind) {
  // The slot is emptied before the call, so a callback that asks for another ad stores its
  // successor in a free slot and is not answered twice.
  if (auto callback = std::exchange(State().close[kind], nullptr)) callback("fail");
}

void Keep(Kind kind, AdvertisingProxy::Callback callback) {
  // There is one slot per kind, so the old callback must get its answer before the assignment
  // discards it.
  FailWaiting(kind);
  State().close[kind] = std::move(callback);
}

void Closed(Kind kind, const std::string& text) {
  auto callback = std::exchange(State().close[kind], nullptr);
  if (!callback) {
    engine::Log::Warning(std::string("AdvertisingProxy: On") + kKindNames[kind] + "Close with no waiting callback");
    return;
  }
  std::string error;
  const std::optional<AdResponseConfig> response = ReadAdResponseConfig(text, &error);
  // An unreadable reply is logged but still answered, as "fail"; otherwise the requester would
  // wait for good, since its slot is already empty.
  if (!response) engine::Log::Error(std::string("AdvertisingProxy: On") + kKindNames[kind] + "Close: " + error);
  callback(response ? response->Status : "fail");
}

std::string Setting(const std::string& asset, const char* field) {
  return engine::Service<engine::Settings>().Get(asset + "." + field);
}

}  // namespace

void AdvertisingProxy::SetSegment(int playDays, bool isPay) {
  State().playDays = playDays;
  State().isPay = isPay;
}

void AdvertisingProxy::Initialize(const std::string& adsNative) {
  engine::Engine& engine = engine::Engine::Current();
  // The object survives scene changes, so a repeated Initialize finds it and adds no second
  // receiver, which would deliver each message twice. The plug-in itself is started again on each
  // call.
  if (!engine.Find(kObject)) {
    engine::SceneObject* object = engine.CreateObject(kObject);
    engine.MakePersistent(object);
    auto* receiver = object->AddComponent<engine::native::NativeReceiver>();
    for (const char* method : {"OnRewardAdLoaded", "OnRewardAdShow", "OnRewardAdClose", "OnRewardAdImpression",
                               "OnInterstitialAdLoaded", "OnInterstitialAdShow", "OnInterstitialAdClose",
                               "OnInterstitialAdImpression", "OnBannerLoaded", "OnBannerImpression"})
      receiver->On(method, [method = std::string(method)](const std::string& text) { OnMessage(method, text); });
  }
  Call("initialize", {GetInitParams(adsNative), adsNative});
}

std::string AdvertisingProxy::GetInitParams(const std::string& adsNative) {
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
  // Reads each field from the settings under "asset.field", such as "AdmobAdSetting.AppID", and
  // stores it under the bare field name.
  const auto copy = [&](const std::string& asset, std::initializer_list<const char*> fields) {
    for (const char* field : fields) params[field] = Setting(asset, field);
  };
  const std::string deviceId = engine::Engine::Current().GetDevice().UniqueId();
  if (adsNative == AdsNative::Admob) {
    copy("AdmobAdSetting", {"AppID", "RewardUnitID", "InterstitialID", "BannerID"});
  } else if (adsNative == AdsNative::Ironsource) {
    copy("IronsourceSetting", {"AppID"});
  } else if (adsNative == AdsNative::AppLovinMax) {
    copy("AppLovinMaxSetting", {"AppID"});
    params["USER_ID"] = deviceId;
    // Copied in a second step so that USER_ID stands between AppID and the unit ids; ordered_json
    // keeps the order of insertion.
    copy("AppLovinMaxSetting", {"RewardUnitID", "InterstitialID", "BannerID"});
  }
  params["UserID"] = deviceId;
  params["playDays"] = std::to_string(State().playDays);
  // Written as a text like the other parameters, whereas SendSegment passes a real integer and
  // bool.
  params["isPay"] = State().isPay ? "True" : "False";
  return params.dump();
}

void AdvertisingProxy::ShowRewardAds(Callback callback, const std::string& placement) {
  // Stored before the call, so that a close reply arriving while the call still runs finds its
  // callback.
  Keep(Reward, std::move(callback));
  Call("showRewardAds", {placement});
}

void AdvertisingProxy::ShowInterstitialAds(Callback callback, const std::string& placement) {
  Keep(Interstitial, std::move(callback));
  Call("showInterstitialAds", {placement});
}

void AdvertisingProxy::FailWaitingRewardAd() { FailWaiting(Reward); }
void AdvertisingProxy::FailWaitingInterstitial() { FailWaiting(Interstitial); }

bool AdvertisingProxy::IsReadyRewardAd() { return Bool(Call("isReadyRewardAd")); }
bool AdvertisingProxy::IsReadyInterstitial() { return Bool(Call("isReadyInterstitial")); }
void AdvertisingProxy::ShowBanner() { Call("showBanner"); }
void AdvertisingProxy::HideBanner() { Call("hideBanner"); }

// Tells the running plug-in only: the values kept by SetSegment stay as they are, and a later
// GetInitParams still uses those.
void AdvertisingProxy::SendSegment(int playDays, bool isPay) {
  Call("sendSegment", {static_cast<int64_t>(playDays), isPay});
}

// Adds to the lists: a second registration does not replace the first, and both are called.
void AdvertisingProxy::RegisterRewardListener(Callback onLoaded, Callback onImpression) {
  State().loaded[Reward].push_back(std::move(onLoaded));
  State().impression[Reward].push_back(std::move(onImpression));
}

void AdvertisingProxy::RegisterInterstitialListener(Callback onLoaded, Callback onImpression) {
  State().loaded[Interstitial].push_back(std::move(onLoaded));
  State().impression[Interstitial].push_back(std::move(onImpression));
}

void AdvertisingProxy::RegisterBannerListener(Callback onLoaded, Callback onImpression) {
  State().loaded[Banner].push_back(std::move(onLoaded));
  State().impression[Banner].push_back(std::move(onImpression));
}

bool AdvertisingProxy::OnMessage(const std::string& method, const std::string& text) {
  for (int kind = 0; kind < kKinds; ++kind) {
    const std::string prefix = std::string("On") + kKindNames[kind];
    // "OnRewardAdClose" starts with "OnRewardAd", which selects Reward and leaves "Close" as the
    // event. No prefix is the start of another, so the order of the kinds does not matter.
    if (method.rfind(prefix, 0) != 0) continue;
    const std::string event = method.substr(prefix.size());
    ProxyState& state = State();
    if (event == "Loaded") {
      Each(state.loaded[kind], text);
    } else if (event == "Show" && kind != Banner) {
      Each(state.shown[kind], text);
    } else if (event == "Close" && kind != Banner) {
      Closed(static_cast<Kind>(kind), text);
    } else if (event == "Impression") {
      Each(state.impression[kind], text);
    } else {
      // Reached by a known kind with an event it does not have, such as "OnBannerClose"; it is
      // logged and refused like an unknown method.
      break;
    }
    return true;
  }
  engine::Log::Warning("AdvertisingProxy: unknown reply " + method);
  return false;
}

}  // namespace platform
