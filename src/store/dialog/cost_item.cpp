/*
 * Shows a cash pack in a dialog slot and starts its purchase. In builds the widgets once per slot,
 * and SetInfo fills them from a catalogue entry and remembers its id and the close action. A tap
 * looks the entry up by that id and passes it to IAPManager. The result is not read from Buy: the
 * "BuySuccessCallBack" event reports it, and the close action runs if the id matches.
 */
#include "store/dialog/cost_item.h"

#include "economy/rewards/get_contents.h"
#include "economy/rewards/reward_look.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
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
  // A slot that already has the component returns at once, so neither the parts nor the click
  // listener are added twice.
  if (auto* item = slot.GetComponent<CostItem>()) return item;
  auto* item = slot.AddComponent<CostItem>();
  // A column as narrow as the dialogs' slots: the pack's picture, its count, the rest of the pack and the price.
  item->iconImage = kit::Picture(&slot, "Icon", engine::SpritePtr{}, {0, 60, 84, 84});
  item->countText = kit::Label(&slot, "Count", "", {0, 2, 150, 36}, kit::Outlined(28));
  item->extras = kit::Node(&slot, "Extras", {0, -32, 160, 32});
  item->extras->AddComponent<engine::HorizontalLayoutGroup>(6.f);
  item->buyButton = kit::Button(&slot, "BuyButton", "", {0, -82, 160, 64}, kit::Tone::Green);
  item->priceText = kit::TextOf(item->buyButton);
  item->buyButton->onClick.AddListener(item, [item] { item->OnClickBuy(); });
  return item;
}

void CostItem::OnCreated() {
  foundation::DispatcherMgr::On("BuySuccessCallBack", this, [this](const StoreInfo& info) {
    // The event is raised for other entries too, so the id decides whether this item is meant.
    if (info.Id() == storeId_ && closeAction_) closeAction_();
  });
}

// The handler holds `this`, so it must be gone before the component is.
void CostItem::OnDestroyed() { foundation::DispatcherMgr::OffAll(this); }

void CostItem::SetInfo(int propID, const StoreInfo* storeInfo, std::function<void()> closeAction) {
  // Without an entry the id is 0, and the price and item list below are empty.
  storeId_ = storeInfo ? storeInfo->Id() : 0;
  closeAction_ = std::move(closeAction);
  const auto items = storeInfo ? ParseItems(storeInfo->Items(), storeInfo->Id()) : std::vector<std::pair<int, int>>{};
  engine::SpritePtr sprite;
  std::string count;
  // The picture follows propID but the count comes from the pack's first item, so that item must
  // be the dialog's prop. With items (prop, 3) and (Money, 200), the large picture gets 3 and the
  // extras row gets the 200 gold.
  economy::GetContents(static_cast<data::PropID>(propID), items.empty() ? 0 : items.front().second, sprite, count);
  if (iconImage) iconImage->SetSprite(sprite);
  if (countText) countText->SetText(count);
  if (priceText) priceText->SetText(storeInfo ? storeInfo->Price : "");
  // The check is needed because begin() + 1 is not valid on an empty list.
  if (!items.empty()) ShowExtras({items.begin() + 1, items.end()});
}

void CostItem::ShowExtras(const std::vector<std::pair<int, int>>& items) {
  if (!extras) return;
  // Old extras are hidden first and reused by name below. After a pack with three extras, a pack
  // with one shows Extra0 again and leaves Extra1 and Extra2 hidden.
  for (std::size_t i = 0; i < extras->ChildCount(); ++i) extras->Child(i)->SetActive(false);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const std::string name = "Extra" + std::to_string(i);
    engine::SceneObject* extra = extras->Find(name);
    if (!extra) {
      extra = kit::Node(extras, name, {0, 0, 84, 32});
      kit::Picture(extra, "Icon", engine::SpritePtr{}, {-26, 0, 30, 30});
      kit::Label(extra, "Count", "", {16, 0, 54, 30}, kit::Outlined(22));
    }
    extra->SetActive(true);
    const auto prop = static_cast<data::PropID>(items[i].first);
    // The lookups rely on the child names "Icon" and "Count" given when the node was built.
    economy::ShowPropIcon(*extra->Find("Icon")->GetComponent<engine::Image>(), prop);
    // As the shop writes them: gold as a plain number, props as "x3".
    extra->Find("Count")->GetComponent<engine::Text>()->SetText(
        economy::CountText(prop, items[i].second, prop == data::PropID::Money ? "" : "x"));
  }
}

void CostItem::OnClickBuy() {
  // No waiting screen: a second tap is refused while the purchase awaits its answer.
  if (const StoreInfo* info = StoresMgr::Catalogue()[storeId_]) IAPManager::Instance().Buy(*info);
}

}  // namespace store
