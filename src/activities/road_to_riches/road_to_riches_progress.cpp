/*
 * Draws one stretch of the road and animates a win on it. SetInfo or SetFailInfo sets the numbers,
 * marks, bar and chest from the manager's current step; DoAnimation then fills the bar to that
 * step through the fill component and marks the items on a timer. FinishAnimation shows any cached
 * reward, and the end message goes out when that dialog reports back or at once if there is none.
 */
#include "activities/road_to_riches/road_to_riches_progress.h"

#include <algorithm>
#include <utility>

#include "activities/road_to_riches/road_to_riches_manager.h"
#include "economy/rewards/create_reward_dialog.h"
#include "engine/scene_object.h"
#include "engine/tween/tweens.h"
#include "foundation/events/dispatcher_mgr.h"
#include "foundation/time/time_manager.h"

namespace activities {

void RoadToRichesItem::SetIndex(int number, bool reached) {
  shownNumber_ = number;
  if (number_) number_->SetText(std::to_string(number));
  UpdateImageActive(reached);
}

void RoadToRichesItem::UpdateImageActive(bool reached) {
  if (mark_) mark_->Object().SetActive(reached);
}

void RoadToRichesProgress::SetBar(float fill) {
  if (parts_.bar) parts_.bar->SetFillAmount(std::clamp(fill, 0.f, 1.f));
}

void RoadToRichesProgress::PlayChest(const std::string& animation, bool loop) {
  chestAnimation_ = animation;
  if (!parts_.chest) return;
  engine::SceneObject* chest = &parts_.chest->Object();
  // The old tween is stopped and the scale reset because it may have been caught mid-pulse; the
  // new one would otherwise start from that size. Two yoyo loops grow the chest and bring it back
  // once.
  engine::tween::Kill(this);
  chest->GetTransform().SetLocalScale(glm::vec3(1));
  if (loop)
    engine::tween::Scale(chest, 1.08f, 0.6).SetLoops(-1, engine::LoopType::Yoyo).SetTarget(this);
  else
    engine::tween::Scale(chest, 1.2f, 0.25).SetLoops(2, engine::LoopType::Yoyo).SetTarget(this);
}

void RoadToRichesProgress::SetInfo(bool isOldIndex) {
  const RoadToRichesManager& road = RoadToRichesManager::Instance();
  const int interval = road.RewardInterval();
  const int p = road.CurrentIndex() - (isOldIndex ? 1 : 0);
  progressIndex_ = p;
  if (p < road.MaxLevel() || isOldIndex) {
    // With interval 5 and a win that reached step 7, the old step is 6: r is 1, the bar stands at
    // 0.2, and the items read 6 to 10 with only 6 marked.
    const int r = p % interval;
    offset_ = r;
    SetBar(static_cast<float>(r) / interval);
    for (std::size_t i = 0; i < parts_.items.size(); ++i) {
      const int number = static_cast<int>(i) + p - r + 1;
      if (parts_.items[i]) parts_.items[i]->SetIndex(number, p >= number);
    }
    return PlayChest("receive", true);
  }
  // At the end of the road the last stretch is shown complete: step 20 with interval 5 gives items
  // 16 to 20, all marked.
  offset_ = interval;
  for (std::size_t i = 0; i < parts_.items.size(); ++i)
    if (parts_.items[i]) parts_.items[i]->SetIndex(static_cast<int>(i) + p - interval + 1, true);
  SetBar(1);
  PlayChest("open-idle", false);
}

void RoadToRichesProgress::SetFailInfo() {
  const RoadToRichesManager& road = RoadToRichesManager::Instance();
  const int interval = road.RewardInterval();
  const int progress = road.CurrentIndex();
  const int q = progress > road.MaxLevel() ? road.MaxLevel() : progress + 1;
  int r = q % interval;
  // A multiple of the interval belongs to the end of its stretch: at step 4 with interval 5, q is
  // 5 and the items must read 1 to 5, where a remainder of 0 would number them from 6.
  if (r == 0) r = interval;
  progressIndex_ = q;
  offset_ = r;
  SetBar(static_cast<float>(r) / interval);
  for (std::size_t i = 0; i < parts_.items.size(); ++i)
    if (parts_.items[i]) parts_.items[i]->SetIndex(static_cast<int>(i) + q - r + 1, static_cast<int>(i) < r);
  PlayChest("receive", true);
}

void RoadToRichesProgress::DoAnimation() {
  const RoadToRichesManager& road = RoadToRichesManager::Instance();
  const int interval = road.RewardInterval();
  int r = road.CurrentIndex() % interval;
  if (r == 0) r = interval;
  const float target = static_cast<float>(r) / interval;
  if (parts_.fill) {
    // Old listeners are dropped first, so a second run does not react twice to each value.
    DetachFill();
    animating_ = true;
    parts_.fill->OnValueChanged.AddListener(this, [this](float value) { SetBar(value); });
    parts_.fill->OnFadeEnded.AddListener(this, [this, r, interval] {
      // The exchange lets only the first end signal finish the animation, and OnDestroyed clears
      // the flag so that a late one does nothing.
      if (std::exchange(animating_, false)) FinishAnimation(r, interval);
    });
    parts_.fill->InitFade(BarFill(), target, kFillTime);
  } else {
    SetBar(target);
    FinishAnimation(r, interval);
  }
  markTimer_ = foundation::TimeManager::Instance().SetupAlert(kMarkDelay, this, [this, r] {
    markTimer_ = 0;
    // Bounded by the item count too, since the template builds at most ten items whatever the
    // interval.
    for (int i = 0; i < r && i < static_cast<int>(parts_.items.size()); ++i)
      if (parts_.items[i]) parts_.items[i]->UpdateImageActive(true);
  });
}

void RoadToRichesProgress::FinishAnimation(int reached, int interval) {
  SetBar(static_cast<float>(reached) / interval);
  RoadToRichesManager& road = RoadToRichesManager::Instance();
  if (reached == interval && !road.RewardCache().empty()) {
    PlayChest("open-idle", false);
    // Copied before the clear because RewardCache returns a reference to the map being emptied.
    const data::IntMap rewards = road.RewardCache();
    road.ClearRewardCache();
    const auto over = [](bool) { foundation::DispatcherMgr::Emit(kAnimationOver); };
    // Display only: the manager already obtained the reward when the step was won.
    if (economy::CreateRewardDialog(rewards, {.sign = RoadToRichesManager::kRewardSign, .cback = over,
                                              .isOnlyShow = true}))
      return;
  }
  foundation::DispatcherMgr::Emit(kAnimationOver);
}

void RoadToRichesProgress::OnDestroyed() {
  // The alert's callback captures this widget, so it must not fire after destruction; 0 means none
  // is pending.
  if (markTimer_) foundation::TimeManager::Instance().CancelAlert(markTimer_);
  animating_ = false;
  DetachFill();
}

void RoadToRichesProgress::DetachFill() {
  if (!parts_.fill) return;
  parts_.fill->OnValueChanged.RemoveListeners(this);
  parts_.fill->OnFadeEnded.RemoveListeners(this);
  parts_.fill->ClearModels();
}

}  // namespace activities
