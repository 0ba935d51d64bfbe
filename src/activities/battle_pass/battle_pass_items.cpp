/*
 * Draws the rows of the pass list and carries a claim from the tap to the claimed mark. Init
 * copies a tier into a reusable row and then redraws its parts from the Manager's state. GetReward
 * claims first, then plays the box if there is one and opens the reward view, whose closing sets
 * the mark and sends UpdateBattlePassEvent. The row of level 0 also carries the guide: closing its
 * free reward leads to the directions stage, and tapping its paid side ends the guide.
 */
#include "activities/battle_pass/battle_pass_controller.h"
#include "activities/battle_pass/battle_pass_screens.h"
#include "economy/rewards/create_reward_dialog.h"
#include "economy/rewards/reward_manager.h"
#include "engine/animation/skeleton_figure.h"
#include "engine/resources.h"
#include "engine/scene_object.h"
#include "engine/services.h"
#include "engine/ui/image.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/text.h"
#include "foundation/events/dispatcher_mgr.h"
#include "foundation/text/format.h"
#include "foundation/time/time_manager.h"
#include "shell/kit/kit.h"
#include "shell/widgets/m_button.h"

namespace activities {

using Manager = BattlePassManager;
using Controller = BattlePassController;
using Guid = BattlePassController::GuidType;
using foundation::EventDispatcher;

namespace {

int FirstId(const data::IntMap& rewards) { return rewards.empty() ? -1 : rewards.begin()->first; }

void Tip(const engine::SceneObject& target, const std::string& key) {
  if (auto* tip = BattlePassActivityRewardTip::Open()) tip->ShowWord(target, key);
}

void TipRewards(const engine::SceneObject& target, const data::IntMap& rewards) {
  if (auto* tip = BattlePassActivityRewardTip::Open()) tip->ShowReward(target, rewards);
}

}  // namespace

// The title and bottom rows.

void BattlePassTitleItem::OnCreated() {
  infoType = Manager::BattlePassScrollType::Title;
  if (cost_) cost_->onClick.AddListener(this, [this] { ClickCostTitle(); });
}

void BattlePassTitleItem::ClickCostTitle() {
  if (Manager::Instance().IsAvailableForPurchase()) Controller::OpenBuyBattlePassDialog();
}

void BattlePassButtomItem::OnCreated() {
  infoType = Manager::BattlePassScrollType::Bottom;
  if (get_) get_->onClick.AddListener(this, [this] {
      Manager::Instance().GetUltimateReward();
      if (get_) get_->Object().SetActive(false);
    });
  // Runs Init again on the row's own info, since both the lock and the claim button depend on the
  // purchase.
  OnPassBought(this, [this] { Init(BoardListInfo); });
}

void BattlePassButtomItem::Init(const Manager::BattlePassListInfo& info) {
  BattlePassItemInBoard::Init(info);
  const Manager& pass = Manager::Instance();
  if (lock_) lock_->SetActive(!pass.IsBought());
  // With a list count of 12 this holds only at unlocked level 10. The button also needs the
  // purchase and an ultimate reward not yet taken.
  const bool lastUnlocked = pass.GetListCount() == pass.UnlockedLevel() + 2;
  if (get_) get_->Object().SetActive(lastUnlocked && pass.IsBought() && !pass.IsGetUltimateReward());
}

// A tier row.

void BattlePassItem::OnCreated() {
  infoType = Manager::BattlePassScrollType::Item;
  events_.Subscribe<Manager::GuidUpdateEvent>(this, [this](const Manager::GuidUpdateEvent&) { OnGuideUpdate(); });
  events_.Subscribe<Manager::FillAnimationDownEvent>(this, [this](const Manager::FillAnimationDownEvent&) {
    // Only the row just after the last unlocked tier brings its line in, the same row that
    // SetLockLine picks when no level-up is pending.
    if (Level != Manager::Instance().UnlockedLevel() + 1) return;
    delayedId_ = foundation::TimeManager::Instance().SetupAlert(1, this, [this] {
      // Zero means that no alert is pending, so OnDestroyed does not try to cancel one that has
      // already fired.
      delayedId_ = 0;
      if (!parts_.line) return;
      parts_.line->Object().SetActive(true);
      parts_.line->SetAnimation(0, "1-show", false);
    });
  });
  OnPassBought(this, [this] { OnBought(); });
  // Each pointer refers to a member of this row, so the handlers can keep it for as long as the
  // row lives, and comparing it with the free side tells which reward was tapped.
  for (Side* side : {&parts_.free, &parts_.paid}) {
    if (side->claim) side->claim->onClick.AddListener(this, [this, side] {
        side == &parts_.free ? GetNormalReward() : GetCostReward();
      });
    if (side->tap) side->tap->onClick.AddListener(this, [this, side] {
        side == &parts_.free ? ClickNormalButton() : ClickCostButton();
      });
  }
  if (parts_.lockButton) parts_.lockButton->onClick.AddListener(this, [this] { CheckIsLock(); });
}

void BattlePassItem::OnDestroyed() {
  events_.Dispose();
  foundation::DispatcherMgr::OffAll(this);
  if (delayedId_) foundation::TimeManager::Instance().CancelAlert(std::exchange(delayedId_, 0));
}

void BattlePassItem::Init(const Manager::BattlePassListInfo& info) {
  BattlePassItemInBoard::Init(info);
  if (!info.Reward) return;
  Level = info.Reward->Level;
  Condition = info.Reward->Condition;
  FreeReward = info.Reward->FreeReward;
  CostReward = info.Reward->CostReward;
  FreeBox = info.Reward->FreeBox;
  CostBox = info.Reward->CostBox;
  const Manager& pass = Manager::Instance();
  // Has to be set before the calls below, as progress, free side and paid side all read it.
  isUnLock = pass.UnlockedLevel() >= Level;
  SetBaseInfo();
  SetProgress();
  SetFreeSide();
  SetPaidLock();
  SetPaidSide();
  SetLockLine(Controller::Instance().LevelUp());
  if (parts_.star) parts_.star->Object().SetActive(Level == pass.UnlockedLevel() + 1);
  OnGuideUpdate();
}

void BattlePassItem::ShowSideReward(Side& side, const data::IntMap& reward, const std::string& box, bool claimed) {
  // A box replaces the icon and the count. All three are set on each call because a reused row may
  // still show those of another tier.
  const bool hasBox = !box.empty();
  SetShown(side.box, hasBox);
  SetShown(side.icon, !hasBox && !reward.empty());
  SetShown(side.count, !hasBox && !reward.empty());
  if (hasBox && side.box) {
    side.box->SetSkin(box);
    side.box->SetAnimation(0, claimed ? "open-idle" : "idle", !claimed);
  } else if (!reward.empty()) {
    // A side has one icon, so only the first entry of the map is drawn. The map is known not to be
    // empty here, so the -1 of FirstId does not come up. The full map goes to the tip and the
    // reward view.
    const int id = FirstId(reward);
    economy::RewardManager::Instance().SetRewardInfo(id, reward.begin()->second, side.icon.Get(), side.count.Get());
  }
}

void BattlePassItem::SetBaseInfo() {
  const Manager& pass = Manager::Instance();
  ShowSideReward(parts_.free, FreeReward, FreeBox, pass.IsNormalRewardCollected(Level));
  // Level 0 shows the pass figure where other tiers show their paid reward. Both branches set the
  // figure, because a row may be reused for another level.
  if (Level == 0) {
    SetShown(parts_.paid.box, false);
    SetShown(parts_.paid.icon, false);
    SetShown(parts_.paid.count, false);
    SetShown(parts_.passFigure, true);
    return;
  }
  SetShown(parts_.passFigure, false);
  ShowSideReward(parts_.paid, CostReward, CostBox, pass.IsPaidRewardCollected(Level));
}

void BattlePassItem::SetProgress() {
  const Manager& pass = Manager::Instance();
  SetShown(parts_.barTop, Level == 0);
  SetShown(parts_.barMiddle, Level != 0);
  SetShown(parts_.level, Level != 0);
  if (parts_.level) parts_.level->SetText(std::to_string(Level));
  const bool open = Level == 0 || isUnLock;
  if (parts_.lockIcon) parts_.lockIcon->SetSprite(shell::kit::SpriteOf(open ? shell::kit::Icon::Key : shell::kit::Icon::Lock));
  // With unlocked level 5 and 3 keys, row 5 is full, row 6 with Condition 10 is at 0.3 and row 7
  // is empty. A Condition of 0 or less gives a full bar and avoids dividing by zero.
  float fill = open ? 1.f : 0.f;
  if (!open && Level == pass.UnlockedLevel() + 1)
    fill = Condition <= 0 ? 1.f : static_cast<float>(pass.KeyCount()) / static_cast<float>(Condition);
  for (const auto& bar : {parts_.barTop, parts_.barMiddle})
    if (bar) bar->SetFillAmount(fill);
}

void BattlePassItem::SetFreeSide() {
  const bool claimed = Manager::Instance().IsNormalRewardCollected(Level);
  // The claimed mark and the claim button exclude each other, and a locked tier shows neither.
  SetShown(parts_.free.claimed, isUnLock && claimed);
  SetShown(parts_.free.claim, isUnLock && !claimed);
}

void BattlePassItem::SetPaidLock() {
  if (parts_.paidLock) parts_.paidLock->Object().SetActive(!Manager::Instance().IsBought());
}

void BattlePassItem::SetPaidSide() {
  const Manager& pass = Manager::Instance();
  const bool claimed = pass.IsPaidRewardCollected(Level);
  SetShown(parts_.paid.claimed, isUnLock && claimed);
  // Unlike the free side, the button also needs the purchase, which is why OnBought calls this
  // method again.
  SetShown(parts_.paid.claim, isUnLock && !claimed && pass.IsBought());
}

// With unlocked level 5 the line normally sits on row 6. While a level-up is pending, row 5 plays
// "1-out" and then hides its line, and row 6 keeps its own hidden until FillAnimationDownEvent
// brings it in with "1-show".
void BattlePassItem::SetLockLine(bool levelUp) {
  if (!parts_.line) return;
  const int unlocked = Manager::Instance().UnlockedLevel();
  if (!levelUp) return parts_.line->Object().SetActive(Level == unlocked + 1);
  if (Level != unlocked) return parts_.line->Object().SetActive(false);
  parts_.line->Object().SetActive(true);
  // The callback holds a handle to the figure and tests it, since the figure may be gone when the
  // animation ends.
  engine::Handle<engine::SkeletonFigure> line = parts_.line;
  parts_.line->SetAnimation(0, "1-out", false, [line] {
    if (line) line->Object().SetActive(false);
  });
}

void BattlePassItem::OnBought() {
  // A lock that is already hidden is not animated again. The paid side is redrawn at once, without
  // waiting for the unlock animation.
  if (parts_.paidLock && parts_.paidLock->Object().ActiveSelf()) {
    engine::Handle<engine::SkeletonFigure> lock = parts_.paidLock;
    parts_.paidLock->SetAnimation(0, "unlock", false, [lock] {
      if (lock) lock->Object().SetActive(false);
    });
  }
  SetPaidSide();
}

void BattlePassItem::OpenRewardView(bool free) {
  const data::IntMap& reward = free ? FreeReward : CostReward;
  // The row may be destroyed while the reward view is open, so the callback works through a handle
  // and stops if it is empty.
  const engine::Handle<BattlePassItem> self(this);
  const auto closed = [self, free] {
    if (!self) return;
    BattlePassItem& item = *self;
    Side& done = free ? item.parts_.free : item.parts_.paid;
    SetShown(done.claim, false);
    SetShown(done.claimed, true);
    EventDispatcher::DispatchEvent<Manager::UpdateBattlePassEvent>(&Manager::Instance());
    Controller& controller = Controller::Instance();
    if (free && item.Level == 0 && controller.IsInGuid()) {
      RaiseAboveGuideMask(done.claim ? &done.claim->Object() : nullptr, false);
      ShowGuideHand(done.guideMark, false);
      // The stage is set before the event because listeners read it from the controller. The
      // dialog answers by lifting its blocker and pointing at the progress area.
      controller.SetGudiStage(Guid::GuidShowDirectionsView);
      EventDispatcher::DispatchEvent<Manager::GuidUpdateEvent>(&Manager::Instance());
    }
  };
  // An empty reward, a dialog that was not created and a normal close all end in the same
  // callback. Without that, the claimed mark and the guide would not move on.
  if (reward.empty()) return closed();
  economy::RewardDialogOptions options{.sign = free ? Manager::kFreeSign : Manager::kPaidSign,
                                       .cback = [closed](bool) { closed(); },
                                       .isOnlyShow = true};
  if (!economy::CreateRewardDialog(reward, std::move(options))) closed();
}

void BattlePassItem::GetReward(bool free) {
  Manager& pass = Manager::Instance();
  // The claim and its grant are written at the tap; what follows only shows them.
  if (!isUnLock || !(free ? pass.ClaimNormalReward(Level) : pass.ClaimCostReward(Level))) return;
  Side& side = free ? parts_.free : parts_.paid;
  // Hidden at once, so the button cannot be tapped again while the box animation plays.
  SetShown(side.claim, false);
  if ((free ? FreeBox : CostBox).empty() || !side.box) return OpenRewardView(free);
  const engine::Handle<BattlePassItem> self(this);
  // The reward view waits for the end of "open", and the box then rests on "open-idle", the pose
  // ShowSideReward gives a claimed box.
  side.box->SetAnimation(0, "open", false, [self, free] {
    if (!self) return;
    const engine::Handle<engine::SkeletonFigure>& box = free ? self->parts_.free.box : self->parts_.paid.box;
    if (box) box->SetAnimation(0, "open-idle", false);
    self->OpenRewardView(free);
  });
}

void BattlePassItem::GetNormalReward() { GetReward(true); }

void BattlePassItem::GetCostReward() { GetReward(false); }

void BattlePassItem::ClickNormalButton() {
  const engine::SceneObject& target = parts_.free.tap ? parts_.free.tap->Object() : Object();
  // The order matters: a collected tier gives its tip first, and a locked tier gives one only if
  // it has no box. A box that is not yet collected shows its contents, locked or not.
  if (Manager::Instance().IsNormalRewardCollected(Level)) return Tip(target, "Language359");
  if (!isUnLock && FreeBox.empty()) return Tip(target, "Language361");
  if (!FreeBox.empty()) TipRewards(target, FreeReward);
}

void BattlePassItem::ClickCostButton() {
  Manager& pass = Manager::Instance();
  const engine::SceneObject& target = parts_.paid.tap ? parts_.paid.tap->Object() : Object();
  if (Level == 0) {
    Controller& controller = Controller::Instance();
    if (controller.IsInGuid() && controller.GuidStage() == Guid::GuidShowBuyBox) {
      RaiseAboveGuideMask(parts_.paid.tap ? &parts_.paid.tap->Object() : nullptr, false);
      ShowGuideHand(parts_.paid.guideMark, false);
      // The guide is ended before the event goes out, so the mask and the other listeners find
      // IsInGuid false and put themselves away.
      controller.GuidFinished();
      EventDispatcher::DispatchEvent<Manager::GuidUpdateEvent>(&pass);
    }
    if (pass.IsAvailableForPurchase()) return Controller::OpenBuyBattlePassDialog();
  }
  if (pass.IsPaidRewardCollected(Level)) return Tip(target, "Language359");
  if (!isUnLock && CostBox.empty()) return Tip(target, "Language361");
  // A locked or bought tier shows its box contents here, except at level 0. That leaves the last
  // tip for a tier that is unlocked while the pass is not bought.
  if (!isUnLock || pass.IsBought()) {
    if (!CostBox.empty() && Level != 0) TipRewards(target, CostReward);
    return;
  }
  Tip(target, "Language360");
}

void BattlePassItem::CheckIsLock() {
  if (isUnLock) return;
  Tip(parts_.lockIcon ? parts_.lockIcon->Object() : Object(), "Language361");
}

void BattlePassItem::OnGuideUpdate() {
  // A reused row that held the first tier puts its raised buttons back.
  const Controller& controller = Controller::Instance();
  // Both flags are false for other levels and outside the guide, so the calls below then lower the
  // buttons and hide the hands. Lowering a node that was never raised adds no canvas to it.
  const bool guide = controller.IsInGuid() && Level == 0;
  const bool freeUp = guide && controller.GuidStage() == Guid::GetFreeReward;
  const bool paidUp = guide && controller.GuidStage() == Guid::GuidShowBuyBox;
  RaiseAboveGuideMask(parts_.free.claim ? &parts_.free.claim->Object() : nullptr, freeUp);
  RaiseAboveGuideMask(parts_.paid.tap ? &parts_.paid.tap->Object() : nullptr, paidUp);
  ShowGuideHand(parts_.free.guideMark, freeUp);
  ShowGuideHand(parts_.paid.guideMark, paidUp);
}

}  // namespace activities
