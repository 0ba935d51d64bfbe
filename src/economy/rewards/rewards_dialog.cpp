/*
 * Presents rewards and settles their claim. showView stores the rows, then either plays a chest,
 * where the end of one animation starts the next, or goes straight to Reveal, which moves the
 * cells out and shows the buttons. The first share is granted before the dialog opens, so a plain
 * claim only moves the counters, while a finished video grants a second share. All buttons end in
 * Receive, which takes effect once.
 */
#include "economy/rewards/rewards_dialog.h"

#include <map>

#include "data/db.h"
#include "data/records/bag.h"
#include "data/records/user.h"
#include "economy/energy/energy_manager.h"
#include "economy/rewards/chest_figures.h"
#include "economy/rewards/reward_item.h"
#include "economy/rewards/reward_layout.h"
#include "economy/rewards/reward_manager.h"
#include "engine/animation/skeleton_figure.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/tween/tweens.h"
#include "foundation/logging/logs.h"
#include "play/ports/item_analytics_port.h"
#include "shell/audio/audio_mgr.h"
#include "shell/widgets/m_button.h"
#include "shell/widgets/transform_extend.h"

namespace economy {
namespace {

using data::DB;
using data::PropID;
using engine::SceneObject;
using shell::TransformExtend;
namespace tween = engine::tween;

constexpr float kMaskAlpha = 0.88f;
constexpr double kItemMoveTime = 0.3;
constexpr double kStarBoxIdleTime = 1.6;
constexpr double kChestLightDelay = 0.5;
constexpr float kEmptyTitleDrop = 20;

void MoveDown(SceneObject* node, float distance) {
  TransformExtend::SetLocPosY(node, node->GetTransform().LocalPosition().y - distance);
}

}  // namespace

RewardsDialog::RewardsDialog(const Nodes& nodes) : DialogBase(nullptr, kMaskAlpha), nodes_(nodes) {}

void RewardsDialog::OnCreated() {
  DialogBase::OnCreated();
  nodes_.receiveBtn->onClick.AddListener(this, &RewardsDialog::_ordinary);
  nodes_.adRecriveBtn->onClick.AddListener(this, &RewardsDialog::_ordinary);
  nodes_.adBtn->onClick.AddListener(this, &RewardsDialog::_ad);
}

// Meant for a fresh dialog: rows are added to `shown_` and nodes are moved from where they stand,
// so a second call would build on the first.
void RewardsDialog::showView(RewardType type, const std::vector<int>& oldCounts, const Rewards& rews,
                             play::REWARD_PLACE place, bool isShowExeAdIcon, std::string sign, std::string skinName,
                             bool isOnlyShow) {
  for (std::size_t i = 0; i < rews.size(); ++i) {
    // A player who already has AdFree doesn't see it again unless the caller insists.
    if (rews[i].propId == PropID::AdFree && !isShowExeAdIcon && DB::User().AdFree()) continue;
    // The stored value is already the absolute amount, so later code can use it directly. A row
    // without an old count starts from 0.
    shown_.push_back({{rews[i].propId, rews[i].Amount()}, i < oldCounts.size() ? oldCounts[i] : 0});
  }
  rewardType_ = type;
  place_ = place;
  sign_ = std::move(sign);
  isOnlyShow_ = isOnlyShow;
  if (!skinName.empty()) SetChestSkin(std::move(skinName));

  // Nothing can be claimed while the chest plays; ShowButtonsAndTitle brings the right buttons
  // back.
  for (shell::MButton* button : {nodes_.receiveBtn, nodes_.adBtn, nodes_.adRecriveBtn}) TransformExtend::Hide(button);
  nodes_.propTitle->SetActive(false);
  nodes_.propRoot->SetActive(!shown_.empty());
  if (shown_.empty()) MoveDown(nodes_.title, kEmptyTitleDrop);
  // Rewards beyond the cells get no picture but stay in `shown_`: of twelve, eight are drawn and
  // all twelve are announced.
  for (std::size_t i = 0; i < std::min(shown_.size(), nodes_.allItem->ChildCount()); ++i) {
    const Reward& reward = shown_[i].reward;
    nodes_.allItem->Child(i)->GetComponent<RewardItem>()->Init(static_cast<int>(reward.propId), reward.value);
  }
  ShowMask();
  HasChest() ? PlayChest() : Reveal();
}

// A new reward type gets a chest unless it is listed here.
bool RewardsDialog::HasChest() const {
  return rewardType_ != RewardType::None && rewardType_ != RewardType::Mail && rewardType_ != RewardType::CardSet;
}

void RewardsDialog::PlayChest() {
  // The template puts the chest root at 190, half of PropRoot's height of 380, so this brings it
  // to 0.
  MoveDown(nodes_.propChestRoot, TransformExtend::RT(nodes_.propRoot)->Size().y / 2);
  const auto chest = engine::Service<engine::Resources>().TryLoad<engine::Template>(ChestPath(rewardType_));
  if (chest) chest_ = chest->Instantiate(nodes_.propChestRoot)->GetComponent<engine::SkeletonFigure>();
  // A missing template and one without a figure both end here. The rewards are still revealed, or
  // the player would be left without a button.
  if (!chest_) {
    engine::Log::Error("没找找到宝箱 type:" + ToString(rewardType_));
    return Reveal();
  }
  if (!skinName_.empty()) chest_->SetSkin(skinName_);
  if (rewardType_ != RewardType::StarActivity) return PlayChestAnimation("close-idle");
  // The star box skips "close-idle", and with it the sound and the light that follow its end. It
  // sways for 1.6 s, while the keys of "idle" end at 0.8 s, and then opens.
  chest_->SetAnimation(0, "idle", true);
  tween::DelayedCall(
      kStarBoxIdleTime, [this] { PlayChestAnimation("open"); }, this);
}

void RewardsDialog::PlayChestAnimation(const std::string& name) {
  // The callback runs after this call has returned, so it keeps its own copy of the name.
  chest_->SetAnimation(0, name, false, [this, name] { OnChestAnimationEnd(name); });
}

void RewardsDialog::OnChestAnimationEnd(const std::string& name) {
  foundation::Logs::Common().Info("Play a footstep sound!{0}", name);
  // "open" is the last step of every chest; the end of "close-idle" falls through and starts it.
  if (name == "open") return Reveal();
  shell::AudioMgr::I().PlaySound("chest_open");
  PlayChestAnimation("open");
  // "open" lasts 0.9 s, so the light comes on at 0.5 s, before Reveal hides the whole chest root.
  tween::DelayedCall(
      kChestLightDelay, [this] { nodes_.propChestRoot->Child(0)->SetActive(true); }, this);
}

void RewardsDialog::Reveal() {
  MoveItems();
  ShowButtonsAndTitle();
}

void RewardsDialog::MoveItems() {
  nodes_.propChestRoot->SetActive(false);
  nodes_.propTitle->SetActive(true);
  std::size_t index = 0;
  // RewardSlots stops at eight, so `index` stays within the cells. Two rewards land at -83 and 83
  // in the middle row; five land as three above and two below.
  for (const RewardSlot& slot : RewardSlots(static_cast<int>(shown_.size()))) {
    SceneObject* cell = nodes_.allItem->Child(index++);
    const glm::vec3 anchor = nodes_.allPos->Child(slot.row)->GetTransform().LocalPosition();
    cell->SetActive(true);
    tween::LocalMove(cell, {anchor.x + slot.x, anchor.y, 0}, kItemMoveTime);
    tween::Scale(cell, 1.f, kItemMoveTime).SetEase(engine::Ease::OutBack);
  }
}

void RewardsDialog::ShowButtonsAndTitle() {
  const bool neverDoubled =
      rewardType_ == RewardType::Novice || rewardType_ == RewardType::Mail || rewardType_ == RewardType::CardSet;
  // A Chest with a real place gets the video pair; Mail, or a dialog that only shows, gets the
  // single button whatever its place.
  const bool offersVideo = place_ != play::REWARD_PLACE::None && !neverDoubled && !isOnlyShow_;
  nodes_.adBtn->Object().SetActive(offersVideo);
  nodes_.adRecriveBtn->Object().SetActive(offersVideo);
  nodes_.receiveBtn->Object().SetActive(!offersVideo);
  nodes_.title->SetActive(rewardType_ == RewardType::Novice);
}

// Serves both plain buttons. The video button is disabled as well, so no video can start once the
// claim is made.
void RewardsDialog::_ordinary(shell::MButton* btn) {
  btn->SetInteractable(false);
  nodes_.adBtn->SetInteractable(false);
  Receive(false);
}

void RewardsDialog::_ad() {
  // Disabled before the video is requested, so neither a plain claim nor a second video can start
  // while it runs.
  SetButtonsInteractable(false);
  // The answer may come after the dialog is gone, which the handle detects. Only "succ" pays; any
  // other result enables the buttons again for another try or a plain claim.
  const auto onResult = [self = engine::Handle(this)](const std::string& result) {
    if (!self) return;
    result == "succ" ? self->Receive(true) : self->SetButtonsInteractable(true);
  };
  engine::Service<play::AdsPort>().ShowRewardedVideo(onResult, place_);
}

void RewardsDialog::SetButtonsInteractable(bool interactable) {
  for (shell::MButton* button : {nodes_.receiveBtn, nodes_.adBtn, nodes_.adRecriveBtn})
    button->SetInteractable(interactable);
}

void RewardsDialog::Receive(bool isAd) {
  // Repeated clicks or video answers can't pay or report twice.
  if (std::exchange(received_, true)) return;
  // Rewards that were only shown were not granted, so a plain claim leaves the counters alone.
  if (isAd || !isOnlyShow_) Announce(isAd);
  Close();
  if (cback) cback(isAd);
}

void RewardsDialog::Announce(bool isAd) const {
  // A prop listed twice counts on from where its earlier row's double left it.
  std::map<PropID, int> doubled;
  for (const auto& [reward, oldCount] : shown_) {
    // AdFree is not kept in the bag, so it is neither doubled nor counted.
    if (reward.propId == PropID::AdFree) continue;
    if (reward.propId == PropID::EnergyTime)
      engine::Service<play::ItemAnalyticsPort>().SetEnergyTimeCache(reward.value);
    // With 5 in the bag, rows of 2 and 3 carry the old counts 5 and 7. Doubled, the first row
    // counts 4 on from 5 to 9; the second starts at 7 + 2 = 9 and counts 6 on to 15, which is 5
    // plus twice 5.
    const int from = oldCount + doubled[reward.propId];
    if (isAd) {
      // Granted silently, because the calls below move the counters for both shares at once.
      RewardManager::Grant(reward, sign_, false);
      doubled[reward.propId] += reward.value;
    }
    if (reward.propId == PropID::Energy) {
      DB::Bag().ModifyShow(PropID::Energy);
    } else {
      DB::Bag().ModifyShow(reward.propId, from, isAd ? 2 * reward.value : reward.value);
    }
    // The window was lengthened at the grant; its counters move now.
    if (reward.propId == PropID::EnergyTime) EnergyManager::AnnounceUnlimitedTime();
  }
}

}  // namespace economy
