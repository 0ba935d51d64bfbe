/*
 * Binds a store card to a catalogue entry and sells that entry. Binding writes the price, name and
 * discount, then lays the contents out over a fixed set of slots, with coins and ad removal shown
 * apart from them. A gift offer takes the same path after its remaining time is set, and then
 * counts down each frame until the card hides itself and asks for a new layout. Buying looks the
 * entry up again by its stored id, so a card that was never bound does nothing.
 */
#include "store/screens/store_item.h"

#include <algorithm>

#include "data/ports/analytics_port.h"
#include "data/prop_id.h"
#include "economy/rewards/get_contents.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene_object.h"
#include "engine/services.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/events/dispatcher_mgr.h"
#include "foundation/helpers/helper.h"
#include "foundation/text/format.h"
#include "foundation/time/time_utils.h"
#include "shell/language/language_components.h"
#include "shell/language/language_extend.h"
#include "shell/widgets/m_button.h"
#include "shell/widgets/transform_extend.h"
#include "store/catalogue/direct_purchase_ref.h"
#include "store/catalogue/store_ref.h"
#include "store/ports/battle_pass_port.h"
#include "store/purchase/iap_manager.h"
#include "store/purchase/stores_mgr.h"
#include "store/gifts/gift_data.h"
#include "store/gifts/gift_manager.h"
#include "store/gifts/gift_time.h"

