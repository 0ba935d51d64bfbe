#pragma once
// The home tab: the level button, the difficulty hint, the win-streak badge, the no-ads button and the entrances
// of other features. Each visit refreshes the entrances and fills and drains the home pop-up queue.
#include <array>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/events/event_subscriber.h"
#include "screens/ports/home_entrances.h"
#include "shell/language/language_manager.h"
#include "shell/widgets/m_button.h"

namespace screens {

class SceneMainContent final : public engine::Component {
 public:
  static constexpr int MinPopupCount = 1;
  static constexpr const char* kVictoryBattlePassLevelUp = "VictoryBattlePassLevelUp";
  static constexpr const char* kVictoriesActivity = "VictoriesActivity";

  struct Parts {
    using Node = engine::Handle<engine::SceneObject>;
    engine::Handle<engine::Text> ttLevel, continueLevel;
    Node startButton, continueButton, hardTipObject, boosterVictory, adsBtnObj, trfTopBottom, battlepassRoot;
    engine::Handle<engine::Image> highGiftIcon, lowGiftIcon;
    std::array<Node, static_cast<std::size_t>(HomeSlot::Count)> slots;
  };

  explicit SceneMainContent(Parts parts);

  void StartGame(shell::MButton* = nullptr);
  void UpdateGameButtonInfo();
  void UpdateBoosterVictoryInfo();
  void ShowAdsBtn();
  void ClickBtnAds(shell::MButton* = nullptr);
  // Refreshes the entrances in their order; whether a new battle-pass issue started.
  bool UpdateActivityInfo();
  void ResetPopupData(bool isNewBattlePassIssue);
  // Opens the next queued pop-up while the home screen is free.
  void CheckPopup();
  bool ShowVictoriesActivity(bool isDirectEjectActivityDialog);
  void UpdateData();
  void OnAccountDataSynced();
  // Refreshes the entrances when the service's clock answers while the home shows.
  void OnServerTimeSynced();
  // And when its first request fails: the activities go on with the device's clock.
  void OnServerTimeFailed();

  int PopupCount() const { return popupCount_; }
  const HomeVisit& Visit() const { return visit_; }

  void OnCreated() override;
  void OnStarted() override;
  void OnActivated() override;
  void OnDestroyed() override;

 private:
  void Visit(bool refreshOnly);
  void BuildEntrances();
  void ApplyFestivalDecorations();
  void PushOpener(HomePopupStep step, bool front);
  void OpenPigBankFull();
  void PopTriggerGift();

  Parts parts_;
  HomeVisit visit_;
  int popupCount_ = 0;
  bool isInit_ = false;
  shell::LanguageManager::EventFunc languageHandler_;
  foundation::EventSubscriber subscriber_;
};

}  // namespace screens
