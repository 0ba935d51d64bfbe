/*
 * Declares the component that offers a way back into a lost level and guards that just one way out
 * is taken. The click handlers are its inputs, the offer and the pause hold are its state, and the
 * private steps are shared between opening, refreshing and reviving.
 */
#pragma once
// The dialog of a lost level: a revive for gold or a video, or on to the restart-or-leave dialog.
#include <optional>
#include <string>

#include "engine/animation/animator.h"
#include "play/flow/revive_config.h"
#include "screens/levelend/activity_loss_panels.h"
#include "screens/levelend/game_pause_hold.h"
#include "screens/levelend/level_exit.h"
#include "screens/levelend/panel_carousel.h"
#include "shell/ui/dialog_show.h"

namespace screens {

class FailureControl final : public engine::Component {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Fail/FailureDialog";
  // Handles to the dialog's nodes, supplied by whoever builds it. They are mostly used without a
  // null check, so they must be set before OnCreated.
  struct Parts {
    engine::Handle<shell::DialogShow> pDialog;  // with its close button
    engine::Handle<shell::MButton> adBtn, goldRevive;
    engine::Handle<engine::Text> goldNumber, addTimes, adNumTex, countdownTex;
    engine::Handle<engine::SceneObject> adTimeLeftRoot, free, victoriesActivityTipObj, bg, maskObject, outTimeRoot;
    engine::Handle<engine::Animator> dialogAnimator;
    ActivityLossPanels activityPanels;
  };

  explicit FailureControl(Parts parts) : parts_(std::move(parts)) {}

  void ClickAdRevive(shell::MButton* btn);
  void ClickGoldRevive(shell::MButton* btn);
  void CloseClick(shell::MButton* button);

  void OnCreated() override;
  void OnStarted() override;
  void OnDestroyed() override;

 private:
  void ChooseRevive();
  void PlayOpening();
  void RunCarousel();
  bool CanReviveByAd() const;
  void RefreshAdShow();
  void CountDownToMidnight();
  void UpdateButtonInteractable(bool interactable);
  void ReviveByAd();
  void ReviveByGold(const std::string& reviveType);
  // Needs a filled reviveInfo_ and a claimed exit; count goes to the analytics.
  void _revive(const std::string& reviveType, int count);

  Parts parts_;
  std::optional<play::Revive> reviveInfo_;  // none without a level or a revive table
  // The initial value is replaced in OnCreated before it is read.
  bool isTimeOut_ = true;
  bool isShowAdBtn_ = true;
  // Kept so that a restarted countdown can end the previous one.
  engine::Tween countdownTw_;
  PanelCarousel carousel_;
  // Taken in OnCreated; released on closing or destruction, or moved to the restart dialog.
  GamePauseHold pause_;
  // Video, gold and close all call Begin on this one object, and a caller that gets false must
  // stop.
  LevelExit exit_{*this};
};

}  // namespace screens
