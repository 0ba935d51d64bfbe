#pragma once
// Global: the one entry through which screens show ads. It decides whether a banner, a rewarded video or one of
// the five kinds of interstitial may show now, from the level, ad removal, readiness, three cool-down marks, the
// merge counters and the per-level cap of the AdsConst set. Every entry answers its callback with the plug-in's
// close status, or "fail" when it refuses.
//
// The marks are on the monotonic real-time clock and start with the process.
#include <functional>

#include "platform/ads/inter_place.h"
#include "play/ports/ads_port.h"

namespace platform {

class Global final : public play::AdsPort {
 public:
  // The level the rules read: by default GameManager's current one.
  explicit Global(std::function<int()> level = nullptr);

  bool RewardedVideoOk() override;
  bool InterstitialAdOk() override;
  void ShowRewardedVideo(Callback callback, play::REWARD_PLACE place) override;

  void ShowLvInterstitial(Callback callback) override;
  bool NextInterstitialMayShow() override;
  void ShowNextInterstitial(Callback callback) override;
  void ShowPauseInterstitial(Callback callback) override;
  void ShowInGameInterstitial(Callback callback, bool usingHint) override;
  void ShowUserLevelInterstitial(Callback callback) override;
  // The show step common to the five entries.
  void ShowInterstitial(Callback callback, INTER_PLACE place);

  void ResetInGameInterstitialCDAndMergeCount() override;
  void ResetLevelInterstitialCD();
  void ResetInGameInterstitialCount() override;
  bool IsInGameInterstitialCDReady() const;
  bool IsLevelInterstitialCDReady() const;
  bool IsUseLevelInterstitialCDReady() const;

  void ShowBanner() override;
  void HideBanner() override;

  int DestroyCount() const { return destroyCount_; }
  int AfterUsingHintNeedMergeCount() const { return afterUsingHintNeedMergeCount_; }
  int InGameInterstitialPlayCount() const { return inGameInterstitialPlayCount_; }

 private:
  static double Now();
  static bool AdFree();
  int Level() const;
  bool PlayInGame();

  std::function<int()> level_;
  double inGameInterstitialTimeStamp_;
  double levelInterstitialTimeStamp_;
  double useLevelInterstitialTimeStamp_;
  int inGameInterstitialPlayCount_ = 0;
  int destroyCount_ = 0;
  int afterUsingHintNeedMergeCount_ = 0;
};

}  // namespace platform
