/*
 * Runs the dialog of a lost level from its opening to one of its exits. Creation pauses the game
 * and picks the revive offer; the start sets up the buttons, the opening animation and the
 * carousel of losses. A video or gold revive pays first, then claims the shared exit, resumes the
 * game and ends in _revive. Closing claims the same exit and hands the pause to the restart
 * dialog. Answers from videos and gifts may come late, so their callbacks hold a handle to the
 * dialog and check it.
 */
#include "screens/levelend/failure_control.h"

#include <algorithm>
#include <cmath>

#include "data/config/cf_const.h"
#include "data/db.h"
#include "data/player_manager.h"
#include "data/records/bag.h"
#include "data/records/user.h"
#include "data/store/storage_mgr.h"
#include "engine/log.h"
#include "foundation/events/dispatcher_mgr.h"
#include "foundation/events/event_dispatcher.h"
#include "foundation/helpers/helper.h"
#include "foundation/text/format.h"
#include "foundation/time/time_manager.h"
#include "play/flow/game_manager.h"
#include "play/flow/play_events.h"
#include "play/flow/revive_manager.h"
#include "play/ports/activities_port.h"
#include "play/ports/gift_port.h"
#include "play/ports/level_analytics_port.h"
#include "play/ports/vibration_port.h"
#include "puzzle/difficulty/dynamic_difficulty_manager.h"
#include "puzzle/model/game.h"
#include "screens/levelend/failure_info_root.h"
#include "screens/levelend/restart_in_fail_dialog.h"
#include "screens/ports/level_end_widgets_port.h"
#include "shell/audio/audio_mgr.h"
#include "shell/ports/store_port.h"
#include "shell/ui/tween_mgr.h"
#include "shell/widgets/transform_extend.h"

