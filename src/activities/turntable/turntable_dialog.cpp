/*
 * Runs the wheel dialog from the click to the landed prize. A free click spins at once, while a
 * video click spins only after a successful answer; both then draw a sector, rotate to it, grant
 * the prize and fly its icon to the display. The prize is granted when the wheel stops, so the
 * flight is only for show. spinning_ covers the video, the rotation and the flight, and blocks
 * clicks and closing during them. Each path that ends without a spin or after a prize goes through
 * CheckAllComplete, which brings the buttons back.
 */
#include "activities/turntable/turntable_dialog.h"

#include "activities/turntable/turntable_rotate_control.h"
#include "activities/turntable/turntable_view.h"
#include "data/db.h"
#include "data/records/bag.h"
#include "data/ports/analytics_port.h"
#include "data/prop_id.h"
#include "data/store/storage_mgr.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/scene/tween_extend.h"
#include "foundation/text/format.h"
#include "play/ports/ads_port.h"
#include "play/props/prop_icon.h"
#include "shell/kit/kit.h"
#include "shell/ui/common_dialogs.h"

namespace activities {
namespace {

void Show(const engine::Handle<shell::MButton>& button, bool shown) {
  if (!button) return;
  button->Object().SetActive(shown);
  button->SetInteractable(shown);
}

}  // namespace

void TurntableDialog::OnCreated() {
  DialogShow::OnCreated();
  for (const auto& close : {parts_.closeWordButton, parts_.closeButton})
    if (close) close->onClick.AddListener(this, &TurntableDialog::ClickClose);
  if (parts_.freeButton) parts_.freeButton->onClick.AddListener(this, &TurntableDialog::ClickFree);
  if (parts_.adButton) parts_.adButton->onClick.AddListener(this, &TurntableDialog::ClickAd);
  if (parts_.rewardRoot) parts_.rewardRoot->SetActive(false);
  if (parts_.view && parts_.rotateControl)
    parts_.view->Init(parts_.rotateControl->isCenter, parts_.rotateControl->areaNumber);
  TurntableManager& manager = TurntableManager::Instance();
  // The items must exist before Refresh, which fills the cells from them.
  items_ = manager.MakeItemInfos();
  Refresh();
  freeTimes_ = manager.FreeTimes();
  adTimes_ = manager.AdTimes();
  SetButtonUI();
}

void TurntableDialog::Refresh() {
  for (std::size_t i = 0; i < parts_.cells.size(); ++i) {
    const Cell& cell = parts_.cells[i];
    // A reward needs two entries, the prop id and then the count; a shorter one leaves the cell
    // without icon and text.
    const bool filled = i < items_.size() && items_[i].reward->Rewards.size() >= 2;
    if (cell.iconImg) cell.iconImg->Object().SetActive(filled);
    if (cell.valueTex) cell.valueTex->SetText(filled ? foundation::Format("+{0}", items_[i].reward->Rewards[1]) : "");
    // The won mark does not depend on the reward being drawable, so a sector with a short row can
    // still be marked.
    if (cell.selectObj) cell.selectObj->SetActive(i < items_.size() && items_[i].isSelect);
    if (filled && cell.iconImg)
      cell.iconImg->SetSprite(play::PropIcon(static_cast<data::PropID>(items_[i].reward->Rewards[0])));
  }
}

void TurntableDialog::SetButtonUI() {
  Show(parts_.closeWordButton, true);
  Show(parts_.closeButton, false);
  Show(parts_.freeButton, freeTimes_ > 0);
  // The video button waits for the free spins to run out: with 1 free and 2 video spins only the
  // free button shows, with 0 and 2 only the video button, and with none left neither.
  Show(parts_.adButton, freeTimes_ <= 0 && adTimes_ > 0);
}

void TurntableDialog::HideButtons() {
  for (const auto& button : {parts_.closeWordButton, parts_.freeButton, parts_.adButton}) Show(button, false);
  if (parts_.rewardRoot) parts_.rewardRoot->SetActive(false);
}

void TurntableDialog::ClickClose(shell::MButton*) {
  // The order matters: a click during a spin returns before closing_ is set, so the dialog can
  // still be closed later. After that only the first click gets through.
  if (spinning_ || std::exchange(closing_, true)) return;
  // The callback and the flag move into the closure, so it needs nothing from the dialog when it
  // runs.
  _Close([callback = std::move(OnCloseCallback), watched = isWatchAd_] {
    if (callback) callback(watched);
  });
}

void TurntableDialog::ClickFree(shell::MButton*) {
  if (spinning_ || freeTimes_ <= 0 || completed_) return;
  HideButtons();
  --freeTimes_;
  DoTurntableRotate(false);
}

void TurntableDialog::ClickAd(shell::MButton*) {
  if (spinning_ || adTimes_ <= 0 || completed_) return;
  HideButtons();
  // Set before the video opens, so that no other spin or close can start while the answer is
  // awaited.
  spinning_ = true;
  // Each request gets its own number, and the first answer raises it again. If the request holds
  // 1, the counter becomes 2, and a repeated answer still carrying 1 is dropped.
  const int token = ++videoToken_;
  engine::Service<play::AdsPort>().ShowRewardedVideo(
      [self = engine::Handle<TurntableDialog>(this), token](const std::string& result) {
        // One answer per video: a second one spins and counts nothing.
        if (!self || token != self->videoToken_) return;
        ++self->videoToken_;
        self->spinning_ = false;
        // A failed video costs no video spin and does not count as watched; the buttons simply
        // return.
        if (result != "succ") {
          shell::ShowMsgTip("Language135");
          return self->CheckAllComplete();
        }
        self->isWatchAd_ = true;
        if (self->adTimes_ > 0) --self->adTimes_;
        self->DoTurntableRotate(true);
      },
      play::REWARD_PLACE::AdLevelTurntable);
}

void TurntableDialog::DoTurntableRotate(bool isAd) {
  const int area = TurntableManager::Instance().RandomAreaByRule(isAd, items_);
  // With no sector to draw or no wheel to turn, spinning_ is still false here, so the dialog stays
  // usable.
  if (area <= 0 || !parts_.rotateControl) return CheckAllComplete();
  spinning_ = true;
  parts_.rotateControl->AddEnterAreaCallback([view = parts_.view](int areaId) {
    if (view) view->SetLamp(areaId);
  });
  parts_.rotateControl->AddCompletedCallback(isAd, [this](bool ad, int areaId) { RotateCompleted(ad, areaId); });
  parts_.rotateControl->Rotate(area);
}

void TurntableDialog::RotateCompleted(bool isAd, int areaId) {
  TurntableManager& manager = TurntableManager::Instance();
  // Sector ids start at 1 and items_ at 0, so sector 3 is item 2.
  const int index = std::clamp(areaId, 1, static_cast<int>(items_.size())) - 1;
  const LevelTurntableReward& row = *items_[index].reward;
  int oldCount = 0;
  {
    // The video's count, the sector won and its grant: a kill keeps all or none.
    const auto together = data::StorageMgr::Together();
    if (isAd) manager.AddWatchedVideo();
    // The count GrantArea returns is kept for FlyCompleted, which needs it once the icon has
    // landed.
    oldCount = manager.GrantArea(areaId, items_);
    completed_ = manager.SetRewardItemSelect(index, items_);
  }
  engine::Service<data::AnalyticsPort>().LevelTurntable_Reward(BoxLevel, isAd, row.Rewards);
  Refresh();
  // A row too short to name a prop and a count has nothing to fly, so the spin ends here.
  if (row.Rewards.size() < 2) {
    spinning_ = false;
    return CheckAllComplete();
  }
  FlyPrize(row.Rewards[0], oldCount, row.Rewards[1], areaId);
}

void TurntableDialog::FlyPrize(int propId, int oldCount, int count, int areaId) {
  // FlyCompleted reads these by position, so the order must stay prop id, old count, won count,
  // sector.
  const std::vector<int> values{propId, oldCount, count, areaId};
  const std::size_t cell = static_cast<std::size_t>(std::clamp(areaId, 1, kSectors) - 1);
  const engine::Image* from = parts_.cells[cell].iconImg.Get();
  const engine::Image* to = parts_.rewardIcon.Get();
  // Without a start or an end icon the flight is skipped, but the ending still runs, so spinning_
  // is cleared and the buttons return.
  if (!from || !to) return FlyCompleted(nullptr, values);
  const glm::vec3 start = from->Object().GetTransform().WorldPosition();
  const glm::vec3 end = to->Object().GetTransform().WorldPosition();
  engine::SceneObject* icon =
      &shell::kit::Picture(Object(), "Prop", play::PropIcon(static_cast<data::PropID>(propId)),
                           {0, 0, kFlySize, kFlySize})
           ->Object();
  icon->GetTransform().SetWorldPosition(start);
  // The middle point lies above the start at the target's x: from y = 100 it sits at 400, so the
  // icon rises first and then curves to its goal.
  foundation::TweenExtend::DOLocalBezierWorldPosition(
      icon, kFlyTime, start, {end.x, start.y + kFlyRise, end.z}, end, values,
      [self = engine::Handle<TurntableDialog>(this)](engine::SceneObject* node, const std::vector<int>& carried) {
        if (self) self->FlyCompleted(node, carried);
      });
}

void TurntableDialog::FlyCompleted(engine::SceneObject* icon, const std::vector<int>& values) {
  spinning_ = false;
  const int propId = values[0], oldCount = values[1], count = values[2];
  if (parts_.rewardRoot) {
    parts_.rewardRoot->SetActive(true);
    if (parts_.rewardIcon) parts_.rewardIcon->SetSprite(play::PropIcon(static_cast<data::PropID>(propId)));
    if (parts_.rewardValue) parts_.rewardValue->SetText(foundation::Format("+{0}", count));
  }
  // The bag is told only at landing, although the grant was made when the wheel stopped.
  data::DB::Bag().ModifyShow(static_cast<data::PropID>(propId), oldCount, count);
  // The icon is null when the flight was skipped.
  if (icon) icon->Owner().Destroy(icon);
  CheckAllComplete();
}

void TurntableDialog::CheckAllComplete() {
  // The usual button state is set first and then overridden: once the last sector is won, only
  // closeButton remains, even if spins are left.
  SetButtonUI();
  if (!completed_) return;
  for (const auto& button : {parts_.closeWordButton, parts_.freeButton, parts_.adButton}) Show(button, false);
  Show(parts_.closeButton, true);
}

}  // namespace activities
