/*
 * Decides whether the no-ads offer is shown and fills in its gold and price. ShowAdsBanner chooses
 * the offer anew on each call and keeps it in data_, which the buy button then opens in the gift
 * dialog.
 */
#include "store/gifts/ad_free_banner.h"

#include "data/db.h"
#include "data/records/user.h"
#include "engine/scene_object.h"
#include "engine/ui/text.h"
#include "shell/widgets/m_button.h"
#include "store/gifts/gift_dialog.h"
#include "store/gifts/gift_manager.h"
#include "store/purchase/iap_manager.h"
#include "store/purchase/stores_mgr.h"

namespace store {

AdFreeBanner::AdFreeBanner(engine::Text* goldNumber, engine::Text* price, shell::MButton* buy)
    : goldNumber_(goldNumber), price_(price), buyButton_(buy) {}

void AdFreeBanner::OnCreated() {
  if (buyButton_) buyButton_->onClick.AddListener(this, [this] { BuyAdFree(); });
}

void AdFreeBanner::ShowAdsBanner() {
  GiftManager& gifts = GiftManager::Instance();
  data_.reset();
  // MaxPassedLevel() + 1 must exceed the unlock level: with UnlockNoAdsLv 10, a player who has
  // passed level 10 qualifies (11 > 10) and one who has passed 9 does not.
  if (!StoresMgr::Instance().AdFree() && data::DB::User().MaxPassedLevel() + 1 > gifts.GiftConst().UnlockNoAdsLv &&
      IAPManager::Instance().IsInitialized())
    if (const auto offers = gifts.GetFixedTypeGiftsData(GiftType::NoAds); !offers.empty()) data_ = offers.front();
  Object().SetActive(data_.has_value());
  if (!data_) return;
  std::string gold = "0";
  // The first gold item counts; a gift without gold shows "0".
  for (const auto& [propId, count] : ParseItems(data_->Config->Items(), data_->Config->Id()))
    if (propId == static_cast<int>(data::PropID::Money)) {
      gold = std::to_string(count);
      break;
    }
  if (goldNumber_) goldNumber_->SetText(gold);
  if (price_) price_->SetText(data_->Config->Price);
}

void AdFreeBanner::BuyAdFree() {
  if (data_) GiftDialog::Create(false, *data_, nullptr);
}

}  // namespace store