namespace screens {
namespace {

using data::DB;
using data::PlayerManager;
using engine::Service;
using foundation::TimeManager;
using play::GameManager;
using play::GiftPort;
using shell::TransformExtend;

// The close button appears at 2, one unit after the opening mask is removed at 1.
constexpr float kCloseButtonDelay = 2;
constexpr float kOpeningTime = 1;

// Video revives per day; negative: no limit.
int AdQuota() { return PlayerManager::Instance().GetMaxReviveAdCount(); }

}  // namespace

void FailureControl::OnCreated() {
  Service<play::AdsPort>().HideBanner();
  pause_ = GamePauseHold("Failure");
  parts_.pDialog->func_callback_close = [this] { pause_.Release(); };
  // Must be known before ChooseRevive, which may raise the added time for a level lost on time.
  isTimeOut_ = LostOnTime();
  ChooseRevive();
}

// The number of revives already used selects the row, so the offer can change from one loss to the
// next. Without a game or a row reviveInfo_ stays empty, and OnStarted then disables both revive
// buttons.
void FailureControl::ChooseRevive() {
  puzzle::Game* game = GameManager::Instance().Game();
  const play::Revive* row =
      game ? play::ReviveManager::Instance().GetReviveInfo(game->Statistics().ReviveCount) : nullptr;
  if (!row) return;
  // A copy, so that the change to AddTimes below stays out of the shared table. If a row gives 0
  // and nReviveTime is 30, the label and the later AddTime both use 30.
  reviveInfo_ = *row;
  // Without any time a level lost on time would be lost again at once.
  if (isTimeOut_ && row->AddTimes <= 0)
    reviveInfo_->AddTimes = static_cast<float>(data::cf_const::Instance().nReviveTime);
  parts_.addTimes->SetText(foundation::Format("+{0}s", reviveInfo_->AddTimes));
  parts_.goldNumber->SetText(std::to_string(reviveInfo_->GoldCost));
}

void FailureControl::OnStarted() {
  TransformExtend::Hide(parts_.pDialog->closeBtn);
  TimeManager::Instance().SetupAlert(kCloseButtonDelay, this,
                                     [this] { TransformExtend::Show(parts_.pDialog->closeBtn); });
  // The login date is checked before RefreshAdShow reads how many videos are left. RefreshAdShow
  // in turn sets isShowAdBtn_, which PlayOpening needs.
  PlayerManager::Instance().CheckLoginDate();
  RefreshAdShow();
  if (!reviveInfo_) UpdateButtonInteractable(false);
  Service<play::VibrationPort>().ImpactH();
  shell::AudioMgr::I().PauseMusic();
  shell::AudioMgr::I().PlaySound("fail");
  PlayOpening();
}

void FailureControl::OnDestroyed() {
  carousel_.Stop();
  pause_.Release();
}

void FailureControl::PlayOpening() {
  parts_.maskObject->SetActive(true);
  if (isShowAdBtn_) {
    parts_.dialogAnimator->Play("ShowAdButton");
    parts_.free->SetActive(true);
    // The callback captures just the close button's handle, not the dialog, and tests it because
    // the button may be gone by then.
    Service<LevelEndWidgetsPort>().ShowFreeGold(*parts_.free, [close = parts_.pDialog->closeBtn](bool locked) {
      if (close) close->SetInteractable(!locked);
    });
  } else {
    // Without a video offer the animator is switched off and a tween fades in the gold button
    // instead.
    parts_.dialogAnimator->SetEnabled(false);
    shell::TweenMgr::FadeGroup(&parts_.goldRevive->Object(), 1, kOpeningTime);
  }
  const bool streakAtStake = Service<play::ActivitiesPort>().IsVictoriesRunning();
  parts_.victoriesActivityTipObj->SetActive(streakAtStake);
  if (streakAtStake) {
    TransformExtend::SetLocPosY(parts_.bg, -19);
    // This shift is relative, unlike the fixed -19 above: a block at 100 moves to 50, and a second
    // run would move it to 0. PlayOpening therefore runs once per dialog.
    TransformExtend::SetLocPosY(parts_.free, parts_.free->GetTransform().LocalPosition().y - 50);
  }
  RunCarousel();
  TimeManager::Instance().SetupAlert(kOpeningTime, this, [this] { parts_.maskObject->SetActive(false); });
}

// The time-out panel opens and ends the round. With gold blocks alone the turns are time-out, gold
// blocks, time-out; with no losses the carousel does not start.
void FailureControl::RunCarousel() {
  std::vector<engine::SceneObject*> turns = parts_.activityPanels.Fill();
  if (turns.empty()) return;
  turns.insert(turns.begin(), parts_.outTimeRoot.Get());
  turns.push_back(parts_.outTimeRoot.Get());
  carousel_.Run(turns, false);
}

// A negative quota ignores the count, so -1 passes with 0 videos left, while a quota of 3 with 0
// left fails.
bool FailureControl::CanReviveByAd() const { return reviveInfo_ && (AdQuota() < 0 || DB::User().SurReviveAdNum() > 0); }

// The quota selects the layout: 0 hides the video button, a negative one shows it without a
// counter, a positive one shows the counter too. With quota 3 and none left, the counter reads 0,
// the button is disabled and the countdown starts.
void FailureControl::RefreshAdShow() {
  const int quota = AdQuota(), left = DB::User().SurReviveAdNum();
  isShowAdBtn_ = quota != 0;
  parts_.adBtn->Object().SetActive(isShowAdBtn_);
  parts_.free->SetActive(false);
  if (!isShowAdBtn_) {
    // The background gives up the height of the hidden block: 900 less 200 leaves 700.
    TransformExtend::SetHeight(parts_.bg, parts_.bg->Rect()->Size().y - parts_.free->Rect()->Size().y);
    return;
  }
  const bool usedUp = quota > 0 && left <= 0;
  parts_.adNumTex->Object().Parent()->SetActive(quota > 0);
  parts_.adNumTex->SetText(std::to_string(std::max(left, 0)));
  parts_.adBtn->SetInteractable(CanReviveByAd());
  parts_.adTimeLeftRoot->SetActive(usedUp);
  if (usedUp) CountDownToMidnight();
}

// At 23:59:30.4 there are 29.6 seconds left, so the count starts at 30 and ends just after
// midnight.
void FailureControl::CountDownToMidnight() {
  const auto now = foundation::DateTime::Now();
  // Rounded up, so that the count ends in the new day.
  const int seconds = static_cast<int>(std::ceil((now.Date().AddDays(1) - now).TotalSeconds()));
  const auto show = [this](int left) {
    parts_.countdownTex->SetText(foundation::Util::Helper::FormatTimer(left, "hh:mm:ss"));
  };
  show(seconds);
  // A countdown still running would write to the same text, so it is ended first.
  countdownTw_.Kill();
  countdownTw_ = shell::TweenMgr::NumberTo(static_cast<float>(seconds), seconds, 0, show, this)
                     .SetEase(engine::Ease::Linear)
                     .SetId("FailureControl_Countdown")
                     .OnComplete([this] {
                       // The order matters: the date check comes first, then the count is read
                       // again. If still no video is left, RefreshAdShow starts a new countdown to
                       // the next midnight.
                       PlayerManager::Instance().CheckLoginDate();
                       RefreshAdShow();
                     });
}

void FailureControl::UpdateButtonInteractable(bool interactable) {
  // Enabling is a request: the video button still stays disabled when no video revive is
  // available.
  parts_.adBtn->SetInteractable(interactable && CanReviveByAd());
  parts_.goldRevive->SetInteractable(interactable);
}

void FailureControl::ClickAdRevive(shell::MButton* /*btn*/) {
  // The exit is merely tested here and claimed in ReviveByAd, so a video that fails leaves the
  // dialog usable.
  if (!CanReviveByAd() || exit_.Begun()) return;
  UpdateButtonInteractable(false);
  const auto onResult = [self = engine::Handle(this)](const std::string& result) {
    if (!self) return;
    if (result == "succ")
      self->ReviveByAd();
    else
      self->UpdateButtonInteractable(true);
  };
  Service<play::AdsPort>().ShowRewardedVideo(onResult, play::REWARD_PLACE::AdRevive);
}

// Runs after a successful video. If another way out has claimed the exit meanwhile, nothing is
// counted or revived.
void FailureControl::ReviveByAd() {
  if (!exit_.Begin()) return;
  Service<GiftPort>().AddReviveCount(play::ReviveWay::Ad, 1);
  // Just a limited quota is used up: 2 left becomes 1, while a negative quota leaves the record
  // alone.
  if (AdQuota() > 0) DB::User().SetSurReviveAdNum(DB::User().SurReviveAdNum() - 1);
  RefreshAdShow();
  GameManager& manager = GameManager::Instance();
  manager.GameContinue();
  manager.ReviveByAd(*reviveInfo_, isTimeOut_);
  _revive("Ad", manager.Game()->Statistics().ReviveByAdCount);
}

// A balance equal to the cost is enough. With less, the gift offer comes up and the exit stays
// unclaimed until its answer.
void FailureControl::ClickGoldRevive(shell::MButton* /*btn*/) {
  if (!reviveInfo_ || exit_.Begun()) return;
  if (DB::Bag().GetProp(data::PropID::Money) >= reviveInfo_->GoldCost) {
    UpdateButtonInteractable(false);
    // The gold and what the revive counts reach the disk together or not at all.
    const auto together = data::StorageMgr::Together();
    DB::Bag().Modify(data::PropID::Money, -reviveInfo_->GoldCost, "Revive");
    Service<GiftPort>().AddReviveCount(play::ReviveWay::GoldCoin, 1);
    // The call finishes before "together" goes out of scope, so what the revive stores belongs to
    // the same group as the payment.
    return ReviveByGold("Gold");
  }
  // A bought gift revives without taking GoldCost here; otherwise the store opens and this dialog
  // stays.
  const auto onGiftClosed = [self = engine::Handle(this)](bool bought) {
    if (!self) return;
    if (bought)
      self->ReviveByGold("Gift");
    else
      Service<shell::StorePort>().PopStoreDialog(false, false);
  };
  Service<GiftPort>().TryAutoPopGift(play::GiftTriggerPosition::ReviveGoldCoinsNotEnough, onGiftClosed);
}

// Shared by the paid and the gift revive; reviveType tells them apart in the analytics.
void FailureControl::ReviveByGold(const std::string& reviveType) {
  if (!exit_.Begin()) return;
  GameManager& manager = GameManager::Instance();
  manager.GameContinue();
  manager.ReviveByGold(*reviveInfo_, isTimeOut_);
  // The count is read after the manager's ReviveByGold, so it reflects whatever that call changed.
  _revive(reviveType, manager.Game()->Statistics().ReviveCount);
  Service<play::ActivitiesPort>().AddIntegralByGoldCoinRevive();
  using Difficulty = puzzle::DynamicDifficultyManager;
  Difficulty::Instance().ChangeDifficultyInLevelWithType(Difficulty::ChangeDifficultyType::Gold,
                                                         manager.Game()->CurrentStage() == 0);
}

// Common end of every revive. A standard exception in one step skips the remaining ones and is
// logged instead of reaching the click or video callback.
void FailureControl::_revive(const std::string& reviveType, int count) {
  try {
    foundation::DispatcherMgr::Emit("ReviveShowAddTime", *reviveInfo_);
    GameManager::Instance().Game()->ResetEnd();
    // Adds the same time that the label promised, including the replacement chosen for a level
    // lost on time.
    GameManager::Instance().AddTime(reviveInfo_->AddTimes, false);
    // The HUD was hidden when this dialog opened, so it has not stopped the clock; it restarts it at the closing.
    GameManager::Instance().ChangePauseState(true);
    parts_.pDialog->ClickClose();
    shell::AudioMgr::I().ResumeMusic();
    Service<play::LevelAnalyticsPort>().Level_Revive(reviveType, count);
    foundation::EventDispatcher::DispatchEvent<play::LevelReviveEvent>(nullptr, false);
  } catch (const std::exception& error) {
    engine::Log::Error(error.what());
  }
}

void FailureControl::CloseClick(shell::MButton* /*button*/) {
  if (!exit_.Begin()) return;
  parts_.pDialog->_Close();
  // The hold is moved, not released, so that the pause passes on to the restart dialog.
  RestartInFailDialog::TryOpenDialog(std::move(pause_));
}

}  // namespace screens
