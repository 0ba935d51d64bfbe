/*
 * Draws attention to the hint and freeze buttons, each with its own routine. OnFrame starts a
 * routine when the guide is switched on, the button is unlocked, none is running for it and its
 * condition holds: a long time without a merge for the hint, little time left for the freeze.
 * Highlight repeats until the condition fails or one of the subscribed events stops it.
 */
#include "play/guides/prop_guid_controller.h"

#include "data/config/config_manager.h"
#include "engine/engine.h"
#include "play/flow/game_manager.h"
#include "play/flow/play_events.h"
#include "play/guides/guide_consts.h"
#include "play/props/ui_props_item.h"
#include "puzzle/model/collector.h"

namespace play {
namespace {

const PropGuidConst& Settings() { return data::ConfigManager::GetConfigOrEmpty<PropGuidConst>(); }

}  // namespace

void PropGuidController::OnStarted() {
  subscriber_.Subscribe<puzzle::Collector::ProductsMergeEvent>(this, [this] {
    notValidOperationTime_ = 0;
    Stop(hint_);
  });
  subscriber_.Subscribe<UIPropsItem::UsePropEvent>(this, [this](const UIPropsItem::UsePropEvent& event) {
    if (event.PropID() == data::PropID::Freeze) Stop(freeze_);
    if (event.PropID() == data::PropID::Hint) Stop(hint_);
  });
  subscriber_.Subscribe<GameLoadedEvent>(this, &PropGuidController::StopBoth);
  subscriber_.Subscribe<GameLoseEvent>(this, &PropGuidController::StopBoth);
}

void PropGuidController::OnFrame() {
  const GameManager& manager = GameManager::Instance();
  if (!manager.Playing() || manager.Pausing()) return;
  const PropGuidConst& settings = Settings();
  const auto waiting = [](const Guide& guide) { return guide.button->IsUnlock() && !guide.routine.Running(); };

  if (settings.HintGuidOpen == 1 && waiting(hint_)) {
    // Counts only while the hint routine is not running. The value thus stays above the interval
    // during a highlight and keeps its condition true until a merge sets it to zero.
    notValidOperationTime_ += static_cast<float>(Owner().Time().deltaTime);
    if (CheckHintCanGuid())
      Start(hint_, &PropGuidController::CheckHintCanGuid, settings.HintGuidAnimationPlayTimes,
            settings.HintGuidAniInterval);
  }
  if (settings.FreezeGuidOpen == 1 && waiting(freeze_) && CheckFreezeCanGuid())
    Start(freeze_, &PropGuidController::CheckFreezeCanGuid, settings.FreezeAnimationPlayTimes,
          settings.FreezeGuidAniInterval);
}

bool PropGuidController::CheckHintCanGuid() const { return notValidOperationTime_ > Settings().HintGuidInterval; }

bool PropGuidController::CheckFreezeCanGuid() const {
  // With a setting of 30, a timer of exactly 30 already qualifies.
  return GameManager::Instance().Timer() <= static_cast<float>(Settings().FreezeGuidTimeLeft);
}

void PropGuidController::Start(Guide& guide, Condition condition, int playTimes, float cycleSeconds) {
  // Ends a routine that may still be held, since the assignment below would drop the handle to it.
  Stop(guide);
  guide.routine = StartRoutine(Highlight(guide.button, condition, playTimes, cycleSeconds));
}

void PropGuidController::Stop(Guide& guide) {
  // A routine stopped midway does not reach its own reset, so the button is reset here. The
  // emptied handle lets OnFrame start the guide again.
  guide.button->ResetPlayAnimation();
  StopRoutine(std::exchange(guide.routine, {}));
}

void PropGuidController::StopBoth() {
  Stop(hint_);
  Stop(freeze_);
}

engine::Routine PropGuidController::Highlight(UIPropsItem* button, Condition condition, int playTimes,
                                              float cycleSeconds) {
  // Read once for the whole routine, so the play time and the rest below stay consistent with each
  // other.
  const float playSeconds = Settings().GuidAnimationTime;
  // The condition is checked between cycles, not between plays, so a cycle that has begun runs to
  // its end unless it is stopped.
  while ((this->*condition)()) {
    for (int played = 0; played < playTimes; ++played) {
      button->PlayAnimation();
      co_await engine::Seconds{playSeconds};
    }
    button->ResetPlayAnimation();
    // The rest fills up the cycle: three plays of 1 second in a cycle of 10 leave a wait of 7.
    co_await engine::Seconds{cycleSeconds - playSeconds * static_cast<float>(playTimes)};
  }
}

}  // namespace play
