/*
 * Shows the current row's progress and runs the chain that moves pending blocks into it.
 * PlayProgressAnimation waits, flies an icon in from OnFrame and hands over to
 * StartProgressAnimation, which updates the manager and then starts a FillNumber fade. The end of
 * that fade runs `afterFill_`, which either ends the chain or shows a reward and starts the next
 * round. `animating_` stays set from the first call until EndChain, which emits the closing event.
 */
#include "activities/goldblock/gold_block_progress_bar.h"

#include <algorithm>
#include <cmath>

#include "activities/goldblock/gold_block_box.h"
#include "activities/goldblock/gold_product_manager.h"
#include "activities/goldblock/remaining_time_text.h"
#include "data/store/storage_mgr.h"
#include "economy/props/prop_item.h"
#include "economy/rewards/create_reward_dialog.h"
#include "economy/rewards/reward_manager.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/events/dispatcher_mgr.h"
#include "foundation/text/format.h"
#include "foundation/time/time_manager.h"
#include "shell/ui/scene_mgr.h"
#include "shell/widgets/fill_number.h"
#include "shell/widgets/m_button.h"

namespace activities {
namespace {

constexpr float kFlyDelay = 0.2f;
// Half a second of swelling in place plus one second of movement. FlyIn has both parts written
// into its formulas, so a smaller value here would cut the flight short.
constexpr float kFlySeconds = 1.5f;

struct CurrentBar {
  engine::Handle<GoldBlockProgressBar> bar;
};

}  // namespace

GoldBlockProgressBar* GoldBlockProgressBar::Current() { return engine::Service<CurrentBar>().bar.Get(); }

void GoldBlockProgressBar::OnCreated() {
  engine::Service<CurrentBar>().bar = this;
  if (parts_.activityDes)
    parts_.activityDes->onClick.AddListener(this, [](shell::MButton*) { GoldBlockBox::Open(); });
  if (parts_.fillNumber) {
    // The fade's intermediate values redraw the bar through the same method UpdateInfo calls
    // directly.
    parts_.fillNumber->OnValueChanged.AddListener(this, &GoldBlockProgressBar::DoFillAnimation);
    parts_.fillNumber->OnFadeEnded.AddListener(this, &GoldBlockProgressBar::OnFillEnded);
  }
  if (parts_.goldBlockAnimation) parts_.goldBlockAnimation->SetActive(false);
}

void GoldBlockProgressBar::OnDestroyed() {
  // A chain cut off by destruction does not reach EndChain, so the waiting state is closed here.
  if (std::exchange(animating_, false)) shell::SceneMgr::CloseWaiting();
}

void GoldBlockProgressBar::OnActivated() {
  // During a chain the numbers on show belong to the running fill, and a refresh would jump ahead
  // of it.
  if (animating_) return;
  UpdateInfo();
  GoldProductManager& manager = GoldProductManager::Instance();
  remainingTime_ = manager.GetRemainingTime();
  if (parts_.goldCollectCount) parts_.goldCollectCount->SetText(foundation::Format("X{0}", manager.GoldBlockCount()));
}

void GoldBlockProgressBar::UpdateInfo() {
  GoldProductManager& manager = GoldProductManager::Instance();
  // Must be set before DoFillAnimation, which reads the target from it. Without a row the widgets
  // keep what they last showed.
  levelData_ = manager.GetGoldBlockActivityInfoByLevel();
  if (!levelData_) return;
  DoFillAnimation(static_cast<float>(manager.GoldBlockCountInActivity()));
  if (parts_.box) parts_.box->Object().SetActive(false);
  if (parts_.propItem && !levelData_->Reward.empty()) {
    const auto& [id, count] = *levelData_->Reward.begin();
    parts_.propItem->SetInfo(id, count);
  }
  if (parts_.goldCollectCount) parts_.goldCollectCount->SetText(foundation::Format("X{0}", manager.GoldBlockCount()));
}

bool GoldBlockProgressBar::HasCollectAnimation() const { return GoldProductManager::Instance().GoldBlockCount() > 0; }

void GoldBlockProgressBar::PlayProgressAnimation(std::function<void()> callback) {
  // Set before the delay, so an activation during those 0.2 seconds does not refresh the bar.
  animating_ = true;
  foundation::TimeManager::Instance().SetupAlert(kFlyDelay, this, [this, callback = std::move(callback)]() mutable {
    shell::SceneMgr::OpenWaiting(0, -1);
    callback_ = std::move(callback);
    // Any value from 0 up makes OnFrame call FlyIn; -1 means no flight.
    flyTime_ = 0;
    if (engine::SceneObject* icon = parts_.goldBlockAnimation.Get()) {
      icon->GetTransform().SetLocalScale(glm::vec3(1.f));
      icon->MakeRect().SetAnchoredPosition(parts_.startPosition);
      icon->SetActive(true);
    }
  });
}

void GoldBlockProgressBar::FlyIn(float deltaTime) {
  flyTime_ += deltaTime;
  engine::SceneObject* icon = parts_.goldBlockAnimation.Get();
  if (icon) {
    // Up to 1.5 in half a second, then down to 0.7 over a second; the move starts after the first scale.
    const float scale = flyTime_ < 0.5f ? 1 + flyTime_ : std::max(0.7f, 1.5f - 0.8f * (flyTime_ - 0.5f));
    icon->GetTransform().SetLocalScale(glm::vec3(scale));
    const float t = std::clamp(flyTime_ - 0.5f, 0.f, 1.f);
    // A quadratic Bezier curve. With the points set in BuildGoldBlockBar, 1.0 seconds gives t =
    // 0.5, the point (200, -120) and a scale of 1.1.
    const glm::vec2 point = (1 - t) * (1 - t) * parts_.startPosition + 2 * (1 - t) * t * parts_.bezierPosition +
                            t * t * parts_.endPosition;
    icon->MakeRect().SetAnchoredPosition(point);
  }
  if (flyTime_ < kFlySeconds) return;
  flyTime_ = -1;
  if (icon) icon->SetActive(false);
  // Closes the waiting state opened for the flight; StartProgressAnimation opens its own.
  shell::SceneMgr::CloseWaiting();
  StartProgressAnimation(std::move(callback_));
}

void GoldBlockProgressBar::StartProgressAnimation(std::function<void()> callback) {
  animating_ = true;
  shell::SceneMgr::OpenWaiting(0, -1);
  callback_ = std::move(callback);
  GoldProductManager& manager = GoldProductManager::Instance();
  levelData_ = manager.GetGoldBlockActivityInfoByLevel();
  if (!levelData_) {
    // The stored row is gone: the bar hides and the chain ends.
    if (engine::SceneObject* entrance = Object().Parent()) entrance->SetActive(false);
    return EndChain();
  }
  const int pending = manager.GoldBlockCount();
  const int target = levelData_->GoldBlockCount;
  // Read before SetActiityInfo changes the state, so the fill starts from the old count.
  const int have = manager.GoldBlockCountInActivity();
  const int missing = std::max(0, target - have);
  const int id = levelData_->Id;

  // With a target of 30 and 20 in the row, 10 are missing. 5 pending blocks only fill it to 25 and
  // the chain ends; 25 pending complete it, 10 are passed on with the next Id, and another round
  // follows.
  if (pending < missing) {
    manager.SetActiityInfo(id, pending);
    if (pending <= 0) return EndChain();
    afterFill_ = [this] {
      // Runs before EndChain, so the caller is told before "Popup_Closed" goes out.
      if (auto call = std::exchange(callback_, nullptr)) call();
      EndChain();
    };
    parts_.fillNumber->InitFade(static_cast<float>(have), static_cast<float>(have + pending), kFillSeconds);
    return;
  }

  // A copy, because the reward dialog opens after the fill, when the manager is already on the
  // next row.
  rewards_ = levelData_->Reward;
  {
    // The row's advance and its reward: a kill keeps both or neither.
    const auto together = data::StorageMgr::Together();
    manager.SetActiityInfo(id + 1, missing);
    economy::RewardManager::Instance().GetRewardByDictionary(rewards_, kRewardSign);
  }
  afterFill_ = [this] {
    shell::SceneMgr::CloseWaiting();
    // The bar may be destroyed while the reward dialog is open, so the callback holds a handle and
    // does nothing once it is empty.
    const auto next = [self = engine::Handle<GoldBlockProgressBar>(this)](bool) {
      if (!self) return;
      self->UpdateInfo();
      self->StartProgressAnimation(std::move(self->callback_));
    };
    // The reward was granted above, so the dialog only shows it. If no dialog opens, `next` is
    // called directly to keep the chain going.
    if (!economy::CreateRewardDialog(rewards_, {.sign = kRewardSign, .cback = next, .isOnlyShow = true})) next(false);
  };
  // The max keeps the bar from running backwards when the row already holds more than its target.
  parts_.fillNumber->InitFade(static_cast<float>(have), static_cast<float>(std::max(have, target)), kFillSeconds);
}

void GoldBlockProgressBar::OnFillEnded() {
  // Emptied before the call, because the step may start another round that assigns a new
  // `afterFill_`.
  if (auto after = std::exchange(afterFill_, nullptr)) after();
}

void GoldBlockProgressBar::EndChain() {
  animating_ = false;
  shell::SceneMgr::CloseWaiting();
  UpdateInfo();
  // Emitted last, so listeners find the bar refreshed and Animating() false.
  foundation::DispatcherMgr::Emit("Popup_Closed");
}

void GoldBlockProgressBar::DoFillAnimation(float value) {
  if (!levelData_) return;
  if (parts_.countNumber)
    parts_.countNumber->SetText(
        foundation::Format("{0}/{1}", static_cast<int>(std::floor(value)), levelData_->GoldBlockCount));
  if (parts_.progress) parts_.progress->SetFillAmount(FillRatio(value, levelData_->GoldBlockCount));
}

void GoldBlockProgressBar::OnFrame() {
  const auto deltaTime = static_cast<float>(Owner().Time().deltaTime);
  // Comes before the time check, so a flight still finishes, and releases the waiting state, when
  // no time is left.
  if (flyTime_ >= 0) FlyIn(deltaTime);
  if (remainingTime_ <= 0) return;
  remainingTime_ -= deltaTime;
  if (remainingTime_ > 0) return WriteRemainingTime(parts_.timeText.Get(), remainingTime_, "Language497");
  // Stops the countdown, so the entrance is hidden once and not again on later frames.
  remainingTime_ = 0;
  if (engine::SceneObject* entrance = Object().Parent()) entrance->SetActive(false);
}

}  // namespace activities
