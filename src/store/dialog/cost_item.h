#pragma once
// A cash pack in a dialog that sells props: the dialog's prop with its count, under it whatever else the pack holds
// (gold, other props), the price and a buy button. A delivered purchase of its entry runs the close action.
#include <functional>

#include "engine/component.h"
#include "store/catalogue/store_info.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace shell {
class MButton;
}

namespace store {

class CostItem final : public engine::Component {
 public:
  // Builds the item's parts into `slot`, or reuses those built before.
  static CostItem* In(engine::SceneObject& slot);

  void SetInfo(int propID, const StoreInfo* storeInfo, std::function<void()> closeAction);
  void OnClickBuy();

  void OnCreated() override;
  void OnDestroyed() override;

  engine::Image* iconImage = nullptr;
  engine::Text* countText = nullptr;
  engine::Text* priceText = nullptr;
  shell::MButton* buyButton = nullptr;
  // The row of the pack's other contents: a small picture and an amount each.
  engine::SceneObject* extras = nullptr;

 private:
  void ShowExtras(const std::vector<std::pair<int, int>>& items);

  int storeId_ = 0;
  std::function<void()> closeAction_;
};

}  // namespace store
