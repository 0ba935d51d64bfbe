#pragma once
// One slot of the booster dialog: locked until its level, then its bag count or a buy marker.
#include "data/prop_id.h"
#include "engine/component.h"
#include "engine/ui/text.h"
#include "play/ports/ads_port.h"
#include "shell/widgets/m_button.h"

namespace economy {

class BoosterItem final : public engine::Component {
 public:
  struct Parts {
    engine::Handle<engine::SceneObject> guidRoot, lockRoot, unlockRoot, isUsingImage, useObject, addObject, textObject;
    engine::Handle<engine::Text> lockText, boosterCountText;
    engine::Handle<shell::MButton> selectedButton;
  };

  BoosterItem(data::PropID prop, Parts parts) : propID(prop), parts_(std::move(parts)) {}

  const data::PropID propID;

  void OnCreated() override;
  void OnStarted() override;
  void OnDestroyed() override;

  void ClickItem(shell::MButton* = nullptr);
  // A selected, unlocked slot spends its booster for the level.
  void FinishOperate();
  void DropSelection() { SetSelected(false); }

  bool IsSelected() const { return isSelected_; }
  bool IsLock() const { return isLock_; }
  int Count() const { return count_; }
  bool IsUnlimitedTime() const { return isUnlimitedTime_; }
  bool ShowsBuyMarker() const { return parts_.addObject && parts_.addObject->ActiveSelf(); }
  bool ShowsNewMarker() const { return parts_.guidRoot && parts_.guidRoot->ActiveSelf(); }

 private:
  void OnBagUpdate(int oldCount, int newCount);
  void ShowCount();
  void SetSelected(bool selected);
  void OpenBuyDialog();

  Parts parts_;
  int count_ = 0;
  int unlockLevel_ = 0;
  bool isUnlimitedTime_ = false;
  bool isSelected_ = false;
  bool isLock_ = true;
};

// The text keys of a booster: its name, and its description, which takes the booster's value.
struct BoosterTexts {
  const char* name;
  const char* description;
};
BoosterTexts BoosterTextsOf(data::PropID prop);

// The purchase dialog's ad place for a booster.
play::REWARD_PLACE BoosterAdPlace(data::PropID prop);

}  // namespace economy
