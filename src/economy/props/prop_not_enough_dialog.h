#pragma once
// The cash pack offered right after the last unit of a prop was spent in a level.
#include <functional>

#include "data/prop_id.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/events/event_subscriber.h"
#include "shell/ui/dialog_base.h"
#include "shell/widgets/m_button.h"

namespace economy {

class PropNotEnoughDialog final : public shell::DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/PropNotEnoughDialog";

  struct Parts {
    engine::Handle<engine::Image> iconImg;
    engine::Handle<engine::Text> numTex;
    engine::Handle<shell::MButton> fullBtn, closeBtn;
    engine::Handle<engine::Text> priceText;  // on the buy button
  };

  PropNotEnoughDialog(engine::SceneObject* panel, Parts parts) : DialogBase(panel), parts_(std::move(parts)) {}

  std::function<void(bool isBuySuccess)> cback;

  void Show(data::PropID propId, bool isPause, bool isHideBanner);
  void ClickFull(shell::MButton* = nullptr);
  void ClickClose(shell::MButton* = nullptr);
  void CloseSelf(bool isBuySuccess);

  void OnCreated() override;
  void OnStarted() override;
  void OnDestroyed() override;

 private:
  void OnBuySuccess(int storeId);

  Parts parts_;
  data::PropID propId_ = data::PropID::Hint;
  int storeId_ = 0;
  bool isPauseGame_ = false;
  bool isHideBanner_ = false;
  bool closed_ = false;
  foundation::EventSubscriber events_;
};

// The type of a prop's special pack.
int SpecialPurchaseType(data::PropID prop);

}  // namespace economy
