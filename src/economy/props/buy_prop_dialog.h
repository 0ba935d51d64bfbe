#pragma once
// Sells a prop: a pack for gold, one for a rewarded video while today's quota lasts, and cash packs from the store.
#include <functional>
#include <vector>

#include "data/prop_id.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/events/event_subscriber.h"
#include "play/ports/ads_port.h"
#include "shell/ui/layer_content.h"
#include "shell/widgets/m_button.h"

namespace economy {

// The price, pack size and cash packs of a prop in the purchase dialog.
struct PropPrice {
  int gold = 0;
  int count = 0;
  int purchaseType = 0;  // 0: no cash packs
};
PropPrice PropPriceOf(data::PropID prop);

class BuyPropDialog final : public shell::LayerContent {
 public:
  static constexpr const char* kPath = "Prefabs/UI/GeneralPopBox/BuyPropDialog";
  static constexpr int kMaxItemNum = 3;
  // Panel heights: with the ad row and cash packs, the ad row alone, cash packs alone, neither.
  static constexpr float kHeightAll = 917, kHeightAd = 635, kHeightCash = 817, kHeightGold = 535;

  struct Parts {
    engine::Handle<shell::MButton> closeBtn, btnAdv, buyBtn;
    engine::Handle<engine::Image> imgIco, imgBuyIcon, imgAdIcon;
    engine::Handle<engine::Text> goldTex, goldPropNumTex, adPropNumTex, getPropCount;
    engine::Handle<engine::SceneObject> tfRoot, costRoot, adRoot;  // adRoot: the ad row, shown with its button
    std::vector<engine::Handle<engine::SceneObject>> costItems;
    engine::Handle<engine::SceneObject> goldBanner;  // the store's gold pack, filled by the store
  };

  explicit BuyPropDialog(Parts parts) : parts_(std::move(parts)) {}

  std::function<void()> func_callback_adv;
  std::function<void()> func_callback_gold;
  std::function<void(bool)> func_callback_close;

  void Show(data::PropID kpropid, play::REWARD_PLACE kPlace, bool isPause, bool isHideBanner);
  void ClickBuy(shell::MButton* = nullptr);
  void ClickAdv(shell::MButton* = nullptr);
  void ClickClose(shell::MButton* = nullptr);

  void OnCreated() override;
  void OnStarted() override;

  const Parts& GetParts() const { return parts_; }

 private:
  void Init();
  void ShowCostItems();
  void OnVideo(const std::string& result);
  // Shows the banner again when it was hidden and closes through the layer.
  void CloseDialog();

  Parts parts_;
  data::PropID kPropId_ = data::PropID::Hint;
  play::REWARD_PLACE kPlace_ = play::REWARD_PLACE::None;
  PropPrice price_;
  bool isPauseGame_ = false;
  bool isHideBanner_ = false;
  bool done_ = false;
  bool waitingVideo_ = false;
  foundation::EventSubscriber events_;
};

}  // namespace economy
