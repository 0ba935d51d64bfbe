/*
 * Runs the victory dialog from the star count to the next level or the home screen. OnCreated
 * pauses the game and raises a mask, OnStarted fills the contents, and ShowRoadToRiches lowers the
 * mask in the end. A watched video multiplies the stars, whose flight then leads on to the next
 * level by itself. The ways out meet in CheckTurntableComplete, which lets one through, and finish
 * in CloseThen.
 */
#include "screens/levelend/victory_control.h"

#include <algorithm>

#include "data/config/ads_const.h"
#include "data/config/cf_const.h"
#include "data/config/config_manager.h"
#include "data/db.h"
#include "data/player_manager.h"
#include "data/records/bag.h"
#include "data/records/other.h"
#include "data/records/user.h"
#include "engine/engine.h"
#include "engine/tween/tweens.h"
#include "foundation/events/dispatcher_mgr.h"
#include "foundation/scene/tween_extend.h"
#include "foundation/text/format.h"
#include "foundation/time/time_manager.h"
#include "play/flow/game_manager.h"
#include "play/ports/activities_port.h"
#include "play/ports/progress_port.h"
#include "play/ports/victory_ad_box_port.h"
#include "screens/levelend/panel_carousel.h"
#include "screens/ports/level_end_widgets_port.h"
#include "shell/audio/audio_mgr.h"
#include "shell/ui/scene_mgr.h"
#include "shell/widgets/transform_extend.h"

