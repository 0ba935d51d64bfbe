#pragma once
// The dialog of one gift offer: title, contents, the button of its way of paying and, for listed cash offers, the
// countdown. It closes at the press of a buy button; its callback learns of the purchase when it is settled: true
// on the gift's delivery, false on a failure, a refused start or no answer within the purchase's wait.
#include <functional>

#include "engine/handle.h"
#include "store/gifts/base_gift_dialog.h"

namespace engine {
class Text;
}
namespace shell {
class MButton;
}

namespace store {

class GiftDialog final : public BaseGiftDialog {
 public:
  struct Nodes {
    engine::SceneObject* panel;
    engine::SceneObject* rewardParent;
    engine::Text* titleTex;
    shell::MButton* closeButton;
    shell::MButton* goldCoinBuyButton;
    engine::Text* costGoldCoinTex;
    shell::MButton* freeBuyButton;
    engine::Text* timerTex;
    engine::SceneObject* timerRoot;
    engine::SceneObject* originalPriceRoot;
    shell::MButton* originalPriceBuyButton;
    engine::Text* priceTex;
    engine::Text* oldPriceTex;  // optional: the crossed-out price
  };

  explicit GiftDialog(const Nodes& nodes);

  // Opens "Prefabs/UI/Gift/" + the gift's PopTemplate; false (the callback told false) when it cannot open.
  static bool Create(bool isAutoPop, const GiftData& data, std::function<void(bool)> onCloseCallback);

  void Init(bool isAutoPop, const GiftData& data, std::function<void(bool)> onCloseCallback) override;
  void CloseDialog(bool isBought);
  void ClickClose(shell::MButton*) { CloseDialog(false); }
  void ClickOriginalPriceBuy(shell::MButton*);
  void ClickGoldCoinBuy(shell::MButton*);
  void ClickFreeBuy(shell::MButton*);

  const GiftData& Data() const { return giftData_; }

  void OnCreated() override;
  void OnFrame() override;

 private:
  Nodes nodes_;
  bool isDialogClosed_ = false;
  GiftData giftData_;
  double duration_ = 0;
  double remainingTime_ = 0;
  std::function<void(bool)> onCloseCallback_;
};

// Hands `callback` true when the purchase of `entry` is delivered as a gift, false on "BuyFailCallBack" or when no
// answer came within the purchase's wait. A later delivery still grants the gift.
void AwaitGiftDelivery(const StoreInfo& entry, std::function<void(bool)> callback);

}  // namespace store
