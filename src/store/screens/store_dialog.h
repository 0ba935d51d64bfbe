#pragma once
// The store: fixed items laid out by store id in its template, up to two gift offers of the home screen, the pass
// item, the tier's direct gift row and gold packs, the energy-time packs, free gold and the restore button. The pop-up
// ("StorePopDialog") has a frame and a close button; the home screen's shop tab ("StoreLayer") has neither.
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/sprite.h"
#include "foundation/events/event_subscriber.h"
#include "shell/ui/dialog_base.h"

namespace shell {
class MButton;
}

namespace store {

class StoreItem;

class StoreDialog final : public shell::DialogBase {
 public:
  static constexpr const char* kPopPath = "Prefabs/UI/Store/StorePopDialog";
  static constexpr const char* kLayerPath = "Prefabs/UI/Store/StoreLayer";
  static constexpr const char* kDirectGiftItem = "Prefabs/UI/Store/StoreDirectGiftItem";
  static constexpr const char* kDirectGoldItem = "Prefabs/UI/Store/StoreGoldItem";
  static constexpr const char* kDirectPropItem = "Prefabs/UI/Store/StoreEnergyItem";
  static constexpr int maxPopGiftNum = 2;
  static constexpr float kRelayoutDelay = 0.2f;

  struct Parts {
    engine::SceneObject* panel = nullptr;  // the pop-up's frame; none in the tab
    engine::SceneObject *btns = nullptr, *content = nullptr;
    engine::SceneObject *giftRoot = nullptr, *battlePassRoot = nullptr;
    engine::SceneObject *directGiftRoot = nullptr, *directGoldGiftRoot = nullptr, *directPropRoot = nullptr;
    std::string directGiftTemplate = kDirectGiftItem, directGoldGiftTemplate = kDirectGoldItem,
                directPropTemplate = kDirectPropItem;
    shell::MButton *closeButton = nullptr, *restoreButton = nullptr;
  };

  StoreDialog(Parts parts, bool mainIconClick)
      : DialogBase(parts.panel), isMainIconClick(mainIconClick), parts_(std::move(parts)) {}

  // The newest store pop-up while it is open.
  static StoreDialog* LivePopup();

  // While true the opening is reported as from the home icon; the pop-up's openers report their own.
  bool isMainIconClick;
  std::function<void()> func_callback_close;

  void Refresh();
  void ForceRefreshItemListUI();
  void ShowDirectItems();
  void ShowPropItems(int type);
  void RefreshPopGiftItems();
  void InitGiftItems();
  void InitBattlePassItems();
  void ClickClose(shell::MButton* = nullptr);
  void ClickBtnResumePurchase(shell::MButton* = nullptr);

  const Parts& GetParts() const { return parts_; }
  const std::vector<engine::Handle<StoreItem>>& Items() const { return items_; }
  const std::vector<engine::Handle<StoreItem>>& GiftItems() const { return giftItemList_; }
  const std::vector<int>& StoreIds() const { return storeIds_; }

  void OnCreated() override;
  void OnStarted() override;
  void OnDestroyed() override;

 private:
  // One copy of the template per direct purchase, under `root`; hidden when there is none.
  void CopyItems(engine::SceneObject* root, const std::string& path, const std::vector<int>& directPurchaseIds,
                 bool nativeSize);
  void Remember(int storeId);

  Parts parts_;
  bool collected_ = false;
  bool closing_ = false;
  std::vector<engine::Handle<StoreItem>> items_;
  std::vector<engine::Handle<StoreItem>> giftItemList_;
  std::vector<int> storeIds_, adStoreIds_;
  std::vector<engine::SpritePtr> storeItemSpriteAssetRefs_;
  foundation::EventSubscriber subscriber_;
};

}  // namespace store
