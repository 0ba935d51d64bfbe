/*
 * Displays rewards granted without the dialog, over the play scene. Build lays out a hidden gold
 * counter, landing targets and a sprite holder; the component then listens for the direct-reward
 * event. Each event shows the counter and launches icons, and OnFrame updates the gold when the
 * last one lands, hides the counter shortly after and restarts the manager's cooldown. Nothing is
 * paid here, as the manager has already changed the bag.
 */
#include "activities/specialblock/special_reward_in_game_scene.h"

#include "data/prop_id.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "play/props/prop_icon.h"
#include "shell/kit/kit.h"

namespace activities {
namespace {

namespace kit = shell::kit;
constexpr float kHideDelay = 0.2f;

}  // namespace

SpecialRewardInGmaeScene* SpecialRewardInGmaeScene::Build(engine::SceneObject& layer) {
  Parts parts;
  engine::Text* money = kit::Counter(layer, "GoldInfo", kit::Icon::Coin, {0, -200, 200, 56, kit::Alignment::Top});
  parts.goldInfo = money->Object().Parent();
  parts.moneyText = money;
  // The counter's node is both what gets hidden and where money icons land.
  parts.moneyPropTransform = parts.goldInfo;
  parts.hintPropTransform = kit::Node(layer, "HintTarget", {-200, 90, 10, 10, kit::Alignment::Bottom});
  parts.otherPropTransform = kit::Node(layer, "OtherTarget", {0, 90, 10, 10, kit::Alignment::Bottom});
  parts.flyObjectImage = kit::Picture(layer, "FlyObject", kit::Icon::Coin, {0, 0, 64, 64});
  parts.flyObjectImage->Object().SetActive(false);
  parts.goldInfo->SetActive(false);
  return layer.AddComponent<SpecialRewardInGmaeScene>(std::move(parts));
}

void SpecialRewardInGmaeScene::OnCreated() {
  subscriber_.Subscribe<SpecialDirectRewardEvent>(this, &SpecialRewardInGmaeScene::OnDirectReward);
}

// Ends the subscription with the component, so no event reaches a destroyed display.
void SpecialRewardInGmaeScene::OnDestroyed() { subscriber_.Dispose(); }

void SpecialRewardInGmaeScene::OnDirectReward(const SpecialDirectRewardEvent& event) {
  goldCount_ = event.StartGold();
  rewardID_ = event.RewardPropId();
  rewardCount_ = event.RewardCount();
  // Starts from the balance before the grant, so the rise is seen when the icons land.
  if (parts_.moneyText) parts_.moneyText->SetText(std::to_string(goldCount_));
  if (parts_.goldInfo) parts_.goldInfo->SetActive(true);
  if (!parts_.flyObjectImage) return;
  parts_.flyObjectImage->SetSprite(play::PropIcon(static_cast<data::PropID>(rewardID_)));
  const engine::SceneObject* target = IconFlights::TargetFor(rewardID_, parts_.moneyPropTransform.Get(),
                                                             parts_.hintPropTransform.Get(), parts_.otherPropTransform.Get());
  engine::Random& random = Owner().SharedRandom();
  // The icon count is for show only: a reward of 3 with a factor of 6 flies 18 icons, and a reward
  // of 20 gives at least 100, which Launch cuts to 50.
  flights_.Launch(Object(), parts_.flyObjectImage->GetSprite(),
                  IconFlights::PositionIn(Object(), &parts_.flyObjectImage->Object()),
                  IconFlights::PositionIn(Object(), target), rewardCount_ * random.Range(5, 10), random);
  // With no icons Update never reports a landing, so the countdown to hide the counter is started
  // here.
  if (flights_.Empty()) hideIn_ = kHideDelay;
}

void SpecialRewardInGmaeScene::OnFrame() {
  const auto deltaTime = static_cast<float>(Owner().Time().deltaTime);
  if (flights_.Update(deltaTime)) {
    // Other props leave the gold label as it was, though the counter is shown for them too.
    if (rewardID_ == static_cast<int>(data::PropID::Money) && parts_.moneyText)
      parts_.moneyText->SetText(std::to_string(goldCount_ + rewardCount_));
    hideIn_ = kHideDelay;
  }
  // Negative means idle. The countdown begins in the landing frame itself: with frames of 0.15 s,
  // 0.2 becomes 0.05 and the next frame hides the counter.
  if (hideIn_ < 0 || (hideIn_ -= deltaTime) >= 0) return;
  hideIn_ = -1;
  if (parts_.goldInfo) parts_.goldInfo->SetActive(false);
  // The cooldown was also reset when the block was merged; this second reset makes it count from
  // the end of the display.
  SpecialBlockRewardManager::Instance().ResetCd();
}

}  // namespace activities
