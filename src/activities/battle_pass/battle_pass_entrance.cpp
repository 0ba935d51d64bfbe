/*
 * Drives the home screen's entrance to the pass and supplies the countdown and guide helpers that
 * the dialog and its rows share. UpdateInfo either hides the entrance or records the current
 * state, and OnFrame counts down from that record, calling UpdateInfo again when the time node no
 * longer matches whether the activity is open. The guide begins with GuidStartEvent, lifts mask,
 * button and arrow through ShowGuide, and moves to its next stage when the entrance is clicked.
 */
#include <cmath>

#include "activities/battle_pass/battle_pass_controller.h"
#include "activities/battle_pass/battle_pass_screens.h"
#include "engine/engine.h"
#include "engine/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "foundation/events/dispatcher_mgr.h"
#include "foundation/text/format.h"
#include "foundation/time/time_utils.h"
#include "shell/language/language_extend.h"
#include "shell/language/language_manager.h"
#include "shell/ui/layer_enum.h"
#include "shell/widgets/m_button.h"

namespace activities {

using Manager = BattlePassManager;
using Controller = BattlePassController;

namespace {

// Drawn at that order by a canvas of its own, or back in its place.
// The sorting order of what a guide raises over its mask.
constexpr int kAboveGuideMask = 10;

// Raising adds a canvas if the node has none, while lowering only looks for one, so a node that
// was never raised does not gain a component. Lowering keeps the canvas, with its override off and
// its order at 0.
void RaiseTo(engine::SceneObject* node, bool raise, int order) {
  if (!node) return;
  auto* canvas = raise ? node->GetOrAddComponent<engine::Canvas>() : node->GetComponent<engine::Canvas>();
  if (!canvas) return;
  canvas->SetOverrideSorting(raise);
  canvas->SetSortingOrder(raise ? order : 0);
}

// The guide's mask and the entrance over it are drawn over the rest of the home screen, yet under any dialog.
void RaiseOnHome(engine::SceneObject* node, bool raise) { RaiseTo(node, raise, shell::LayerEnum::Popup - 1); }

// The guide points at the entrance until the entrance is pressed.
bool GuideAtEntrance() {
  const Controller& controller = Controller::Instance();
  return controller.IsInGuid() && controller.GuidStage() == Controller::GuidType::OpenBattlePass;
}

}  // namespace

void RaiseAboveGuideMask(engine::SceneObject* node, bool raise) { RaiseTo(node, raise, kAboveGuideMask); }

void ShowGuideHand(const engine::Handle<engine::SceneObject>& hand, bool shown) {
  SetShown(hand, shown);
  // One order higher than the controls raised by RaiseAboveGuideMask, 11 against 10, so the hand
  // is drawn over what it points at.
  RaiseTo(hand.Get(), shown, kAboveGuideMask + 1);
}

void WritePassCountdown(engine::Text* text, int64_t seconds) {
  if (!text) return;
  int days = 0, hours = 0, minutes = 0, secs = 0;
  // Negative input is shown as zero. 93784 seconds is 1 day, 2 hours, 3 minutes and 4 seconds, of
  // which only days and hours are shown; 7384 seconds has no full day and reads 02:03:04.
  foundation::TimeUtils::SecondsToDetailTime(std::max<int64_t>(seconds, 0), days, hours, minutes, secs);
  if (days > 0) return shell::LanguageExtend::SetLKey(text, "Language371", days, hours);
  text->SetText(foundation::Format("{0:00}:{1:00}:{2:00}", hours, minutes, secs));
}

void BattlePassActivityEntrance::OnCreated() {
  events_.Subscribe<Manager::CloseBattlePassDialogEvent>(this, [this](const Manager::CloseBattlePassDialogEvent&) {
    secondsLeft_ = static_cast<double>(Manager::Instance().SecondsLeft());
    frameTimer_ = 0;
  });
  events_.Subscribe<Manager::GuidStartEvent>(this, [this](const Manager::GuidStartEvent&) {
    if (Manager::Instance().IsCanGuide()) StartBattlePassGuid();
  });
  events_.Subscribe<Manager::UpdateBattlePassEvent>(this, [this](const Manager::UpdateBattlePassEvent&) { UpdateInfo(); });
  foundation::DispatcherMgr::On(Manager::kGotReward, this, [this] { UpdateInfo(); });
  shell::LanguageManager::Instance().AddEventHandler({this, &BattlePassActivityEntrance::RedrawTime});
  if (parts_.button) parts_.button->onClick.AddListener(this, [this] { ClickEntrance(); });
  if (parts_.guide) parts_.guide->SetActive(false);
  if (parts_.arrow) parts_.arrow->SetActive(false);
}

void BattlePassActivityEntrance::OnDestroyed() {
  events_.Dispose();
  foundation::DispatcherMgr::OffAll(this);
  // The handler is found by its object and method, so this pair has to match the one added in
  // OnCreated.
  shell::LanguageManager::Instance().RemoveEventHandler({this, &BattlePassActivityEntrance::RedrawTime});
}

// Returns false when it has hidden the entrance, which tells OnFrame to stop. An activity that is
// no longer valid keeps its entrance while a reward is waiting, with the finished node in place of
// the time.
bool BattlePassActivityEntrance::UpdateInfo() {
  Manager& pass = Manager::Instance();
  const bool hasReward = pass.HasReward();
  if (!pass.IsActivityValid() && !hasReward) {
    Object().SetActive(false);
    return false;
  }
  Object().SetActive(true);
  frameTimer_ = 0;
  // Matches no second of a running countdown, so the next open frame writes the text again.
  shownSecond_ = -1;
  const bool open = pass.IsActivityOpen();
  if (parts_.timeNode) parts_.timeNode->SetActive(open);
  if (parts_.finished) parts_.finished->SetActive(!open);
  if (parts_.redDot) parts_.redDot->SetActive(hasReward);
  secondsLeft_ = static_cast<double>(pass.SecondsLeft());
  if (open) WritePassCountdown(parts_.time.Get(), static_cast<int64_t>(std::floor(SecondsLeft())));
  return true;
}

void BattlePassActivityEntrance::OnFrame() {
  if (!Object().ActiveSelf()) return;
  // A guide that ended elsewhere takes its mask along.
  if (guideShown_ && !GuideAtEntrance()) ShowGuide(false);
  Manager& pass = Manager::Instance();
  const bool open = pass.IsActivityOpen();
  // The service's clock has answered and says the issue runs after all.
  if (open && parts_.timeNode && !parts_.timeNode->ActiveSelf() && !UpdateInfo()) return;
  if (open) {
    frameTimer_ += Owner().Time().unscaledDeltaTime;
    const int second = static_cast<int>(std::floor(SecondsLeft()));
    if (second != shownSecond_) {
      shownSecond_ = second;
      WritePassCountdown(parts_.time.Get(), second);
    }
    return;
  }
  // A time node that is still active marks the first frame after closing. UpdateInfo switches it
  // off, so later frames only check whether a reward remains.
  if (parts_.timeNode && parts_.timeNode->ActiveSelf()) {
    if (!UpdateInfo()) return;
  } else if (!pass.HasReward()) {
    Object().SetActive(false);
  } else if (parts_.redDot) {
    parts_.redDot->SetActive(true);
  }
}

void BattlePassActivityEntrance::StartBattlePassGuid() {
  Manager::Instance().StartGuid();
  // The stage has to be set before the frame update sees guideShown_, since OnFrame takes the mask
  // down whenever GuideAtEntrance is false.
  Controller::Instance().SetGudiStage(Controller::GuidType::OpenBattlePass);
  ShowGuide(true);
}

void BattlePassActivityEntrance::CloseGuid() { ShowGuide(false); }

void BattlePassActivityEntrance::ShowGuide(bool shown) {
  guideShown_ = shown;
  if (parts_.guide) parts_.guide->SetActive(shown);
  if (parts_.arrow) parts_.arrow->SetActive(shown);
  // RaiseTo skips null nodes, so a missing part does not keep the others from being raised or
  // lowered.
  for (engine::SceneObject* node :
       {parts_.guide.Get(), parts_.button ? &parts_.button->Object() : nullptr, parts_.arrow.Get()})
    RaiseOnHome(node, shown);
}

void BattlePassActivityEntrance::ClickEntrance() {
  Controller& controller = Controller::Instance();
  if (controller.IsInGuid()) {
    CloseGuid();
    // Set before the dialog is added, because its OnStarted begins the guided scroll only at the
    // GetFreeReward stage.
    controller.SetGudiStage(Controller::GuidType::GetFreeReward);
  }
  Controller::OpenBattlePassDialog(false);
}

}  // namespace activities