namespace store {
namespace {

using shell::TransformExtend;
constexpr const char* kMoreKey = "Language2751";  // "{0}% more"

void SetActive(engine::SceneObject* node, bool active) {
  if (node) node->SetActive(active);
}

}  // namespace

// Clamped at zero, so a countdown that overshoots its end reads zero and not a negative time.
std::string CountdownText(int64_t seconds) {
  return foundation::Util::Helper::FormatTimer(std::max<int64_t>(seconds, 0), "hh:mm:ss");
}

void StoreItem::OnCreated() {
  if (parts_.buyBtn) parts_.buyBtn->onClick.AddListener(this, &StoreItem::Buy);
}

const StoreInfo* StoreItem::Info() const { return storeId_ ? StoresMgr::Catalogue()[storeId_] : nullptr; }

void StoreItem::Init(const GiftData& giftData) {
  isGift_ = true;
  // The end of the offer minus now: a start of 1000 and a length of 3600 at time 1600 leave 3000
  // seconds. The elapsed time restarts with it, because OnFrame measures times_ against this
  // value.
  timeLeftSeconds_ = giftData.StartShowTimeInMainScene + giftData.ContinueTime - UtcNowSeconds();
  times_ = 0;
  Init(giftData.Config);
}

// A null entry leaves the card as it was. The gift flag is not touched here, so the gift overload
// can set it first and delegate.
void StoreItem::Init(const StoreInfo* storeInfo) {
  if (!storeInfo) return;
  storeId_ = storeInfo->Id();
  const std::string& price = storeInfo->Price;
  if (parts_.priceTex) parts_.priceTex->SetText(price);
  // Without a price there is nothing to charge yet, so the button waits for a later Init that
  // brings one.
  if (parts_.buyBtn) parts_.buyBtn->SetInteractable(!price.empty());
  if (parts_.nameTx) {
    // The name is the key of its text in each language, and follows a change of language; one that is no key
    // stands as it is.
    parts_.nameTx->SetText(storeInfo->Name());
    parts_.nameTx->Object().GetOrAddComponent<shell::LanguageText>()->SetContents(storeInfo->Name());
  }
  if (parts_.originalPriceTex) {
    const Gift* gift = storeInfo->gift;
    const bool crossed = gift && gift->Discount != 0 && !price.empty();
    if (crossed) parts_.originalPriceTex->SetText(GiftManager::MoneyStrSale(price, static_cast<float>(gift->Discount)));
    // The parent is switched, not the text alone, so whatever sits with the crossed-out price goes
    // too.
    if (engine::SceneObject* parent = parts_.originalPriceTex->Object().Parent()) parent->SetActive(crossed);
  }
  const int discount = storeInfo->Discount();
  SetActive(parts_.discountObj, discount != 0);
  // The discount is a whole multiple: 2 is shown as "200% more".
  if (discount != 0 && parts_.discountValue)
    shell::LanguageExtend::SetLKey(parts_.discountValue, kMoreKey, discount * 100);
  if (storeInfo->directPurchase &&
      storeInfo->directPurchase->PurchaseType == static_cast<int>(PurchaseType::BattleToken)) {
    BattlePassPort& pass = engine::Service<BattlePassPort>();
    const bool available = pass.IsAvailableForPurchase();
    Object().SetActive(available);
    // An unavailable pass hides its parent as well as the card, and both return on a later Init
    // once it is available.
    if (engine::SceneObject* parent = Object().Parent()) parent->SetActive(available);
    if (!available) return;
    pass.AttachStoreItem(Object());
    // The pass's entry lists no contents: its card shows what the pass's paid side holds.
    SetContents(pass.PaidRewards());
    return;
  }
  if (storeInfo->Items().empty()) return;
  SetContents(ParseItems(storeInfo->Items(), storeInfo->Id()));
}

void StoreItem::SetContents(const std::vector<std::pair<int, int>>& rows) {
  const bool hasAdFree = std::any_of(rows.begin(), rows.end(), [](const auto& row) {
    return row.first == static_cast<int>(data::PropID::AdFree);
  });
  if (parts_.ads) {
    // The marks show only while the removal is still worth something to the player; the contents
    // row sits at y 13 with them and at 45 without.
    const bool marks = hasAdFree && !StoresMgr::Instance().AdFree();
    SetActive(parts_.ads, marks);
    SetActive(parts_.adsObj, marks);
    if (parts_.itemsTran) TransformExtend::SetLocPosY(parts_.itemsTran, marks ? kItemsYWithAds : kItemsYWithoutAds);
  }
  bool coinUsed = false;
  std::size_t slot = 0;
  for (const auto& [id, count] : rows) {
    const auto prop = static_cast<data::PropID>(id);
    // Ad removal has its own marks, so it takes no slot.
    if (prop == data::PropID::AdFree) continue;
    if (prop == data::PropID::Money) {
      if (parts_.coinInfo.numTex) parts_.coinInfo.numTex->SetText(std::to_string(count));
      coinUsed = true;
      continue;
    }
    // Rows beyond the last slot are dropped, but the loop goes on because a coin row may follow.
    // With two slots and the rows A, B, C, Money, C is left out and the coins are still written.
    if (slot >= parts_.pInfos.size()) continue;
    const PropInfo& info = parts_.pInfos[slot++];
    SetActive(info.obj, true);
    if (info.numTex)
      info.numTex->SetText(foundation::Format(prop == data::PropID::EnergyTime ? "{0}m" : "x{0}", count));
    if (info.icon) {
      engine::SpritePtr sprite;
      std::string unused;
      economy::GetContents(prop, count, sprite, unused);
      info.icon->SetSprite(sprite);
    }
  }
  SetActive(parts_.coinInfo.obj, coinUsed);
  // The card can be bound again with fewer rows, so slots left from an earlier binding are hidden.
  for (; slot < parts_.pInfos.size(); ++slot) SetActive(parts_.pInfos[slot].obj, false);
}

void StoreItem::OnFrame() {
  if (!parts_.cdTex || !isGift_) return;
  if (times_ > static_cast<double>(timeLeftSeconds_)) {
    Object().SetActive(false);
    // Clearing the flag makes the expiry run once; a new gift Init sets it again.
    isGift_ = false;
    foundation::DispatcherMgr::Emit("ForceRefreshShopItemListUI");
    return;
  }
  times_ += Owner().Time().unscaledDeltaTime;
  // Whole elapsed seconds are subtracted: with 10 left and 9.7 elapsed the text shows 1 second. A
  // long frame reaching 12.9 gives -2, which CountdownText turns into zero.
  parts_.cdTex->SetText(CountdownText(timeLeftSeconds_ - static_cast<int64_t>(times_)));
}

void StoreItem::Buy(shell::MButton*) {
  const StoreInfo* info = Info();
  if (!info) return;
  // The click is logged before the purchase starts, so it counts even when the purchase is
  // refused; the ad removal event below needs BuyBehindWaiting to return true.
  IAPManager::LogCommodityClick(*info);
  if (!IAPManager::Instance().BuyBehindWaiting(*info)) return;
  if (info->directPurchase && engine::Service<DirectPurchaseRef>().IsAdsDirectPurchase(info->directPurchase->Id))
    engine::Service<data::AnalyticsPort>().Ads_NoAdsOpen("Shop");
}

}  // namespace store
