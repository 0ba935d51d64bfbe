#pragma once
// The last dialog after a win: the stars, the video that multiplies them, and on to the next level or home.
#include "economy/adboxes/left_right_move_ads_ctl.h"
#include "engine/animation/animator.h"
#include "engine/resources.h"
#include "engine/ui/text.h"
#include "screens/levelend/game_pause_hold.h"
#include "screens/levelend/level_exit.h"
#include "shell/ui/dialog_show.h"

namespace screens {

class VictoryControl final : public engine::Component {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Victory/VictoryDialog";
  // The video is offered from this passed level on.
  static constexpr int ShowAdLevel = 6;

  struct Parts {
    using Node = engine::Handle<engine::SceneObject>;
    engine::Handle<shell::DialogShow> pDialog;
    Node dialogRoot, bg;
    float plainBgHeight = 0;  // without the video's rows
    Node hasBgNextBtn, noBgNextBtn, adBtn;
    engine::Handle<economy::LeftRightMoveAdsCtl> adsCrl;
    engine::Handle<engine::Text> starTex, adMultipleTex;
    std::shared_ptr<engine::Template> spStar;
    Node bannerSlot, battlePassLevelTitle, pigSlot, turntableSlot;
    Node boxContentTf, roadToRichContentTf;
    engine::Handle<engine::Animator> animatorShowDialog;
    Node animationMask;
  };

  explicit VictoryControl(Parts parts) : parts_(std::move(parts)) {}

  void ClickHome(shell::MButton* button);
  void ClickBtnNext(shell::MButton* button);
  void ClickAdBtn(shell::MButton* btn);
  void ClickBattlePassLevelUp(shell::MButton* button);

  void ReturnHome(bool needShowInterstitial);
  // `addedStarNum`: what this win added to the star chest.
  void NextGame(int addedStarNum, bool needShowInterstitial);

  void OnCreated() override;
  void OnActivated() override;
  void OnStarted() override;
  void OnDestroyed() override;

 private:
  void LayOut(bool withVideo);
  void ShowOfferBanner();
  void ShowRoadToRiches();
  void HideAnimationMask() { parts_.animationMask->SetActive(false); }

  void MultiplyStars();
  void FlyStars(int extra);
  void OnStarArrived(int step);

  // The turntable when it is due, the interstitial when it is allowed, then the action. Only the first call counts.
  void CheckTurntableComplete(bool needShowInterstitial, LevelExit::Step nextAction);
  void DoNextGame(int addedStarNum);
  void CloseThen(LevelExit::Step next);
  void DoReturnHome();

  Parts parts_;
  int starNum_ = 0;
  float adMultiple_ = 1;
  int extraStars_ = 0;
  int shownStars_ = 0;
  int flyingStars_ = 0;
  bool isPlayRewardAd_ = false;
  bool isOpenVictoryGet_ = false;
  GamePauseHold pause_;
  LevelExit exit_{*this};
};

}  // namespace screens
