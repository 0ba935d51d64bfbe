/*
 * Drives one prop button from the game's state. Messages about the bag, free uses, usability and a
 * loaded level all end in a redraw, which reads the free count and the unlock state afresh from
 * the GameManager. A press goes the other way: OnClick asks the manager to use the prop and then
 * announces the use. The cooldown starts from the prop's "Used" message rather than from the
 * press, and OnFrame runs it down while the button is active.
 */
#include "play/props/ui_props_item.h"

#include "data/config/cf_const.h"
#include "data/db.h"
#include "data/records/bag.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "foundation/events/dispatcher_mgr.h"
#include "play/flow/game_manager.h"
#include "play/flow/play_events.h"
#include "play/props/prop_icon.h"
#include "play/props/prop_unlock.h"
#include "puzzle/model/game.h"
#include "shell/language/language_extend.h"
#include "shell/widgets/transform_extend.h"

namespace play {
namespace {

using foundation::DispatcherMgr;
using shell::TransformExtend;

float Cooldown() { return static_cast<float>(data::cf_const::Instance().nFreezeTime); }

}  // namespace

void UIPropsItem::OnCreated() {
  unlockLevel_ = PropUnlockLevel(propID_);
  // A flag is announced only when it changes, which may have been before this button existed.
  usable_ = GameManager::Instance().IsPropUsable(propID_);

  // The message names are built from the prop's name, for example "UpdateHint", "HintUsed" and
  // "HintUsableStatusChanged", so they must match what the senders dispatch.
  const std::string name = ToString(propID_);
  DispatcherMgr::On("Update" + name, this, [this](int /*oldCount*/, int newCount) { UpdateStatus(newCount); });
  DispatcherMgr::On(name + "Used", this, &UIPropsItem::OnUsed);
  DispatcherMgr::On(name + "UsableStatusChanged", this, &UIPropsItem::OnUsableUpdate);
  DispatcherMgr::On("AddFreeProp", this, &UIPropsItem::UpdatePropCount);
  subscriber_.Subscribe<GameLoadedEvent>([this](const auto&) {
    // A cooldown left from the previous level must not block the button in the new one.
    cdTime_ = 0;
    UpdateStatus(0);
  });
  subscriber_.Subscribe<puzzle::Game::FreePropNumberChange>([this](const auto&) { UpdateStatus(0); });
}

void UIPropsItem::OnStarted() {
  nodes_.icon->SetSprite(PropIcon(propID_));
  nodes_.iconMask->SetSprite(nodes_.icon->GetSprite());
}

void UIPropsItem::OnDestroyed() {
  // The listeners registered above capture or point to this button, so both kinds have to go
  // before it does.
  DispatcherMgr::OffAll(this);
  subscriber_.Dispose();
}

void UIPropsItem::OnClick() {
  GameManager& manager = GameManager::Instance();
  if (!usable_ || cdTime_ > 0 || manager.CurrentLevel() < unlockLevel_ || manager.Pausing()) return;
  // The flag tells the manager whether a free use is left. On refusal nothing is announced.
  if (!manager.UseProp(propID_, freeCount_ > 0)) return;
  manager.UpdatePropsCouldBeUse();
  foundation::EventDispatcher::DispatchEvent<UsePropEvent>(this, propID_);
}

void UIPropsItem::UpdateStatus(int newCount) {
  UpdatePropCount(AddFreePropType::None);
  // 0 stands for "not given", so an update to an empty bag also takes this path and reads the bag.
  const int count = newCount != 0 ? newCount : data::DB::Bag().GetProp(propID_);
  nodes_.lock->SetActive(!isUnlocked_);
  nodes_.levelLimit->Object().SetActive(!isUnlocked_);
  nodes_.icon->Object().SetActive(isUnlocked_);
  nodes_.iconMask->Object().SetActive(!isUnlocked_ || !usable_);
  nodes_.ratioMask->Object().SetActive(isUnlocked_);
  // UpdatePropCount has just drawn the bag's number; this second call lets a count carried by the
  // message win.
  ShowBadge(count);
  shell::LanguageExtend::SetLKey(nodes_.levelLimit, "Language29", unlockLevel_);
  DrawSweep();
}

void UIPropsItem::UpdatePropCount(AddFreePropType reason) {
  // Free uses granted by a gold revive leave the displayed counts untouched here; a later
  // UpdateStatus, which passes None, picks them up.
  if (reason == AddFreePropType::GoldRevive) return;
  const GameManager& manager = GameManager::Instance();
  // Between levels there may be no game, and then there are no free uses.
  freeCount_ = manager.Game() ? manager.Game()->GetFreePropCount(propID_) : 0;
  isUnlocked_ = manager.CurrentLevel() >= unlockLevel_;
  ShowBadge(data::DB::Bag().GetProp(propID_));
}

// An unlocked button shows exactly one of the free count, the owned count and the "+".
void UIPropsItem::ShowBadge(int count) {
  const bool paid = isUnlocked_ && freeCount_ <= 0;
  nodes_.free->SetActive(isUnlocked_ && !paid);
  nodes_.countRoot->SetActive(paid && count > 0);
  nodes_.addIcon->SetActive(paid && count <= 0);
  nodes_.freeCountText->SetText(std::to_string(freeCount_));
  nodes_.count->SetText(std::to_string(count));
}

void UIPropsItem::OnUsed() {
  // Hint has no cooldown and can be pressed again at once.
  if (propID_ == data::PropID::Hint) return;
  cdTime_ = Cooldown();
  DrawSweep();
}

void UIPropsItem::OnUsableUpdate(bool usable) {
  usable_ = usable;
  UpdateStatus(0);
}

void UIPropsItem::OnFrame() {
  if (cdTime_ <= 0) return;
  cdTime_ -= static_cast<float>(Owner().Time().deltaTime);
  DrawSweep();
}

void UIPropsItem::DrawSweep() {
  // The share of the cooldown still to run: 4 seconds left of 10 fill 0.4 of the circle. The tests
  // avoid a division by zero and draw an empty sweep once the last frame has taken the time below
  // 0.
  nodes_.ratioMask->SetFillAmount(cdTime_ > 0 && Cooldown() > 0 ? cdTime_ / Cooldown() : 0);
}

void UIPropsItem::PlayAnimation() {
  nodes_.animator->SetEnabled(true);
  nodes_.animator->Play("PropItem");
}

// The clip may be stopped halfway, so the glow and the icon's scale and position are put back by
// hand to their values at rest.
void UIPropsItem::ResetPlayAnimation() {
  nodes_.animator->SetEnabled(false);
  nodes_.effect->SetActive(false);
  TransformExtend::SetScale(nodes_.icon, 1);
  TransformExtend::SetLocPos(nodes_.icon, 0, 0);
}

}  // namespace play
