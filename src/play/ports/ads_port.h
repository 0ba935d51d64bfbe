#pragma once
// Ads as the play scene and the screens around it ask for them. By default no ad is ever ready.
#include <functional>
#include <string>

namespace play {

// The strip at the bottom of the screen that a banner ad covers, in canvas units; the HUD keeps its buttons above it.
inline constexpr float kBannerHeight = 60;

enum class REWARD_PLACE {
  None,
  AdRevive,
  AdHint,
  AdFreeze,
  AdMagic,
  AdEnergy,
  AdLevelBoxDouble,
  AdModelBoxDouble,
  AdGiveCoin,
  AdFreeGold,
  AdStarDouble,
  AdLevelBox,
  AdRewardItem,
  AdShelfUnlock,
  AdLevelTurntable,
  RichRoadReward,
  AdBoosterBasket,
  AdBoosterStar,
  AdBoosterWatch,
};

// The member name: the placement the ad plug-in and the ad events get.
const char* ToString(REWARD_PLACE place);

class AdsPort {
 public:
  // Gets "succ" when the ad was watched. It may come at once or many frames later, and may be empty.
  using Callback = std::function<void(const std::string& result)>;

  virtual ~AdsPort() = default;

  virtual bool RewardedVideoOk() { return false; }
  virtual bool InterstitialAdOk() { return false; }
  // With no video ready it answers "fail" and tells the player so.
  virtual void ShowRewardedVideo(Callback callback, REWARD_PLACE place);

  virtual void ShowLvInterstitial(Callback callback) { Fail(callback); }
  // Whether ShowNextInterstitial would show one now rather than answer "fail" at once.
  virtual bool NextInterstitialMayShow() { return false; }
  virtual void ShowNextInterstitial(Callback callback) { Fail(callback); }
  virtual void ShowPauseInterstitial(Callback callback) { Fail(callback); }
  virtual void ShowInGameInterstitial(Callback callback, bool /*usingHint*/) { Fail(callback); }
  virtual void ShowUserLevelInterstitial(Callback callback) { Fail(callback); }
  virtual void ResetInGameInterstitialCDAndMergeCount() {}
  virtual void ResetInGameInterstitialCount() {}

  virtual void ShowBanner() {}
  virtual void HideBanner() {}

 protected:
  static void Fail(const Callback& callback) {
    if (callback) callback("fail");
  }
};

}  // namespace play
