/*
 * Fills the store from the theme's templates and the purchase tables, then keeps its items in step
 * with the catalogue. Creation adds the pass and gift slots and the event listeners; the start
 * adds the direct purchase rows and runs the first refresh, which collects the items found under
 * the content root. Later refreshes, caused by purchases, catalogue initialisation or activity
 * changes, bind those items again by store id. Gift slots are bound last, from the current offers.
 * The same class serves the pop-up and the tab, and the frame panel decides which of them opens
 * and registers itself.
 */
#include "store/screens/store_dialog.h"

#include <algorithm>

#include "data/ports/analytics_port.h"
#include "engine/log.h"
#include "engine/scene_object.h"
#include "engine/services.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "foundation/events/dispatcher_mgr.h"
#include "screens/home/live_instance.h"
#include "screens/themes/skin_system_manager.h"
#include "shell/assets/load_mgr.h"
#include "shell/ports/store_port.h"
#include "shell/ui/common_dialogs.h"
#include "shell/ui/scene_mgr.h"
#include "shell/ui/tween_mgr.h"
#include "shell/widgets/m_button.h"
#include "store/catalogue/direct_purchase_ref.h"
#include "store/catalogue/store_ref.h"
#include "store/purchase/iap_manager.h"
#include "store/purchase/stores_mgr.h"
#include "store/gifts/gift_manager.h"
#include "store/screens/store_item.h"

