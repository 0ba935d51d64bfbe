/*
 * Plays the part of the Android ad proxy on the desktop, answering the same method names with
 * simulated ads. Register installs the handlers, and the first "initialize" starts a load of each
 * full-screen kind. A slot then runs in a circle: Load sets the time it becomes ready, Show spends
 * it and opens a panel, and Closed reports the result and loads again. Replies go through Answer
 * to the receiver kObject, while Record notes the calls.
 */
#include "platform/desktop/ad_stand_in.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/native/native_bridge.h"
#include "engine/settings.h"
#include "foundation/text/parse.h"
#include "platform/ads/ad_messages.h"
#include "platform/bridges/android_classes.h"
#include "platform/desktop/ad_panel.h"

namespace platform::desktop {
namespace {

using engine::native::Arg;
using engine::native::Args;
using engine::native::NativeBridge;
using engine::native::NativeObject;
using engine::native::Value;

constexpr double kRewardedSeconds = 5;
constexpr double kInterstitialSeconds = 3;
constexpr float kDefaultRevenue = 0.01f;

std::string Setting(const char* name) { return engine::Service<engine::Settings>().Get(name); }
double RealNow() { return engine::Engine::Current().Time().realtimeSinceStartup; }

// An empty setting gives 0.01 silently and "0" is accepted. Texts such as "-1", "nan" or "abc" are
// logged and give 0.01 too.
float Revenue() {
  const std::string text = Setting("AdRevenue");
  if (text.empty()) return kDefaultRevenue;
  const std::optional<float> value = foundation::TryParseFloat(text);
  if (value && std::isfinite(*value) && *value >= 0) return *value;
  engine::Log::Error("Setting AdRevenue is not a non-negative number; " + FloatText(kDefaultRevenue) + " is reported");
  return kDefaultRevenue;
}

// Unset, it follows the backend: a headless run has nobody to press the close button. Other texts
// than the three listed, such as "yes", mean false.
bool AutoClose() {
  const std::string text = Setting("AdAutoClose");
  if (text.empty()) return engine::Engine::Current().GetBackend().Headless();
  return text == "1" || text == "true" || text == "True";
}

// The common start of the reply names; with "Loaded" added, a rewarded ad answers
// "OnRewardAdLoaded".
const char* Prefix(AdStandIn::Kind kind) {
  return kind == AdStandIn::Kind::Rewarded ? "OnRewardAd" : "OnInterstitialAd";
}

}  // namespace

// The ad unit is derived from the format: "Banner" gives "desktop_Banner".
std::string StandInImpression(const std::string& format, const std::string& placement) {
  return ToJson(AdImpressionData{format, "Ironsource", "desktop_" + format, Revenue(), "estimated", placement, "USD"});
}

void AdStandIn::Register() {
  auto object = std::make_shared<NativeObject>(android::kAdvertisingProxy);
  object->Define("initialize", [this](const Args& args) {
    // The ids and keys of the start parameters stay out of the record.
    const auto params = engine::native::Json::parse(Arg<std::string>(args, 0), nullptr, false);
    // Stays an empty object when the parameters are not a JSON object or lack both keys.
    engine::native::Json segment = engine::native::Json::object();
    for (const char* key : {"playDays", "isPay"})
      if (params.is_object() && params.contains(key)) segment[key] = params[key];
    Record("initialize", Arg<std::string>(args, 1), segment);
    // A repeated "initialize" is recorded but starts no second load.
    if (!std::exchange(initialized_, true)) {
      Load(Kind::Rewarded, loadDelay);
      Load(Kind::Interstitial, loadDelay);
    }
    return Value{};
  });
  object->Define("isReadyRewardAd", [this](const Args&) -> Value { return Ready(Kind::Rewarded); });
  object->Define("isReadyInterstitial", [this](const Args&) -> Value { return Ready(Kind::Interstitial); });
  object->Define("showRewardAds", [this](const Args& args) {
    Show(Kind::Rewarded, Arg<std::string>(args, 0));
    return Value{};
  });
  object->Define("showInterstitialAds", [this](const Args& args) {
    Show(Kind::Interstitial, Arg<std::string>(args, 0));
    return Value{};
  });
  object->Define("showBanner", [this](const Args&) {
    ShowBanner();
    return Value{};
  });
  object->Define("hideBanner", [this](const Args&) {
    HideBanner();
    return Value{};
  });
  object->Define("sendSegment", [this](const Args& args) {
    Record("sendSegment", "", {{"playDays", Arg<int64_t>(args, 0)}, {"isPay", Arg<bool>(args, 1)}});
    return Value{};
  });
  auto& proxy = NativeBridge::Instance().Register(android::kAdvertisingProxy);
  proxy.SetInstance(std::move(object));
}

// Both switches must allow ads. The setting is read at each call, so a change takes effect at the
// next load or query, and only the exact text "never" turns ads off.
bool AdStandIn::Fill() const { return fill && Setting("AdFill") != "never"; }

bool AdStandIn::Ready(Kind kind) const {
  const Slot& slot = SlotOf(kind);
  // A load begun at 10 s with a delay of 2 s is ready from 12 s on. An empty readyAt means that
  // nothing was loaded or that the ad has been spent.
  return initialized_ && Fill() && slot.readyAt && RealNow() >= *slot.readyAt;
}

void AdStandIn::Load(Kind kind, double delay) {
  // Without fill there is no reply, and the slot keeps its former state.
  if (!Fill()) return;
  Slot& slot = SlotOf(kind);
  slot.readyAt = RealNow() + delay;
  const std::string id =
      std::string(kind == Kind::Rewarded ? "rewarded-" : "interstitial-") + std::to_string(++slot.loads);
  // The reply waits for the same delay as readyAt. The ids count up for each kind: "rewarded-1",
  // then "rewarded-2".
  Answer(kObject, std::string(Prefix(kind)) + "Loaded", id, delay);
}

void AdStandIn::Show(Kind kind, const std::string& placement) {
  const bool rewarded = kind == Kind::Rewarded;
  Record(rewarded ? "showRewardAds" : "showInterstitialAds", placement);
  const std::string prefix = Prefix(kind);
  // failNextShow comes last, so only a show that would otherwise succeed uses it up. A refused
  // show answers with "Close" and the status "fail", without a "Show" before it.
  if (!Ready(kind) || panel_ || std::exchange(failNextShow, false)) {
    Answer(kObject, prefix + "Close", ToJson(AdResponseConfig{placement, "fail", "Ironsource"}));
    return;
  }
  // Spends the ad: Ready is false until Closed has started the next load and its delay has passed.
  SlotOf(kind).readyAt.reset();
  // Kept as members because Closed runs later and learns only whether the countdown ended.
  showing_ = kind;
  placement_ = placement;
  Answer(kObject, prefix + "Show", placement);
  Answer(kObject, prefix + "Impression", StandInImpression(rewarded ? "Rewarded_Video" : "Interstitial", placement));
  panel_ = AdPanel::Open(rewarded ? "AdPanel.Rewarded" : "AdPanel.Interstitial",
                         rewarded ? kRewardedSeconds : kInterstitialSeconds, AutoClose(),
                         [this](bool watched) { Closed(watched); });
}

void AdStandIn::CloseAd() {
  // Closing through the component runs the callback and so reports the result; destroying the
  // object directly would send no "Close" reply.
  if (engine::SceneObject* panel = panel_.Get())
    if (auto* component = panel->GetComponent<AdPanel>()) component->Close();
}

void AdStandIn::Closed(bool watched) {
  const bool rewarded = showing_ == Kind::Rewarded;
  // Only a rewarded ad can be cut short: closed early it gives "close", after the countdown
  // "succ". An interstitial gives "succ" in both cases.
  const char* status = !rewarded || watched ? "succ" : "close";
  Record("close", status);
  Answer(kObject, std::string(Prefix(showing_)) + "Close", ToJson(AdResponseConfig{placement_, status, "Ironsource"}));
  Load(showing_, loadDelay);
}

void AdStandIn::ShowBanner() {
  Record("showBanner");
  // The call is recorded even when nothing opens. A strip that is already up is left alone and
  // reports no second impression.
  if (banner_ || !initialized_ || !Fill()) return;
  banner_ = OpenBannerStrip();
  // The loaded reply goes out for the first strip only, while the impression follows each strip
  // that opens.
  if (bannerLoads_++ == 0) Answer(kObject, "OnBannerLoaded", "banner-1");
  Answer(kObject, "OnBannerImpression", StandInImpression("Banner", "DefaultBanner"));
}

void AdStandIn::HideBanner() {
  Record("hideBanner");
  if (engine::SceneObject* banner = banner_.Get()) engine::Engine::Current().Destroy(banner);
  // Cleared by hand, so the next ShowBanner can open a strip whenever the destruction takes
  // effect.
  banner_ = nullptr;
}

}  // namespace platform::desktop
