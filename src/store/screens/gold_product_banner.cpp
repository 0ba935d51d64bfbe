/*
 * Shows one gold pack inside a host object and sells it on tap. The pack comes from the player's
 * current price tier, and the shown store id is kept so that a tap buys what the last update
 * displayed. A gift tier change event runs the same update again, which may hide or bring back the
 * whole object.
 */
#include "store/screens/gold_product_banner.h"

#include "engine/scene_object.h"
#include "engine/services.h"
#include "engine/ui/text.h"
#include "foundation/text/format.h"
#include "shell/kit/kit.h"
#include "shell/widgets/m_button.h"
#include "store/catalogue/direct_purchase_ref.h"
#include "store/catalogue/store_ref.h"
#include "store/purchase/iap_manager.h"
#include "store/purchase/stores_mgr.h"
#include "store/gifts/gift_manager.h"

namespace store {
namespace kit = shell::kit;

GoldProductBanner* GoldProductBanner::In(engine::SceneObject& slot) {
  // The component marks a slot already built, so a second call adds no duplicate children or click
  // listener.
  if (auto* banner = slot.GetComponent<GoldProductBanner>()) return banner;
  kit::Panel(&slot, "Back", kit::Skin::Card, {0, 0, 540, 100}, kit::kGold);
  kit::Picture(&slot, "Icon", kit::Icon::Coins, {-210, 0, 84, 84});
  engine::Text* gold = kit::Label(&slot, "Gold", "", {-90, 0, 150, 56}, kit::Outlined(36));
  shell::MButton* button = kit::Button(&slot, "Buy", "", {150, 0, 220, 80}, kit::Tone::Green);
  auto* banner = slot.AddComponent<GoldProductBanner>();
  banner->goldText = gold;
  banner->buyButton = button;
  banner->priceText = kit::TextOf(button);
  button->onClick.AddListener(banner, &GoldProductBanner::BuyClick);
  // The text pointers are set only after AddComponent, so the first fill that can write them is
  // this one.
  banner->UpdateInfo();
  return banner;
}

void GoldProductBanner::OnCreated() {
  eventSubscriber_.Subscribe<GiftManager::GiftStallChangeEvent>(this, [this] { UpdateInfo(); });
}

void GoldProductBanner::OnDestroyed() { eventSubscriber_.Dispose(); }

void GoldProductBanner::UpdateInfo() {
  const auto rows = engine::Service<DirectPurchaseRef>().GetStoreIdsInDirectPurchaseStalls(
      static_cast<int>(PurchaseTriggerType::PropGoldBanner), GiftManager::Instance().GetCurrentStall());
  // Only the first row of the tier counts; no rows, or a store id without a catalogue entry,
  // leaves info null and hides the banner.
  const StoreInfo* info = rows.empty() ? nullptr : StoresMgr::Catalogue()[rows.front()->StoreId];
  storeId_ = info ? info->Id() : 0;
  Object().SetActive(info != nullptr);
  if (!info) return;
  const auto items = ParseItems(info->Items(), info->Id());
  if (priceText) priceText->SetText(info->Price);
  // The amount is the count of the first item row: a first row with count 500 reads "x500", and no
  // rows read "x0".
  if (goldText) goldText->SetText(foundation::Format("x{0}", items.empty() ? 0 : items.front().second));
}

void GoldProductBanner::BuyClick(shell::MButton*) {
  if (const StoreInfo* info = storeId_ ? StoresMgr::Catalogue()[storeId_] : nullptr) IAPManager::Instance().Buy(*info);
}

}  // namespace store
