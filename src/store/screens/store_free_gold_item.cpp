/*
 * Runs the free gold button: a countdown while the player must wait, a rewarded video when not.
 * Everything hangs on one cached number of seconds left, computed from the saved ad record and
 * then counted down frame by frame. A positive value blocks the tap and greys the button. When it
 * runs out, or after a video succeeds, the record is read again and the cache rebuilt. The saved
 * record therefore stays the authority, and the cache only drives the display between two
 * readings.
 */
#include "store/screens/store_free_gold_item.h"

#include <algorithm>

#include "data/config/ads_const.h"
#include "data/config/config_manager.h"
#include "data/db.h"
#include "data/prop_id.h"
#include "data/records/ads_data.h"
#include "data/store/storage_mgr.h"
#include "economy/adboxes/ad_reward_box_manager.h"
#include "economy/rewards/create_reward_dialog.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene_object.h"
#include "engine/services.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/text/format.h"
#include "foundation/time/time_utils.h"
#include "play/ports/ads_port.h"
#include "shell/widgets/m_button.h"

namespace store {
namespace {

using foundation::DateTime;
using foundation::TimeUtils;

const data::AdsConst& Ads() { return data::ConfigManager::GetConfigOrEmpty<data::AdsConst>(); }

constexpr engine::Color kGrey{0.55f, 0.55f, 0.55f, 1};

}  // namespace

void StoreFreeGoldItem::OnCreated() {
  if (parts_.button) parts_.button->onClick.AddListener(this, &StoreFreeGoldItem::ClickAd);
  reward_ = Ads().AdFreeGoldPerGoldReward;
  economy::AdRewardBoxManager::Instance().InitAdFreeData();
  if (Ads().AdFreeGoldOpen == 0) {
    Object().SetActive(false);
    return;
  }
  InitData();
}

void StoreFreeGoldItem::InitData() {
  data::AdsData& ads = data::DB::AdsData();
  const int left = ads.AdFreeGoldTimes();
  if (parts_.numTex) parts_.numTex->SetText(std::to_string(left));
  if (parts_.rewardTex) parts_.rewardTex->SetText(foundation::Format("x {0}", reward_));
  if (left <= 0) {
    const int64_t now = TimeUtils::TotalSeconds(DateTime::Now());
    // Seconds to the next local midnight: the start of tomorrow minus now. At 23:59:50 that gives
    // 10. Local time is used here, while the cool-down below compares UTC times.
    leftTimesCache_ = (TimeUtils::TotalDays(DateTime::Now()) + 1) * TimeUtils::SecondsPerDay - now;
  } else {
    const int64_t now = TimeUtils::TotalSeconds(DateTime::UtcNow());
    leftTimesCache_ = ads.AdFreeGoldUtcTime() - now;
    // A wait beyond one cool-down means the clock was set back: the cool-down counts from now.
    const int64_t cd = std::max(Ads().AdFreeGoldGoldGetCD, 0);
    // With a cool-down of 60 and a saved time 500 seconds ahead, 500 exceeds 60, so the saved time
    // becomes now + 60 and the wait 60.
    if (leftTimesCache_ > cd) {
      engine::Log::Warning(foundation::Format(
          "AdsData.AdFreeGoldUtcTime is {0} s ahead, more than AdFreeGoldGoldGetCD; the wait restarts", leftTimesCache_));
      ads.SetAdFreeGoldUtcTime(now + cd);
      leftTimesCache_ = cd;
    }
  }
  times_ = 0;
  Refresh();
}

void StoreFreeGoldItem::Refresh() {
  const bool waiting = leftTimesCache_ > 0;
  if (parts_.timeLeftRoot) parts_.timeLeftRoot->SetActive(waiting);
  for (engine::SceneObject* node : parts_.readyLook) node->SetActive(!waiting);
  if (parts_.buttonImage) parts_.buttonImage->SetColor(waiting ? kGrey : engine::Color::White());
  if (parts_.timeLeftText && waiting) {
    const int64_t s = leftTimesCache_;
    // For example, 3725 seconds read "1:02:05"; the hours are not padded.
    parts_.timeLeftText->SetText(foundation::Format("{0}:{1:00}:{2:00}", s / 3600, s % 3600 / 60, s % 60));
  }
}

void StoreFreeGoldItem::ClickAd(shell::MButton*) {
  if (leftTimesCache_ > 0) return;
  // The video's answer can come after the item is gone, so the callback holds a handle and checks
  // it.
  const engine::Handle<StoreFreeGoldItem> self = this;
  engine::Service<play::AdsPort>().ShowRewardedVideo(
      [self](const std::string& result) {
        if (self) self->OnVideo(result);
      },
      play::REWARD_PLACE::AdFreeGold);
}

void StoreFreeGoldItem::OnVideo(const std::string& result) {
  // A repeated answer after the wait has started grants nothing more.
  if (result != "succ" || leftTimesCache_ > 0) return;
  // The video counted and its gold granted: a kill keeps both or neither.
  const auto together = data::StorageMgr::Together();
  // The record is updated before InitData reads it, so the views left and the wait shown already
  // include this video. The save scope above lasts to the end of the function and so covers the
  // reward call as well.
  economy::AdRewardBoxManager::Instance().UpdateAdFreeData();
  InitData();
  const engine::Handle<StoreFreeGoldItem> self = this;
  data::IntMap rewards;
  rewards[static_cast<int>(data::PropID::Money)] = reward_;
  economy::CreateRewardDialog(rewards, {.sign = "FreeGold", .cback = [self](bool) {
                                          if (self) self->InitData();
                                        }});
}

void StoreFreeGoldItem::OnFrame() {
  // A hidden countdown means there is no wait to count, so the frame ends here.
  if (Ads().AdFreeGoldOpen <= 0 || !parts_.timeLeftRoot || !parts_.timeLeftRoot->ActiveSelf()) return;
  if (leftTimesCache_ < 0) {
    economy::AdRewardBoxManager::Instance().InitAdFreeData();
    InitData();
    return;
  }
  // Unscaled time keeps the wait running at real speed when the game's time scale changes.
  times_ += Owner().Time().unscaledDeltaTime;
  // Frames add up until a full second has passed, so the text is rewritten about once a second and
  // not on each frame.
  if (times_ < 1) return;
  leftTimesCache_ -= static_cast<int64_t>(times_);
  times_ = 0;
  // At zero the record is read again rather than the button simply enabled, since a new day may
  // have changed the views left.
  if (leftTimesCache_ <= 0) {
    economy::AdRewardBoxManager::Instance().InitAdFreeData();
    InitData();
    return;
  }
  Refresh();
}

}  // namespace store
