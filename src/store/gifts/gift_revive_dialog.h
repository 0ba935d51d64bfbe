#pragma once
// The offer shown when a revive cannot be paid with gold. It stays open while its purchase runs and closes as bought
// when its own gift has been delivered.
#include <functional>

#include "foundation/events/event_subscriber.h"
#include "store/gifts/base_gift_dialog.h"
#include "store/gifts/gift_manager.h"

namespace engine {
class Text;
}
namespace shell {
class MButton;
}

namespace store {

class GiftReviveDialog final : public BaseGiftDialog {
 public:
  struct Nodes {
    engine::SceneObject* panel;
    engine::SceneObject* rewardParent;
    engine::Text* titleTex;
    shell::MButton* closeButton;
    shell::MButton* buyButton;
    engine::Text* priceTex;
  };

  explicit GiftReviveDialog(const Nodes& nodes);

  void Init(bool isAutoPop, const GiftData& data, std::function<void(bool)> onCloseCallback) override;
  void CloseDialog(bool isBought);
  void ClickCloseButton(shell::MButton*) { CloseDialog(false); }
  void ClickBuyButton(shell::MButton*);
  void OnGiftPurchaseSuccess(const GiftManager::GiftPurchaseSuccessEvent& evt);

  void OnCreated() override;
  void OnDestroyed() override;

 private:
  Nodes nodes_;
  GiftData giftData_;
  std::function<void(bool)> onCloseCallback_;
  foundation::EventSubscriber subscriber_;
  bool closed_ = false;
};

}  // namespace store
