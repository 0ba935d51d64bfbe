/*
 * Runs one slot of the booster dialog from its creation to the level's start. OnCreated fixes the
 * lock and the unlimited state and reads the bag count, OnStarted restores the earlier selection,
 * and clicks toggle it or offer a purchase. FinishOperate hands the selection to
 * BoosterInfoManager, and OnDestroyed stores it for the next dialog. Changes of count or selection
 * go through ShowCount, which redraws the slot.
 */
#include "economy/boosters/booster_item.h"

#include "data/db.h"
#include "data/records/bag.h"
#include "data/records/user.h"
#include "economy/boosters/booster_info_manager.h"
#include "engine/services.h"
#include "foundation/events/dispatcher_mgr.h"
#include "foundation/text/format.h"
#include "play/ports/prop_offer_port.h"
#include "shell/language/language_manager.h"

namespace economy {

using data::DB;
using data::PropID;
using foundation::DispatcherMgr;

// Props beyond the first two get StarDouble's texts, while BoosterAdPlace answers None for a prop
// it does not list.
BoosterTexts BoosterTextsOf(PropID prop) {
  switch (prop) {
    case PropID::ExtraTime:
      return {"Language2510", "Language2511"};
    case PropID::ShoppingCar:
      return {"Language2512", "Language2513"};
    default:
      return {"Language2514", "Language2515"};
  }
}

play::REWARD_PLACE BoosterAdPlace(PropID prop) {
  switch (prop) {
    case PropID::ExtraTime:
      return play::REWARD_PLACE::AdBoosterWatch;
    case PropID::ShoppingCar:
      return play::REWARD_PLACE::AdBoosterBasket;
    case PropID::StarDouble:
      return play::REWARD_PLACE::AdBoosterStar;
    default:
      return play::REWARD_PLACE::None;
  }
}

void BoosterItem::OnCreated() {
  DispatcherMgr::On("Update" + data::ToString(propID), this,
                    [this](int oldCount, int newCount) { OnBagUpdate(oldCount, newCount); });
  if (parts_.selectedButton) parts_.selectedButton->onClick.AddListener(this, &BoosterItem::ClickItem);
  BoosterInfoManager& manager = BoosterInfoManager::Instance();
  unlockLevel_ = manager.GetUnlockLevelByPropID(propID);
  const int level = DB::User().MaxPassedLevel() + 1;
  if (parts_.lockText)
    parts_.lockText->SetText(
        foundation::Format(shell::LanguageManager::Instance().Translate("Language2500"), unlockLevel_));
  isLock_ = level < unlockLevel_;
  isUnlimitedTime_ = manager.GetUnlimitedTime() > 0;
  if (parts_.guidRoot) parts_.guidRoot->SetActive(level == unlockLevel_);
  if (parts_.isUsingImage) parts_.isUsingImage->SetActive(false);
  if (parts_.useObject) parts_.useObject->SetActive(false);
  if (parts_.lockRoot) parts_.lockRoot->SetActive(isLock_);
  if (parts_.unlockRoot) parts_.unlockRoot->SetActive(!isLock_);
  count_ = DB::Bag().GetProp(propID);
  // Comes last because it reads the lock, the unlimited state and the count set above.
  ShowCount();
}

void BoosterItem::OnStarted() {
  if (isLock_) return;
  // A remembered selection returns only if a booster is left to spend; unlimited time selects the
  // slot regardless.
  if (isUnlimitedTime_ || (count_ > 0 && BoosterInfoManager::Instance().GetIsUsingByPropID(propID))) SetSelected(true);
}

void BoosterItem::OnDestroyed() {
  // The handler captures this, so it must not outlive the slot.
  DispatcherMgr::OffAll(this);
  // A locked slot leaves the stored choice untouched.
  if (!isLock_) BoosterInfoManager::Instance().SetBoosterStage(propID, isSelected_);
}

void BoosterItem::OnBagUpdate(int /*oldCount*/, int newCount) {
  count_ = newCount;
  ShowCount();
}

void BoosterItem::ShowCount() {
  if (isLock_) return;
  if (parts_.boosterCountText) parts_.boosterCountText->SetText(isUnlimitedTime_ ? "∞" : std::to_string(count_));
  const bool buy = count_ <= 0 && !isUnlimitedTime_;
  if (parts_.addObject) parts_.addObject->SetActive(buy);
  // The number gives way to the plus at 0 and to the tick when selected: a count of 3 shows while
  // unselected and hides once selected. Unlimited time keeps its sign in both cases.
  if (parts_.textObject) parts_.textObject->SetActive(!buy && !(isSelected_ && count_ > 0 && !isUnlimitedTime_));
}

void BoosterItem::SetSelected(bool selected) {
  isSelected_ = selected;
  if (parts_.isUsingImage) parts_.isUsingImage->SetActive(selected);
  if (parts_.useObject) parts_.useObject->SetActive(selected);
  ShowCount();
}

void BoosterItem::ClickItem(shell::MButton*) {
  // With unlimited time the slot was selected in OnStarted and a click cannot undo that.
  if (isLock_ || isUnlimitedTime_) return;
  if (count_ <= 0) {
    OpenBuyDialog();
    return;
  }
  SetSelected(!isSelected_);
  if (isSelected_ && ShowsNewMarker()) parts_.guidRoot->SetActive(false);
}

void BoosterItem::OpenBuyDialog() {
  play::PropOfferPort::BuyCallbacks callbacks;
  // The handle is tested on each call, since the slot may be gone when the purchase ends. Despite
  // its name this only selects, so a slot already selected stays so.
  const auto toggle = [self = engine::Handle(this)] {
    if (self && !self->isSelected_) self->SetSelected(true);
  };
  // The ad's booster goes into the bag here, with or without the slot; the gold callback only
  // selects.
  callbacks.adv = [prop = propID, toggle] {
    DB::Bag().Modify(prop, 1, "Game", true, "");
    toggle();
  };
  callbacks.gold = toggle;
  callbacks.inLevel = false;
  engine::Service<play::PropOfferPort>().OpenBuyPropDialog(propID, BoosterAdPlace(propID), std::move(callbacks));
}

void BoosterItem::FinishOperate() {
  if (isLock_ || !isSelected_) return;
  BoosterInfoManager::Instance().CacheInfo(propID, isUnlimitedTime_);
}

}  // namespace economy
