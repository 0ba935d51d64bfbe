#pragma once
// The dialog that breaks the pig bank: the saved gold against the tier's minimum and ceiling, and the buy button,
// live from the minimum once the store sells. The purchase itself is settled by PigBankManager::SettlePurchase;
// this dialog only redraws and closes.
#include <functional>
#include <optional>
#include <string>

#include "foundation/events/event_subscriber.h"
#include "shell/ui/dialog_base.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
namespace shell {
class MButton;
}

namespace economy {

class PigBankDialog final : public shell::DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/PigBank/PigBankDialog";
  static constexpr const char* kWinterPath = "Prefabs/UI/PigBank/PigBankDialogWinter";

  struct Nodes {
    engine::SceneObject* panel;
    engine::Text* mixGoldRewardText;
    engine::Text* maxGoldRewardText;
    engine::Text* contentText;  // a pattern that takes the minimum
    engine::Text* nowGoldText;
    engine::Image* goldProgressImage;
    shell::MButton* closeButton;
    shell::MButton* okButton;
    engine::Text* priceText;  // on the buy button
    engine::SceneObject* minReward;
    engine::SceneObject* objFullHint;
  };

  explicit PigBankDialog(const Nodes& nodes) : DialogBase(nodes.panel), nodes_(nodes) {}

  // Runs when the dialog is gone.
  PigBankDialog& AddCloseCallBack(std::function<void()> callback);
  void UpdateGold();
  void ClickBuy(shell::MButton*);
  void ClickClose(shell::MButton*) { _Close(); }

  void OnStarted() override;
  void OnDestroyed() override;

 private:
  void OnBuySuccess();

  Nodes nodes_;
  int nowGold_ = 0;
  int mixGoldReward_ = 0;
  int maxGoldReward_ = 0;
  std::optional<int> goldPigStoreInfo_;
  int buyCountAtOpen_ = 0;
  foundation::EventSubscriber subscriber_;
  std::function<void()> closeCallBack_;
};

// The short gold animation after a bank was paid out; it closes itself after 2 s of real time.
class PigBankGetGoldAnimation final : public shell::DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/PigBankGetGoldAnimation";
  static constexpr float kSeconds = 2;

  using DialogBase::DialogBase;
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  int timeIndex_ = 0;
};

// The store's settling of a bought bank (purchase type 2): pays and empties the bank once, then plays the gold
// animation. Returns the gold paid.
int SettlePigBankPurchase(const std::string& orderId);

// Opens the bank's dialog at the path the festival themes give.
PigBankDialog* OpenPigBankDialog(std::function<void()> closeCallBack = nullptr);

void RegisterPigBankTemplates();

}  // namespace economy
