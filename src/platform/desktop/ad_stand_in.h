#pragma once
// Stand-in of the ad mediation plug-in. After "initialize" a rewarded video and an interstitial load (one second
// later, `loadDelay`); a show sends "On…Show" and the impression, then opens the full-screen ad panel, whose close
// sends the close reply; the kind loads again a second later. The banner is a strip at the bottom.
//
// Settings: AdRevenue (dollars per impression, default 0.01), AdFill "never" (nothing ever loads), AdAutoClose
// ("1" or "0"; by default on without a window) closes the panel at the end of its countdown.
#include <optional>
#include <string>

#include "engine/handle.h"
#include "engine/scene_object.h"
#include "platform/desktop/stand_in.h"

namespace platform::desktop {

class AdStandIn final : public StandIn {
 public:
  static constexpr const char* kObject = "AdvertisingProxy";
  enum class Kind { Rewarded, Interstitial };

  AdStandIn() : StandIn("Ads") {}
  void Register();

  double loadDelay = 1;
  // Off: nothing loads, as with AdFill "never".
  bool fill = true;
  // The next show fails: its close reply is "fail" and nothing is shown.
  bool failNextShow = false;

  bool Ready(Kind kind) const;
  // The open ad panel, if any, and how it is closed: as by its close button.
  engine::SceneObject* Panel() const { return panel_.Get(); }
  void CloseAd();
  bool BannerShown() const { return static_cast<bool>(banner_); }

 private:
  struct Slot {
    std::optional<double> readyAt;  // real time at which the loaded ad is ready
    int loads = 0;
  };
  Slot& SlotOf(Kind kind) { return kind == Kind::Rewarded ? rewarded_ : interstitial_; }
  const Slot& SlotOf(Kind kind) const { return kind == Kind::Rewarded ? rewarded_ : interstitial_; }
  bool Fill() const;
  void Load(Kind kind, double delay);
  void Show(Kind kind, const std::string& placement);
  void Closed(bool watched);
  void ShowBanner();
  void HideBanner();

  bool initialized_ = false;
  Slot rewarded_, interstitial_;
  engine::Handle<engine::SceneObject> panel_, banner_;
  Kind showing_ = Kind::Rewarded;
  std::string placement_;
  int bannerLoads_ = 0;
};

// The impression the stand-in reports for an ad format and placement.
std::string StandInImpression(const std::string& format, const std::string& placement);

}  // namespace platform::desktop
