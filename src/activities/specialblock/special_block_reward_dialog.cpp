/*
 * Shows a special block's reward, pays the base amount on opening, and lets the player take it or
 * watch a video for a multiple. Both ways lead to ShowFlyMoney, which launches the icons; OnFrame
 * then waits for the last landing and a short delay before Finish closes the dialog and passes on
 * the call back. The finishing_ flag marks that a way has been taken.
 */
#include "activities/specialblock/special_block_reward_dialog.h"

#include <algorithm>
#include <cmath>

#include "data/db.h"
#include "data/prop_id.h"
#include "data/records/bag.h"
#include "economy/adboxes/left_right_move_ads_ctl.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/text/format.h"
#include "play/ports/ads_port.h"
#include "play/props/prop_icon.h"
#include "shell/ui/common_dialogs.h"
#include "shell/ui/scene_mgr.h"

namespace activities {
namespace {

using data::DB;
using data::PropID;

constexpr float kCloseDelay = 0.2f;

}  // namespace

// The call back is moved only after the dialog exists.
bool SpecialBlockRewardDialog::Create(const data::IntMap& rewards, std::function<void()> callBack) {
  auto* dialog = shell::SceneMgr::AddTopNode<SpecialBlockRewardDialog>(kPath);
  if (!dialog) return false;
  dialog->Show(rewards, std::move(callBack));
  return true;
}

void SpecialBlockRewardDialog::Show(const data::IntMap& rewards, std::function<void()> callBack) {
  callBack_ = std::move(callBack);
  if (rewards.empty()) return SetButtons(false);
  // Only the first pair of the map is shown and paid.
  rewardID_ = rewards.begin()->first;
  rewardCount_ = rewards.begin()->second;
  // Read before the grant below, so the counter shows the old balance until the icons land.
  starCount_ = DB::Bag().GetProp(PropID::Money);
  const engine::SpritePtr icon = play::PropIcon(static_cast<PropID>(rewardID_));
  for (engine::Image* image : {parts_.rewardIcon.Get(), parts_.adRewardIcon.Get(), parts_.flyObjectImage.Get()})
    if (image) image->SetSprite(icon);
  if (parts_.moneyText) parts_.moneyText->SetText(std::to_string(starCount_));
  if (parts_.propCountText) parts_.propCountText->SetText(foundation::Format("+{0}", rewardCount_));
  // Needs rewardCount_, set above, because the label is the product of the count and the multiple.
  SetMultiple(adMultiple_);
  if (parts_.arrow) parts_.arrow->cback = [this](float multiple) { SetMultiple(multiple); };
  if (parts_.getBtn) parts_.getBtn->onClick.AddListener(this, &SpecialBlockRewardDialog::ClickGet);
  if (parts_.adMultipleBtn) parts_.adMultipleBtn->onClick.AddListener(this, &SpecialBlockRewardDialog::ClickMultiple);
  DB::Bag().Modify(static_cast<PropID>(rewardID_), rewardCount_, kSign, false);
}

// Called by the arrow with each multiple it reports; the last one stored is what OnVideo pays.
void SpecialBlockRewardDialog::SetMultiple(float multiple) {
  adMultiple_ = multiple;
  if (parts_.adMultipleCountTexT)
    parts_.adMultipleCountTexT->SetText(foundation::Format("+{0}", static_cast<double>(rewardCount_ * multiple)));
}

void SpecialBlockRewardDialog::SetButtons(bool answer) {
  for (shell::MButton* button : {parts_.getBtn.Get(), parts_.adMultipleBtn.Get()})
    if (button) button->SetInteractable(answer);
}

void SpecialBlockRewardDialog::ClickGet(shell::MButton*) {
  if (finishing_) return;
  SetButtons(false);
  ShowFlyMoney(rewardCount_);
  // The base amount was granted in Show, so the amount here is 0; adding it again would pay twice.
  DB::Bag().Modify(static_cast<PropID>(rewardID_), 0, "", true);
}

void SpecialBlockRewardDialog::ClickMultiple(shell::MButton*) {
  if (finishing_) return;
  play::AdsPort& ads = engine::Service<play::AdsPort>();
  if (!ads.RewardedVideoOk()) {
    shell::CreateMsgBoxDialog("Language135");
    return;
  }
  // Stopped before the video so that the multiple on the label is the one paid.
  if (parts_.arrow) parts_.arrow->SetStop();
  SetButtons(false);
  videoAnswered_ = false;
  ads.ShowRewardedVideo(
      [self = engine::Handle<SpecialBlockRewardDialog>(this), video = ++video_](const std::string& result) {
        if (self) self->OnVideo(result, video);
      },
      play::REWARD_PLACE::AdRewardItem);
}

// The number is compared first, so a late answer from an earlier video does not use up the current
// one's single answer.
void SpecialBlockRewardDialog::OnVideo(const std::string& result, int video) {
  // One answer per video; a repeated "succ", or a late one of an earlier video, grants nothing more.
  if (video != video_ || std::exchange(videoAnswered_, true) || finishing_) return;
  // Without a completed video nothing is added and both buttons work again; the base reward
  // remains paid.
  if (result != "succ") return SetButtons(true);
  const int whole = static_cast<int>(std::floor(adMultiple_));
  // The base is already in the bag, so only the rest is added: with a base of 10 and a multiple of
  // 3 this grants 20, for 30 in all.
  if (whole > 1) DB::Bag().Modify(static_cast<PropID>(rewardID_), rewardCount_ * (whole - 1), kSign, true);
  ShowFlyMoney(static_cast<int>(std::floor(adMultiple_ * static_cast<float>(rewardCount_))));
}

void SpecialBlockRewardDialog::ShowFlyMoney(int getCount) {
  finishing_ = true;
  flownCount_ = getCount;
  // With nothing to launch, Update would never report a landing and the dialog would stay open, so
  // it finishes at once.
  if (getCount <= 0 || !parts_.flyObjectImage) return Finish();
  engine::SceneObject& space = Object();
  const glm::vec2 from =
      IconFlights::PositionIn(space, parts_.adMultipleBtn ? &parts_.adMultipleBtn->Object() : nullptr);
  const engine::SceneObject* target = IconFlights::TargetFor(rewardID_, parts_.moneyPropTransform.Get(),
                                                             parts_.hintPropTransform.Get(), parts_.otherPropTransform.Get());
  flights_.Launch(space, parts_.flyObjectImage->GetSprite(), from, IconFlights::PositionIn(space, target), getCount,
                  Owner().SharedRandom());
}

void SpecialBlockRewardDialog::OnFrame() {
  const auto deltaTime = static_cast<float>(Owner().Time().deltaTime);
  // Negative means no countdown. After a landing it starts at 0.2; with frames of 0.15 s it goes
  // to 0.05, then below zero, and the dialog closes.
  if (closeIn_ >= 0 && (closeIn_ -= deltaTime) < 0) return Finish();
  if (!flights_.Update(deltaTime)) return;
  // The label uses the full amount, not the number of icons: 200 gold plus 120 shows 320 although
  // at most 50 icons fly.
  if (rewardID_ == static_cast<int>(PropID::Money) && parts_.moneyText)
    parts_.moneyText->SetText(std::to_string(starCount_ + flownCount_));
  closeIn_ = kCloseDelay;
}

void SpecialBlockRewardDialog::Finish() {
  closeIn_ = -1;
  // Taking the call back out of the member means a second Finish would find it empty and not run
  // it again.
  _Close([callBack = std::exchange(callBack_, nullptr)] {
    if (callBack) callBack();
  });
}

}  // namespace activities