namespace store {
namespace {

using foundation::DispatcherMgr;
constexpr float kWaitSeconds = 30;

std::vector<int> DirectPurchaseIdsOf(const std::vector<const DirectPurchase*>& rows) {
  std::vector<int> ids;
  for (const DirectPurchase* row : rows) ids.push_back(row->Id);
  return ids;
}

// A copy of the theme's template for the key, under `parent`.
StoreItem* CopyThemeItem(const std::string& key, engine::SceneObject* parent) {
  const std::string path = screens::SkinSystemManager::Instance().GetResourceName(key);
  engine::SceneObject* copy = path.empty() ? nullptr : shell::LoadMgr::LoadRes(path);
  if (!copy) {
    engine::Log::Error("StoreDialog: no template for the key " + key);
    return nullptr;
  }
  copy->SetParent(parent, false);
  // The inactive are searched too, so a template saved in a hidden state still yields its item.
  return copy->GetComponentInChildren<StoreItem>(true);
}

}  // namespace

StoreDialog* StoreDialog::LivePopup() { return screens::LiveInstance<StoreDialog>::Get(); }

void StoreDialog::OnCreated() {
  DialogBase::OnCreated();
  // Only a dialog with a frame registers, so LivePopup does not return the tab.
  if (parts_.panel) screens::LiveInstance<StoreDialog>::Set(this);
  if (parts_.btns) parts_.btns->SetActive(false);
  if (parts_.closeButton) parts_.closeButton->onClick.AddListener(this, &StoreDialog::ClickClose);
  if (parts_.restoreButton) parts_.restoreButton->onClick.AddListener(this, &StoreDialog::ClickBtnResumePurchase);
  InitBattlePassItems();
  InitGiftItems();
  subscriber_.Subscribe<shell::IAPInitFinishedEvent>(this, [this] { Refresh(); });
  // A purchase matters here only if its id was remembered by a refresh; other purchases leave the
  // dialog as it is.
  DispatcherMgr::On("BuySuccessCallBack", this, [this](const StoreInfo& info) {
    if (std::find(storeIds_.begin(), storeIds_.end(), info.Id()) != storeIds_.end()) Refresh();
  });
  DispatcherMgr::On("StoreMultipleActivityStatusUpdated", this, [this] { Refresh(); });
  DispatcherMgr::On("ForceRefreshShopItemListUI", this, [this] { ForceRefreshItemListUI(); });
}

void StoreDialog::OnStarted() {
  DialogBase::OnStarted();
  if (isMainIconClick)
    engine::Service<data::AnalyticsPort>()
        .Track("Pop_Store_Open")
        .Add("OpenType", "Icon")
        .Add("OpenWay", "Home")
        .CommonAttr(true)
        .ResourceVersion()
        .Send(false);
  // The rows and the ad ids must be in place before Refresh: it collects the items once, and it
  // reads adStoreIds_ to decide which of them to hide.
  storeIds_.clear();
  adStoreIds_.clear();
  ShowDirectItems();
  for (const DirectPurchase* row : engine::Service<DirectPurchaseRef>().GetDirectPurchasesByType(PurchaseType::Ads))
    if (StoresMgr::Catalogue()[row->StoreId]) adStoreIds_.push_back(row->StoreId);
  ShowPropItems(static_cast<int>(PurchaseType::PropEnergyTime));
  Refresh();
  if (parts_.panel) _Open();
}

void StoreDialog::OnDestroyed() {
  subscriber_.Dispose();
  // The dispatcher's listeners capture this, so they have to go before the dialog does.
  DispatcherMgr::OffAll(this);
  storeItemSpriteAssetRefs_.clear();
  screens::LiveInstance<StoreDialog>::Clear(this);
  // A pop-up that goes without its close button still undoes what its opener did.
  if (auto callback = std::exchange(func_callback_close, nullptr)) callback();
  DialogBase::OnDestroyed();
}

void StoreDialog::InitBattlePassItems() {
  if (!parts_.battlePassRoot) return;
  StoreItem* item = CopyThemeItem("StoreBattlePassPropGift", parts_.battlePassRoot);
  if (!item) return;
  const auto passes = engine::Service<DirectPurchaseRef>().GetDirectPurchasesByType(PurchaseType::BattleToken);
  // With no pass on sale the index is -1, which makes Refresh hide the card.
  item->storeIndex = passes.empty() ? -1 : passes.front()->StoreId;
}

// Prepares the gift slots, numbered from 1 in the theme's keys. They start hidden with index -1
// until RefreshPopGiftItems gives them an offer. A slot whose template fails to load is left out,
// so the list can be shorter than maxPopGiftNum.
void StoreDialog::InitGiftItems() {
  giftItemList_.clear();
  if (!parts_.giftRoot) return;
  for (int index = 1; index <= maxPopGiftNum; ++index) {
    StoreItem* item =
        CopyThemeItem(screens::SkinSystemManager::Instance().GetStorePropGiftKey(index), parts_.giftRoot);
    if (!item) continue;
    item->storeIndex = -1;
    item->Object().SetActive(false);
    giftItemList_.emplace_back(item);
  }
}

// Ids without a row and templates that fail to load are skipped and not counted, so the root shows
// only if at least one copy was made. A missing icon leaves the copy in place with its template's
// look.
void StoreDialog::CopyItems(engine::SceneObject* root, const std::string& path,
                            const std::vector<int>& directPurchaseIds, bool nativeSize) {
  if (!root) return;
  const DirectPurchaseRef& purchases = engine::Service<DirectPurchaseRef>();
  int copied = 0;
  for (const int id : directPurchaseIds) {
    const DirectPurchase* row = purchases[id];
    StoreItem* item = row ? shell::LoadMgr::LoadRes<StoreItem>(path) : nullptr;
    if (!item) continue;
    item->Object().SetParent(root, false);
    // The item is bound by store id, not by the direct purchase id that was passed in; Refresh
    // looks it up in the catalogue.
    item->storeIndex = row->StoreId;
    ++copied;
    engine::Image* icon = item->GetParts().propsIcon;
    if (!icon || row->IconRes.empty()) continue;
    if (engine::SpritePtr sprite = shell::LoadMgr::LoadSprite(row->IconRes)) {
      icon->Object().SetActive(true);
      icon->SetSprite(sprite);
      // Sizing follows SetSprite because the native size is that of the sprite being shown.
      if (nativeSize) icon->SetNativeSize();
      // The dialog holds its own reference to each loaded sprite until OnDestroyed clears the
      // list.
      storeItemSpriteAssetRefs_.push_back(std::move(sprite));
    }
  }
  root->SetActive(copied > 0);
}

// Both rows are picked for the player's current tier, read once so that gifts and gold packs
// agree.
void StoreDialog::ShowDirectItems() {
  const DirectPurchaseRef& purchases = engine::Service<DirectPurchaseRef>();
  const int stall = GiftManager::Instance().GetCurrentStall();
  CopyItems(parts_.directGiftRoot, parts_.directGiftTemplate,
            DirectPurchaseIdsOf(purchases.GetStoreIdsInDirectPurchaseStalls(
                static_cast<int>(PurchaseTriggerType::Gift), stall)),
            true);
  CopyItems(parts_.directGoldGiftRoot, parts_.directGoldGiftTemplate,
            DirectPurchaseIdsOf(purchases.GetStoreIdsInDirectPurchaseStalls(
                static_cast<int>(PurchaseTriggerType::Gold), stall)),
            true);
}

void StoreDialog::ShowPropItems(int type) {
  CopyItems(parts_.directPropRoot, parts_.directPropTemplate,
            DirectPurchaseIdsOf(
                engine::Service<DirectPurchaseRef>().GetDirectPurchasesByType(static_cast<PurchaseType>(type))),
            false);
}

// Keeps each id once, though several items may sell the same entry; the purchase listener searches
// this list.
void StoreDialog::Remember(int storeId) {
  if (std::find(storeIds_.begin(), storeIds_.end(), storeId) == storeIds_.end()) storeIds_.push_back(storeId);
}

void StoreDialog::Refresh() {
  // Collected on the first call only, hidden items included. A copy added under the content root
  // after that would not be in items_.
  if (!std::exchange(collected_, true) && parts_.content)
    for (StoreItem* item : parts_.content->GetComponentsInChildren<StoreItem>(true)) items_.emplace_back(item);
  const bool adFree = StoresMgr::Instance().AdFree();
  for (const engine::Handle<StoreItem>& handle : items_) {
    StoreItem* item = handle.Get();
    // The handles are weak in use: an item destroyed since it was collected gives null and is
    // passed over.
    if (!item) continue;
    if (item->storeIndex == -1) {
      item->Object().SetActive(false);
      continue;
    }
    const StoreInfo* entry = StoresMgr::Catalogue()[item->storeIndex];
    if (!entry) {
      engine::Log::Error(item->Object().Name() + ", stores no this index :" + std::to_string(item->storeIndex));
      item->Object().SetActive(false);
      continue;
    }
    Remember(item->storeIndex);
    const bool adItem = std::find(adStoreIds_.begin(), adStoreIds_.end(), item->storeIndex) != adStoreIds_.end();
    // Ad removal items disappear once the player is ad free; with adItem true and adFree false the
    // item stays for sale. Its id was remembered above either way, so buying it triggers the
    // refresh that hides it.
    const bool shown = !(adItem && adFree);
    item->Object().SetActive(shown);
    if (shown) item->Init(entry);
  }
  // Gift slots lying under the content root were also handled by the loop above, so this must come
  // after it to have the last word on their visibility and countdown.
  RefreshPopGiftItems();
  // The layout is rebuilt 0.2 seconds later, after the items have been shown or hidden; the call
  // is tied to this dialog as its owner.
  shell::TweenMgr::DelayCall(kRelayoutDelay, [this] { ForceRefreshItemListUI(); }, this);
}

// Pairs slots and offers by position. With two slots and one offer, slot 0 is bound and slot 1 is
// hidden with index -1; offers beyond the last slot are not shown. The root is hidden when no slot
// is used.
void StoreDialog::RefreshPopGiftItems() {
  const std::vector<GiftData> offers = GiftManager::Instance().GetGiftsInMainScene();
  bool any = false;
  for (std::size_t i = 0; i < giftItemList_.size(); ++i) {
    StoreItem* item = giftItemList_[i].Get();
    if (!item) continue;
    const bool used = i < offers.size() && offers[i].Config;
    item->Object().SetActive(used);
    if (!used) {
      // Resetting the index keeps the next Refresh from binding the slot to the offer it held
      // before.
      item->storeIndex = -1;
      continue;
    }
    any = true;
    item->storeIndex = offers[i].Config->Id();
    Remember(item->storeIndex);
    item->Init(offers[i]);
  }
  if (parts_.giftRoot) parts_.giftRoot->SetActive(any);
}

void StoreDialog::ForceRefreshItemListUI() {
  if (parts_.content) engine::RebuildLayout(*parts_.content);
}

void StoreDialog::ClickClose(shell::MButton* button) {
  // Only the first click closes; closing_ is not set back.
  if (std::exchange(closing_, true)) return;
  if (button) button->SetInteractable(false);
  // The callback is moved out of the member, so OnDestroyed finds it empty and does not run it a
  // second time.
  _Close(std::exchange(func_callback_close, nullptr));
}

void StoreDialog::ClickBtnResumePurchase(shell::MButton*) {
  if (!IAPManager::Instance().IsInitialized()) {
    shell::CreateMsgBoxDialog("Language54");
    return;
  }
  // The waiting screen opens before the request, so that an answer arriving at once still has a
  // screen to close.
  shell::SceneMgr::OpenWaiting(kWaitSeconds, 0);
  IAPManager::Instance().RestorePurchases([] { shell::SceneMgr::CloseWaiting(); });
}

}  // namespace store