namespace screens {
namespace {

namespace tween = engine::tween;
using data::DB;
using engine::Service;
using foundation::DispatcherMgr;
using foundation::TimeManager;
using play::ActivitiesPort;
using play::GameManager;
using play::ProgressPort;
using shell::AudioMgr;
using shell::TransformExtend;

constexpr float kRoadStepDelay = 1.5f;
// Seconds after which the mask goes even if no "RoadToRichesAnimationOver" event has arrived.
constexpr float kRoadMaskLimit = 5;

int PassedLevel() { return DB::User().MaxPassedLevel(); }
const data::AdsConst& AdsConst() { return data::ConfigManager::GetConfigOrEmpty<data::AdsConst>(); }

// True only when this level's stars crossed the threshold. With 100 needed, 105 stars now and 10
// added, 95 was below it, so the chest is new; with 3 added, 102 was already enough. The current
// count must therefore include the added stars.
bool CheckCompletedModelChest(int addedStarNum) {
  const std::optional<int> needed = Service<ProgressPort>().StarChestCompletedNum();
  const int stars = data::PlayerManager::Instance().CurrentStarCount();
  return needed && stars >= *needed && stars - addedStarNum < *needed;
}

}  // namespace

void VictoryControl::OnCreated() {
  Service<play::AdsPort>().HideBanner();
  pause_ = GamePauseHold("Victory");
  // The last multiple reported stays in `adMultiple_`, from which MultiplyStars later works out
  // the reward.
  parts_.adsCrl->cback = [this](float multiple) {
    adMultiple_ = multiple;
    parts_.adMultipleTex->SetText(foundation::Format("X{0}", multiple));
  };
  parts_.animationMask->SetActive(true);
  DispatcherMgr::On("RoadToRichesAnimationOver", this, &VictoryControl::HideAnimationMask);
  isOpenVictoryGet_ = Service<play::VictoryAdBoxPort>().Offered();
}

void VictoryControl::OnActivated() { parts_.animatorShowDialog->Play("Victory_show"); }

void VictoryControl::OnStarted() {
  AudioMgr::I().PauseMusic();
  AudioMgr::I().PlaySound("victory");
  // `starNum_` stays the level's own result, while `shownStars_` climbs with the arriving stars.
  shownStars_ = starNum_ = GameManager::Instance().StarCount();
  parts_.starTex->SetText(std::to_string(starNum_));

  auto& widgets = Service<LevelEndWidgetsPort>();
  if (Service<ActivitiesPort>().IsBattlePassLevelUp())
    widgets.ShowBattlePassLevelUp(*parts_.battlePassLevelTitle,
                                  std::bind_front(&VictoryControl::ClickBattlePassLevelUp, this));
  widgets.ShowPigBank(*parts_.pigSlot);
  widgets.ShowTurntableProgress(*parts_.turntableSlot);
  LayOut(PassedLevel() >= ShowAdLevel);
  ShowOfferBanner();
  if (Service<ProgressPort>().IsPigBankFull() && DB::Other().PigBankIsFullShowed() == 0)
    DB::Other().SetPigBankIsFullShowed(1);
  TimeManager::Instance().SetupAlert(kRoadStepDelay, this, [this] { ShowRoadToRiches(); });
}

void VictoryControl::OnDestroyed() {
  // The dispatcher was given `this`, so the listener must go before the object does. The release
  // below matters when the dialog is destroyed without going through CloseThen.
  DispatcherMgr::OffAll(this);
  pause_.Release();
}

// The video button, the multiple's control and their next button appear together; without them the
// background takes its plain height and the other next button shows.
void VictoryControl::LayOut(bool withVideo) {
  TransformExtend::SetAnchorPosY(parts_.dialogRoot, withVideo ? 25 : -100);
  if (!withVideo) TransformExtend::SetHeight(parts_.bg, parts_.plainBgHeight);
  parts_.pDialog->Open(withVideo ? -77 : -118);
  parts_.hasBgNextBtn->SetActive(!withVideo);
  for (engine::SceneObject* node : {parts_.adBtn.Get(), &parts_.adsCrl->Object(), parts_.noBgNextBtn.Get()})
    node->SetActive(withVideo);
}

// Picks a single banner. With InterstitialUnlockLv at 10, passing level 9 leads directly to the
// ad-free one. Otherwise a wanted battle pass banner comes first on even levels, then the
// victories banner, and the ad-free banner fills in when that one reports false.
void VictoryControl::ShowOfferBanner() {
  auto& widgets = Service<LevelEndWidgetsPort>();
  engine::SceneObject& slot = *parts_.bannerSlot;
  if (PassedLevel() + 1 != AdsConst().InterstitialUnlockLv) {
    if (Service<ActivitiesPort>().WantsBattlePassBanner() && PassedLevel() % 2 == 0)
      return widgets.ShowBattlePassBanner(slot);
    if (widgets.ShowVictoriesBanner(slot, std::bind_front(&VictoryControl::ReturnHome, this))) return;
  }
  widgets.ShowAdFreeBanner(slot);
}

void VictoryControl::ShowRoadToRiches() {
  AudioMgr::I().PlaySound("victory_star");
  auto& activities = Service<ActivitiesPort>();
  // With no road to show, no animation will end the mask, so it is removed at once.
  if (!activities.IsRoadToRichesOpen() || !activities.IsOnRoadToRiches()) return HideAnimationMask();
  engine::SceneObject* road = parts_.roadToRichContentTf.Get();
  Service<LevelEndWidgetsPort>().ShowRoadVictoryInfo(*road);
  // The steps run in turn: the box leaves to the left in half a second, the road takes half a
  // second to reach 0, and only then does its own animation start.
  tween::MakeSequence(this)
      .Append(tween::LocalMoveX(parts_.boxContentTf.Get(), -PanelCarousel::kOffStage, PanelCarousel::kMoveTime))
      .Append(tween::LocalMoveX(road, 0, PanelCarousel::kMoveTime))
      .AppendCallback([road] { Service<LevelEndWidgetsPort>().AnimateRoad(*road); });
  TimeManager::Instance().SetupAlert(kRoadMaskLimit, this, [this] { HideAnimationMask(); });
}

void VictoryControl::ClickAdBtn(shell::MButton* btn) {
  if (exit_.Begun()) return;
  parts_.adsCrl->SetStop();
  btn->SetInteractable(false);
  // The answer may come after the dialog is gone, hence the handle. `isPlayRewardAd_` turns away a
  // repeated success, which would grant the stars again. Any result other than "succ" gives the
  // button back for another try.
  const auto onResult = [self = engine::Handle(this), btn](const std::string& result) {
    if (!self || self->isPlayRewardAd_) return;
    if (result == "succ")
      self->MultiplyStars();
    else
      btn->SetInteractable(true);
  };
  Service<play::AdsPort>().ShowRewardedVideo(onResult, play::REWARD_PLACE::AdStarDouble);
}

// Books only the extra stars: 30 stars at 2.5 give 1.5 * 30 = 45 more. The fraction is cut, so 25
// stars at 1.5 add 12. The flag is set first, since ClickBtnNext and later ad answers depend on
// it.
void VictoryControl::MultiplyStars() {
  isPlayRewardAd_ = true;
  extraStars_ = static_cast<int>((adMultiple_ - 1) * static_cast<float>(starNum_));
  DB::User().SetSumStar(DB::User().SumStar() + extraStars_);
  DB::Bag().Modify(data::PropID::Star, extraStars_, "Game");
  DB::User().AddMonthIssueSumStar(extraStars_);
  Service<ProgressPort>().UploadStarRank();
  Service<ActivitiesPort>().AddStarLeaguePoints(extraStars_);
  FlyStars(extraStars_);
}

void VictoryControl::FlyStars(int extra) {
  engine::Random& random = Owner().SharedRandom();
  // The flying stars become children of this dialog, so both ends of the path are converted to its
  // local space.
  const auto inDialog = [this](const engine::SceneObject* node) {
    return Object().GetTransform().InverseTransformPoint(node->GetTransform().WorldPosition());
  };
  const glm::vec3 start = inDialog(parts_.adBtn.Get()), end = inDialog(parts_.starTex->Object().Parent());
  // The curve bends through a point level with the target and about halfway across, shifted by up
  // to 100 either way so that the stars spread out.
  const glm::vec3 control((start.x + end.x) / 2 + random.Range(-100.f, 100.f), end.y, 0);
  // One star stands for about 20: 45 extra give 2 flying stars, 5 still give one, and 2000 are
  // held to 50. At least one is needed, because the last arrival starts the next level.
  flyingStars_ = std::clamp(extra / 20, 1, 50);
  for (int i = 0; i < flyingStars_; ++i) {
    engine::SceneObject* star = parts_.spStar->Instantiate(&Object());
    star->GetTransform().SetLocalScale(glm::vec3(0.6f));
    star->GetTransform().SetLocalPosition(start);
    star->SetActive(false);
    const float duration = random.Range(0.5f, 1.2f);
    tween::MakeSequence(star)
        .AppendInterval(i * 0.01)
        .AppendCallback([star] { star->SetActive(true); })
        .Append(
            foundation::TweenExtend::DOLocalBezier(star, duration, start, control, end).SetEase(engine::Ease::InQuad))
        .OnComplete([this, star, step = extra / flyingStars_] {
          // The count is stepped after the star's removal; each star carries extra / flyingStars_,
          // here 45 / 2 = 22.
          Owner().Destroy(star);
          OnStarArrived(step);
        });
  }
}

// Integer division can lose a remainder, so the last arrival writes the computed total instead of
// the running sum. From 30 with two steps of 22 the text shows 52, then 75 rather than 74. No
// interstitial follows, as the player has just watched a video.
void VictoryControl::OnStarArrived(int step) {
  shownStars_ += step;
  if (--flyingStars_ > 0) return parts_.starTex->SetText(std::to_string(shownStars_));
  const float total = adMultiple_ * static_cast<float>(starNum_);
  parts_.starTex->SetText(foundation::ToText(total));
  NextGame(static_cast<int>(total), false);
}

void VictoryControl::ClickBtnNext(shell::MButton* button) {
  // The button may be null, so the method can also be called without a press.
  if (button) button->SetInteractable(false);
  if (const int due = Service<ActivitiesPort>().JudgeVictoriesAutoEject(); due == 2 || due == 3)
    return ReturnHome(true);
  // A watched video spares the player the interstitial unless the config says otherwise. So does
  // the level after the rating unlock: with unlockRateUsLv at 10, that is a passed level of 11.
  const bool sparedByVideo = isPlayRewardAd_ && !AdsConst().WatchRewardedVideoNotOutNextInterstitial;
  const bool afterRateUs = PassedLevel() == data::cf_const::Instance().unlockRateUsLv + 1;
  NextGame(starNum_ + extraStars_, !sparedByVideo && !afterRateUs);
}

void VictoryControl::ClickHome(shell::MButton* button) {
  button->SetInteractable(false);
  ReturnHome(true);
}

void VictoryControl::ClickBattlePassLevelUp(shell::MButton* button) {
  // Checked before the scene data is written, so that an exit already under way is not given a new
  // destination.
  if (exit_.Begun()) return;
  shell::SceneMgr::SetData("VictoryBattlePassLevelUp");
  ClickHome(button);
}

void VictoryControl::ReturnHome(bool needShowInterstitial) {
  CheckTurntableComplete(needShowInterstitial, [this] { DoReturnHome(); });
}

void VictoryControl::NextGame(int addedStarNum, bool needShowInterstitial) {
  CheckTurntableComplete(needShowInterstitial, [this, addedStarNum] { DoNextGame(addedStarNum); });
}

// The gate for every exit. If the player presses next while stars are still flying, the later
// NextGame from the last star ends at Begin. A completed turntable is shown first and reports
// whether a video was watched there.
void VictoryControl::CheckTurntableComplete(bool needShowInterstitial, LevelExit::Step nextAction) {
  if (!exit_.Begin()) return;
  const auto finalStep = [self = engine::Handle(this), needShowInterstitial, nextAction](bool videoWatched) {
    if (!self) return;
    // The interstitial needs all three: it was asked for, no video was watched at the turntable,
    // and the ad box was not on offer when the dialog was created.
    if (needShowInterstitial && !videoWatched && !self->isOpenVictoryGet_)
      self->exit_.AfterInterstitial(nextAction);
    else
      nextAction();
  };
  if (auto& activities = Service<ActivitiesPort>(); activities.CheckTurntableLevelProgressComplete())
    activities.ShowTurntable(shell::LayerEnum::Popup, finalStep);
  else
    finalStep(false);
}

void VictoryControl::DoNextGame(int addedStarNum) {
  auto& activities = Service<ActivitiesPort>();
  // A newly completed chest, a battle pass unlocked at this level or a medals request leads home
  // instead. The medals call stands last, so it is not made when an earlier reason already
  // decides.
  if (CheckCompletedModelChest(addedStarNum) || activities.BattlePassUnLockLevel() == PassedLevel() ||
      activities.TakeMedalsReturnHomeRequest())
    return DoReturnHome();
  CloseThen([] { GameManager::Instance().NextGame(); });
}

void VictoryControl::DoReturnHome() {
  CloseThen([] { GameManager::Instance().ReturnToHome(); });
}

// Music and game resume before the next step, which therefore starts from an unpaused state.
void VictoryControl::CloseThen(LevelExit::Step next) {
  parts_.pDialog->_Close([this, next = std::move(next)] {
    AudioMgr::I().ResumeMusic();
    pause_.Release();
    next();
  });
}

}  // namespace screens
