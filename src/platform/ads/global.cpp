/*
 * Checks whether an ad may show, then wraps the caller's callback in layers that do the
 * bookkeeping when the ad closes. An accepted interstitial passes from its entry to
 * ShowInterstitial, through the ad-break notice to AdManager, and the close status travels back
 * through the same layers, the caller's callback last. Where an entry restarts cool-downs, it does
 * so on the request and again on the close, so the time spent in the ad does not count towards the
 * next interval. The layers hold `this`, so the object must outlive a pending ad.
 */
#include "platform/ads/global.h"

#include <memory>

#include "data/db.h"
#include "data/ports/analytics_port.h"
#include "data/records/other.h"
#include "data/records/user.h"
#include "economy/adboxes/ad_break_box.h"
#include "engine/engine.h"
#include "platform/ads/ad_manager.h"
#include "platform/ads/advertising_proxy.h"
#include "platform/analytics/log_event_ads.h"
#include "play/flow/game_manager.h"
#include "shell/ui/common_dialogs.h"
#include "shell/ui/scene_mgr.h"
#include "store/gifts/gift_manager.h"

namespace platform {
namespace {

using play::REWARD_PLACE;

// The waiting overlay closes by itself this many seconds after it opens.
constexpr float kWaitingSeconds = 3;

const data::AdsConst& Ads() { return AdManager::I().AdsConst(); }

}  // namespace

// The three marks start at construction, so each interval has to run out once before its kind of
// interstitial can show.
Global::Global(std::function<int()> level)
    : level_(std::move(level)),
      inGameInterstitialTimeStamp_(Now()),
      levelInterstitialTimeStamp_(Now()),
      useLevelInterstitialTimeStamp_(Now()) {}

double Global::Now() { return engine::Engine::Current().Time().realtimeSinceStartup; }
bool Global::AdFree() { return data::DB::User().AdFree(); }

// Without a supplied function or a GameManager the level is 0, which keeps the level-gated
// interstitials back as long as their unlock levels are above 0.
int Global::Level() const {
  if (level_) return level_();
  const play::GameManager* game = play::GameManager::InstanceOrNull();
  return game ? game->CurrentLevel() : 0;
}

bool Global::RewardedVideoOk() { return AdManager::I().bRewardedVideoOk(); }
bool Global::InterstitialAdOk() { return AdManager::I().bInterstitialAdOk(); }

void Global::ShowRewardedVideo(Callback callback, REWARD_PLACE place) {
  // The click is logged even when no video is ready, Ads_Suc once one is ready and about to be
  // requested, and Ads_Return only after a "succ" close.
  LogEventAds::Ads_Click(place);
  if (!RewardedVideoOk()) {
    Fail(callback);
    shell::CreateMsgBoxDialog("Language135");
    return;
  }
  LogEventAds::Ads_Suc(place);
  // An unanswered request must hear its "fail" before it could close the overlay opened below.
  AdvertisingProxy::FailWaitingRewardAd();
  shell::SceneMgr::OpenWaiting(kWaitingSeconds, -1);
  AdManager::I().ShowRewardedVideo(
      [this, callback = std::move(callback), place](const std::string& status) {
        shell::SceneMgr::CloseWaiting();
        if (status == "succ") {
          LogEventAds::Ads_Return(place, "AF");
          engine::Service<data::AnalyticsPort>().AF_AdRewardAd(data::DB::Other().RewardAdSucNum());
        }
        // Runs for any status, "fail" included, so an in-game interstitial does not follow
        // directly on a rewarded video. The two doubling places below hold back the level
        // interstitial as well.
        ResetInGameInterstitialCDAndMergeCount();
        if (place == REWARD_PLACE::AdStarDouble || place == REWARD_PLACE::AdLevelBoxDouble) ResetLevelInterstitialCD();
        if (callback) callback(status);
      },
      place);
}

void Global::ShowInterstitial(Callback callback, INTER_PLACE place) {
  LogEventAds::SetLastInterstitialPlace(place);
  AdvertisingProxy::FailWaitingInterstitial();
  shell::SceneMgr::OpenWaiting(kWaitingSeconds, -1);
  // The ad-break notice announces the step.
  const auto show = [callback = std::move(callback), place] {
    AdManager::I().ShowInterstitial(
        [callback](const std::string& info) {
          shell::SceneMgr::CloseWaiting();
          // Any status other than "fail" counts as a play, not just "succ".
          if (info != "fail") store::GiftManager::Instance().AddInterstitialPlayCount(1);
          if (callback) callback(info);
        },
        place);
  };
  LogEventAds::Ads_Interstitial(place);
  // The show step is handed over as a closure, so the ad is requested when the notice runs it; the
  // event above is logged before that.
  economy::AdBreakBox::ShowAdBreakBox(show);
}

void Global::ShowLvInterstitial(Callback callback) {
  // The unlock level itself passes here, while the pause and in-game rules need a higher one: with
  // an InterstitialUnlockLv of 10, level 10 is enough here, but a pause interstitial needs level
  // 11.
  if (AdFree() || Level() < Ads().InterstitialUnlockLv || !InterstitialAdOk() || !IsLevelInterstitialCDReady())
    return Fail(callback);
  ResetInGameInterstitialCDAndMergeCount();
  ShowInterstitial(
      [this, callback = std::move(callback)](const std::string& info) {
        ResetInGameInterstitialCDAndMergeCount();
        if (callback) callback(info);
      },
      INTER_PLACE::AdInterstitial);
}

void Global::ShowPauseInterstitial(Callback callback) {
  if (AdFree() || Level() <= Ads().InterstitialUnlockLv || !InterstitialAdOk() || !IsInGameInterstitialCDReady())
    return Fail(callback);
  ResetInGameInterstitialCDAndMergeCount();
  ResetLevelInterstitialCD();
  ShowInterstitial(
      [this, callback = std::move(callback)](const std::string& info) {
        ResetInGameInterstitialCDAndMergeCount();
        ResetLevelInterstitialCD();
        if (callback) callback(info);
      },
      INTER_PLACE::AdSettingInterstitial);
}

// Not a pure query: a call that passes all the other rules uses up one step of the hint hold-off.
bool Global::PlayInGame() {
  const data::AdsConst& ads = Ads();
  if (AdFree() || Level() <= ads.GameInterstitialUnlockLv || !InterstitialAdOk() || !IsInGameInterstitialCDReady())
    return false;
  // With a need of 5 the sixth merge is the first to pass; 0 or less switches this rule off.
  if (ads.PlayInterstitialNeedMergeCount > 0 && destroyCount_ <= ads.PlayInterstitialNeedMergeCount) return false;
  // A cap of 0 turns in-game interstitials off, a negative one means no limit, and a positive one
  // is the number allowed until ResetInGameInterstitialCount.
  if (ads.PlayInterstitialCount == 0) return false;
  if (ads.PlayInterstitialCount > 0 && inGameInterstitialPlayCount_ >= ads.PlayInterstitialCount) return false;
  // With the counter at 3, three calls that would otherwise show an ad are refused and the fourth
  // goes through, unless a reset clears the counter sooner.
  if (afterUsingHintNeedMergeCount_ > 0) {
    --afterUsingHintNeedMergeCount_;
    return false;
  }
  return true;
}

void Global::ShowInGameInterstitial(Callback callback, bool usingHint) {
  // Counted before the check, so the current merge is included; using a hint is not a merge.
  if (!usingHint) ++destroyCount_;
  if (!PlayInGame()) return Fail(callback);
  // A hint does not show an ad itself. When one would be due, it starts the hold-off and the
  // caller gets "fail".
  if (usingHint) {
    afterUsingHintNeedMergeCount_ = Ads().NeedMergeCountByUsingHintProp;
    return Fail(callback);
  }
  ResetInGameInterstitialCDAndMergeCount();
  ResetLevelInterstitialCD();
  ShowInterstitial(
      [this, callback = std::move(callback)](const std::string& info) {
        // Counted on the close whatever the status, so a "fail" from the plug-in also uses up one
        // of the level's plays.
        ++inGameInterstitialPlayCount_;
        ResetInGameInterstitialCDAndMergeCount();
        ResetLevelInterstitialCD();
        if (callback) callback(info);
      },
      INTER_PLACE::AdGameInterstitial);
}

bool Global::NextInterstitialMayShow() {
  return Level() >= Ads().InterstitialUnlockLv && !AdFree() && InterstitialAdOk() && IsLevelInterstitialCDReady();
}

// Unlike the other interstitial entries, this one restarts no cool-down itself.
void Global::ShowNextInterstitial(Callback callback) {
  if (!NextInterstitialMayShow()) return Fail(callback);
  ShowInterstitial(std::move(callback), INTER_PLACE::AdInterstitial);
}

// Has no level rule: ad removal, readiness and its own interval decide.
void Global::ShowUserLevelInterstitial(Callback callback) {
  if (AdFree() || !InterstitialAdOk() || !IsUseLevelInterstitialCDReady()) return Fail(callback);
  ResetInGameInterstitialCDAndMergeCount();
  ShowInterstitial(
      [this, callback = std::move(callback)](const std::string& info) {
        ResetInGameInterstitialCDAndMergeCount();
        if (callback) callback(info);
      },
      INTER_PLACE::UserLevelInterstitial);
}

// Moves the user-level mark along with the in-game one, so an ad that restarts the one interval
// also delays the other kind.
void Global::ResetInGameInterstitialCDAndMergeCount() {
  destroyCount_ = 0;
  afterUsingHintNeedMergeCount_ = 0;
  inGameInterstitialTimeStamp_ = Now();
  useLevelInterstitialTimeStamp_ = Now();
}

void Global::ResetLevelInterstitialCD() { levelInterstitialTimeStamp_ = Now(); }
void Global::ResetInGameInterstitialCount() { inGameInterstitialPlayCount_ = 0; }

// Ready from the exact end of the interval: a mark at 100 with an interval of 60 passes from 160
// on.
bool Global::IsInGameInterstitialCDReady() const {
  return Now() - inGameInterstitialTimeStamp_ >= Ads().GameInterstitialIntervalTime;
}
bool Global::IsLevelInterstitialCDReady() const {
  return Now() - levelInterstitialTimeStamp_ >= Ads().InterstitialIntervalTime;
}
bool Global::IsUseLevelInterstitialCDReady() const {
  return Now() - useLevelInterstitialTimeStamp_ >= Ads().UserLevelInterstitialIntervalTime;
}

void Global::ShowBanner() {
  if (data::DB::User().MaxPassedLevel() > 0 && !AdFree()) AdManager::I().ShowBanner();
}

// Has no condition, so a banner already up can still be taken down after ad removal is bought.
void Global::HideBanner() { AdManager::I().HideBanner(); }

}  // namespace platform
