#pragma once
// The gold pack of the prop dialogs: the tier's gold-banner purchase with its gold and price, bought with a tap.
// Hidden while the tier has no such purchase.
#include "engine/ui/ui_component.h"
#include "foundation/events/event_subscriber.h"

namespace engine {
class Text;
}
namespace shell {
class MButton;
}

namespace store {

class GoldProductBanner final : public engine::UiComponent {
 public:
  // Builds the banner into `slot`, or reuses the one built before.
  static GoldProductBanner* In(engine::SceneObject& slot);

  engine::Text* goldText = nullptr;
  engine::Text* priceText = nullptr;
  shell::MButton* buyButton = nullptr;

  void UpdateInfo();
  void BuyClick(shell::MButton* = nullptr);
  // The store id shown; 0 when hidden.
  int StoreId() const { return storeId_; }

  void OnCreated() override;
  void OnDestroyed() override;

 private:
  int storeId_ = 0;
  foundation::EventSubscriber eventSubscriber_;
};

}  // namespace store
