/*
 * Runs the road's event dialog and its home entrance, both counting down from the manager's
 * remaining time. The entrance opens the dialog, whose Play button closes it and then starts or
 * restores a level. When time runs out the dialog closes itself and the entrance hides, until the
 * manager's new-period message shows it again.
 */
#include "activities/road_to_riches/road_to_riches_screens.h"

#include "activities/road_to_riches/road_to_riches_manager.h"
#include "engine/engine.h"
#include "engine/scene_object.h"
#include "foundation/events/dispatcher_mgr.h"
#include "play/flow/game_manager.h"
#include "shell/ui/layer_enum.h"
#include "shell/ui/scene_mgr.h"

namespace activities {

RoadToRichesDialog* RoadToRichesDialog::Open() {
  return shell::SceneMgr::AddNode<RoadToRichesDialog>(kPath, shell::LayerEnum::Popup);
}

void RoadToRichesDialog::OnCreated() {
  DialogBase::OnCreated();
  if (parts_.play) parts_.play->onClick.AddListener(this, &RoadToRichesDialog::ClickPlay);
  if (parts_.close) parts_.close->onClick.AddListener(this, &RoadToRichesDialog::ClickClose);
}

void RoadToRichesDialog::OnStarted() {
  countdown_.Reset(RoadToRichesManager::Instance().GetRemainingTime());
  if (parts_.road) parts_.road->SetInfo(false);
  WriteRoadCountdown(parts_.countdown.Get(), static_cast<int>(countdown_.Left()));
  _Open();
}

void RoadToRichesDialog::OnFrame() {
  if (closing_ || !countdown_.Advance(Owner().Time().unscaledDeltaTime)) return;
  WriteRoadCountdown(parts_.countdown.Get(), static_cast<int>(countdown_.Left()));
  // Takes the same path as the close button, so closing_ also covers a click in the final frame.
  if (countdown_.Left() <= 0) ClickClose(nullptr);
}

void RoadToRichesDialog::ClickPlay(shell::MButton* /*button*/) {
  // Play, close and the countdown share this flag: the first to set it wins, and _Close is not
  // called twice.
  if (std::exchange(closing_, true)) return;
  _Close([] { play::GameManager::Instance().RestoreOrNewLevel(); });
}

void RoadToRichesDialog::ClickClose(shell::MButton* /*button*/) {
  if (std::exchange(closing_, true)) return;
  _Close();
}

void RoadToRichesEntrance::OnCreated() {
  // Subscribed from creation to destruction, not by visibility, so a hidden entrance can reappear.
  // The callback captures this, which is why OnDestroyed must remove it.
  foundation::DispatcherMgr::On(RoadToRichesManager::kOpenNewEvent, this, [this] {
    if (Init()) Object().SetActive(true);
  });
  if (button_) button_->onClick.AddListener(this, &RoadToRichesEntrance::ClickEntrance);
}

void RoadToRichesEntrance::OnDestroyed() { foundation::DispatcherMgr::OffAll(this); }

bool RoadToRichesEntrance::Init() {
  RoadToRichesManager& road = RoadToRichesManager::Instance();
  if (!road.IsActivityOpen(true)) {
    seconds_.Reset(0);
    return false;
  }
  seconds_.Reset(road.GetRemainingTime());
  if (number_) {
    // A step badge only once a step is reached.
    number_->SetText(std::to_string(road.CurrentIndex()));
    // The parent is switched rather than the text, so the badge's background disappears with the
    // number at step 0.
    if (engine::SceneObject* badge = number_->Object().Parent()) badge->SetActive(road.CurrentIndex() > 0);
  }
  WriteRoadCountdown(countdown_.Get(), static_cast<int>(seconds_.Left()));
  return true;
}

void RoadToRichesEntrance::OnFrame() {
  if (seconds_.Tick(Owner().Time().unscaledDeltaTime, countdown_.Get())) Object().SetActive(false);
}

void RoadToRichesEntrance::ClickEntrance(shell::MButton* /*button*/) {
  // Checked again at the click because the period may have ended since the last refresh.
  if (RoadToRichesManager::Instance().IsActivityOpen(true)) RoadToRichesDialog::Open();
}

}  // namespace activities
