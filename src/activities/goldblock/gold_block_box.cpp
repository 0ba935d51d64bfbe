/*
 * Runs the gold-block dialog from opening to closing. OnCreated takes one snapshot of the
 * activity's state from GoldProductManager and fills the widgets with it; after that only the
 * countdown changes, frame by frame. The close button, the play button and the end of the
 * countdown all lead to a close, and the shared `closing_` flag lets just the first of them
 * through.
 */
#include "activities/goldblock/gold_block_box.h"

#include <algorithm>

#include "activities/goldblock/gold_product_manager.h"
#include "activities/goldblock/remaining_time_text.h"
#include "data/ports/analytics_port.h"
#include "economy/props/prop_item.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/events/dispatcher_mgr.h"
#include "foundation/text/format.h"
#include "play/flow/game_manager.h"
#include "shell/language/language_extend.h"
#include "shell/ui/scene_mgr.h"

namespace activities {

GoldBlockBox* GoldBlockBox::Open() { return shell::SceneMgr::AddTopNode<GoldBlockBox>(kPath); }

void GoldBlockBox::OnCreated() {
  DialogShow::OnCreated();
  engine::Service<data::AnalyticsPort>().HomeFrameOpen("CollectActivity", true);
  GoldProductManager& manager = GoldProductManager::Instance();
  // Read before the early return below, so the countdown runs even when there is no current row. A
  // value of zero or less closes the box on its first frame.
  remaining_ = manager.GetRemainingTime();
  if (parts_.playButton) parts_.playButton->onClick.AddListener(this, &GoldBlockBox::ClickPlay);
  if (parts_.rewardBox) parts_.rewardBox->Object().SetActive(false);
  const GoldBlockActivityLevel* row = manager.GetGoldBlockActivityInfoByLevel();
  if (!row) return;
  const int have = manager.GoldBlockCountInActivity();
  if (parts_.countText) parts_.countText->SetText(foundation::Format("{0}/{1}", have, row->GoldBlockCount));
  if (parts_.progress)
    parts_.progress->SetFillAmount(FillRatio(static_cast<float>(have), row->GoldBlockCount));
  // With 12 of 30 blocks the count reads "12/30" and this line gets 18; the max keeps it at 0 once
  // the row is overfull.
  shell::LanguageExtend::SetLKey(parts_.description.Get(), "Language802", std::max(0, row->GoldBlockCount - have));
  // Shows only the first entry of the reward map, even if the row pays several.
  if (parts_.propItem && !row->Reward.empty()) parts_.propItem->SetInfo(row->Reward.begin()->first, row->Reward.begin()->second);
}

void GoldBlockBox::OnFrame() {
  if (closing_) return;
  remaining_ -= static_cast<float>(Owner().Time().deltaTime);
  if (remaining_ <= 0) return ClickClose();
  WriteRemainingTime(parts_.timeLeft.Get(), remaining_, "Language649");
}

void GoldBlockBox::ClickClose(shell::MButton*) {
  if (std::exchange(closing_, true)) return;
  // The event goes out from the callback handed to _Close, not directly from the click.
  _Close([] { foundation::DispatcherMgr::Emit("Popup_Closed"); });
}

// Emits no "Popup_Closed", so unlike ClickClose it does not set the home pop-up queue going.
void GoldBlockBox::ClickPlay(shell::MButton*) {
  if (std::exchange(closing_, true)) return;
  play::GameManager::Instance().RestoreOrNewLevel();
  _Close();
}

}  // namespace activities
