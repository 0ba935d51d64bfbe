/*
 * Hides the play layer and gathers the due dialogs as a list of openers: rating, medals, ad box,
 * then product unlock. Each opener receives a close call that opens the rest, so the chain moves
 * on only when a dialog makes that call.
 */
#include "play/flow/win_dialog_queue.h"

#include <functional>
#include <vector>

#include "data/db.h"
#include "data/records/user.h"
#include "play/flow/game_manager.h"
#include "play/ports/activities_port.h"
#include "play/ports/victory_ad_box_port.h"
#include "play/ports/win_dialogs_port.h"
#include "shell/ui/scene_mgr.h"

namespace play {
namespace {

using engine::Service;
using Opener = std::function<void(WinDialogsPort::CloseCall)>;

// The close call owns a copy of the remaining openers, because this vector is gone by the time the
// dialog closes. With two openers, the second one's close call passes an empty list, which opens
// the victory dialog.
void OpenFirst(std::vector<Opener> queue) {
  if (queue.empty()) {
    shell::SceneMgr::AddTopNode("Prefabs/UI/Victory/VictoryDialog");
    return;
  }
  queue.front()([rest = std::vector(queue.begin() + 1, queue.end())] { OpenFirst(rest); });
}

}  // namespace

void OpenWinDialogQueue() {
  shell::LayerManager::Instance().SetLayerVisible(shell::LayerEnum::GamePlay, false);

  auto& dialogs = Service<WinDialogsPort>();
  auto& activities = Service<ActivitiesPort>();
  std::vector<Opener> queue;
  // The conditions are all evaluated before the first dialog opens, so nothing done in a dialog
  // changes the list.
  if (GameManager::CanPopRateUs()) queue.push_back(std::bind_front(&WinDialogsPort::OpenRateUsBox, &dialogs));
  if (const auto medals = activities.AddMedals(true, data::DB::User().GetCurrentLevel()))
    queue.push_back(std::bind_front(&ActivitiesPort::OpenGetMedalsDialog, &activities, *medals));
  auto& adBox = Service<VictoryAdBoxPort>();
  if (adBox.TryShow()) queue.push_back(std::bind_front(&VictoryAdBoxPort::Open, &adBox));
  if (dialogs.HaveUnlock())
    queue.push_back(std::bind_front(&WinDialogsPort::OpenProductUnlockProgressDialog, &dialogs));
  OpenFirst(std::move(queue));
}

}  // namespace play
