#include "store/dialog/cost_item.h"

#include "economy/rewards/get_contents.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/events/dispatcher_mgr.h"
#include "shell/kit/kit.h"
#include "shell/widgets/m_button.h"
#include "store/catalogue/store_ref.h"
#include "store/purchase/iap_manager.h"
#include "store/purchase/stores_mgr.h"

namespace store {
namespace kit = shell::kit;

CostItem* CostItem::In(engine::SceneObject& slot) {
  if (auto* item = slot.GetComponent<CostItem>()) return item;
  auto* item = slot.AddComponent<CostItem>();
  // A column as narrow as the dialogs' slots: the pack's picture, its count and the price button.
  item->iconImage = kit::Picture(&slot, "Icon", engine::SpritePtr{}, {0, 50, 90, 90});
  item->countText = kit::Label(&slot, "Count", "", {0, -14, 150, 36}, kit::Outlined(28));
  item->buyButton = kit::Button(&slot, "BuyButton", "", {0, -72, 160, 72}, kit::Tone::Green);
  item->priceText = kit::TextOf(item->buyButton);
  item->buyButton->onClick.AddListener(item, [item] { item->OnClickBuy(); });
  return item;
}

void CostItem::OnCreated() {
  foundation::DispatcherMgr::On("BuySuccessCallBack", this, [this](const StoreInfo& info) {
    if (info.Id() == storeId_ && closeAction_) closeAction_();
  });
}

void CostItem::OnDestroyed() { foundation::DispatcherMgr::OffAll(this); }

void CostItem::SetInfo(int propID, const StoreInfo* storeInfo, std::function<void()> closeAction) {
  storeId_ = storeInfo ? storeInfo->Id() : 0;
  closeAction_ = std::move(closeAction);
  const auto items = storeInfo ? ParseItems(storeInfo->Items(), storeInfo->Id()) : std::vector<std::pair<int, int>>{};
  engine::SpritePtr sprite;
  std::string count;
  economy::GetContents(static_cast<data::PropID>(propID), items.empty() ? 0 : items.front().second, sprite, count);
  if (iconImage) iconImage->SetSprite(sprite);
  if (countText) countText->SetText(count);
  if (priceText) priceText->SetText(storeInfo ? storeInfo->Price : "");
}

void CostItem::OnClickBuy() {
  // No waiting screen: a second tap is refused while the purchase awaits its answer.
  if (const StoreInfo* info = StoresMgr::Catalogue()[storeId_]) IAPManager::Instance().Buy(*info);
}

}  // namespace store
