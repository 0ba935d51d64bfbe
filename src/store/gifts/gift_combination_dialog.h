#pragma once
// The dialog of a combination or loop gift: the main offer and each associated offer side by side, each with its
// rows of rewards, its price and its own buy button, and the countdown of the gift's time. A buy button closes it
// with "bought" at once; the close button with "not bought".
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "foundation/events/event_subscriber.h"
#include "store/gifts/base_gift_dialog.h"

namespace engine {
class Text;
}
namespace shell {
class MButton;
}

namespace store {

class RewardItem;

// One row of rewards inside an offer.
class GiftCombinationItem final : public engine::Component {
 public:
  GiftCombinationItem(engine::SceneObject* root, std::vector<RewardItem*> items) : root_(root), items_(std::move(items)) {}

  engine::SceneObject* Root() const { return root_; }
  const std::vector<RewardItem*>& Items() const { return items_; }

 private:
  engine::SceneObject* root_;
  std::vector<RewardItem*> items_;
};

class GiftCombinationDialog final : public BaseGiftDialog {
 public:
  static constexpr const char* kItemTemplate = "Prefabs/UI/Gift/GiftCombinationItem";
  static constexpr const char* kDoubleItemTemplate = "Prefabs/UI/Gift/GiftCombinationDoubleItem";
  // The shipped dialog templates under "Prefabs/UI/Gift/" and their offer slots.
  static constexpr const char* kCombinationTemplate = "GiftCombinationDialog";
  static constexpr const char* kLoopTemplate = "GiftCombinationLoopDialog";
  static constexpr int kCombinationSlots = 3, kLoopSlots = 1;
  // The offer slots of a shipped template; 0 for another one.
  static int OfferSlots(const std::string& popTemplate) {
    return popTemplate == kCombinationTemplate ? kCombinationSlots : popTemplate == kLoopTemplate ? kLoopSlots : 0;
  }

  struct GiftItem {
    int Index = 0;
    int Count = 0;
    shell::MButton* BuyButton = nullptr;
    engine::Text* PriceTex = nullptr;
    engine::SceneObject* RewardParent = nullptr;
    engine::SceneObject* Root = nullptr;  // shown only when bound
    const StoreInfo* Config = nullptr;
    int StoreId = 0;  // what the buy button buys, looked up at the press
  };
  struct Nodes {
    engine::SceneObject* panel = nullptr;
    engine::Text* titleTex = nullptr;
    shell::MButton* closeButton = nullptr;
    engine::Text* timeTex = nullptr;
    std::vector<GiftItem> giftsItem;
  };

  explicit GiftCombinationDialog(Nodes nodes) : BaseGiftDialog(nodes.panel), nodes_(std::move(nodes)) {}

  void Init(bool isAutoPop, const GiftData& data, std::function<void(bool)> onCloseCallback) override;
  void SetGiftItem(GiftItem& giftItem, const StoreInfo& storeInfo);
  void ClickBuyButton(shell::MButton* button, int index);
  void ClickCloseButton(shell::MButton* = nullptr) { CloseDialog(false); }
  void CloseDialog(bool isBought);

  const std::vector<GiftItem>& GiftsItem() const { return nodes_.giftsItem; }
  engine::Text* TimeTex() const { return nodes_.timeTex; }

  void OnCreated() override;
  void OnFrame() override;

 private:
  Nodes nodes_;
  bool closed_ = false;
  std::function<void(bool)> onCloseCallback_;
  double duration_ = 0, remainingTime_ = 0;
};

// The home screen's button of the current combination or loop gift, with its countdown. A tap opens the gift
// without counting a pop.
class GiftCombinationButton final : public engine::Component {
 public:
  GiftCombinationButton(engine::SceneObject* root, shell::MButton* entrance, engine::Text* timer)
      : root_(root), entranceButton_(entrance), timerTex_(timer) {}

  // The live one, or null.
  static GiftCombinationButton* Current();

  void Init();
  void OnClickEntranceButton(shell::MButton* = nullptr);
  void OnGiftPurchaseSuccess(const StoreInfo& config);
  bool Shown() const;

  void OnCreated() override;
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  engine::SceneObject* root_;
  shell::MButton* entranceButton_;
  engine::Text* timerTex_;
  // The shown gift and its associated gifts; none shown when empty.
  std::vector<int> shownGiftIds_;
  int shownType_ = 0;
  double duration_ = 0, remainingTime_ = 0;
  foundation::EventSubscriber subscriber_;
};

// The dialog, row and button templates, and the home slot with its pop-up step.
void RegisterGiftCombinationScreens();

}  // namespace store
