/*
 * Runs the pass dialog: a recycled tier list, a key bar that animates a newly unlocked tier, a
 * countdown and the dialog's share of the first-time guide. OnShown either draws the bar at once
 * or starts a fade whose values go to DrawValue and whose end goes to EndFill, which scrolls the
 * list, tells the rows and refreshes the controller's cached level. That cache has to stay old
 * until then, because LevelUp compares it with the stored level. Guide steps travel between
 * dialog, rows and instructions box as GuidUpdateEvent, while the controller holds the stage.
 */
#include <cmath>

#include "activities/battle_pass/battle_pass_controller.h"
#include "activities/battle_pass/battle_pass_screens.h"
#include "data/db.h"
#include "data/ports/analytics_port.h"
#include "data/records/battle_pass.h"
#include "engine/engine.h"
#include "engine/scene_object.h"
#include "engine/services.h"
#include "engine/ui/image.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/text.h"
#include "foundation/events/dispatcher_mgr.h"
#include "foundation/text/format.h"
#include "foundation/time/time_manager.h"
#include "shell/ui/layer_enum.h"
#include "shell/ui/scene_mgr.h"
#include "shell/widgets/fill_number.h"
#include "shell/widgets/m_button.h"

namespace activities {

using Manager = BattlePassManager;
using Controller = BattlePassController;
using Guid = BattlePassController::GuidType;
using foundation::EventDispatcher;

namespace {

std::string Keys(int have, int need) { return foundation::Format("{0}/{1}", have, need); }

}  // namespace

// The tier list.

void BattlePassScrollView::OnStarted() {
  if (!list_) return;
  list_->SetAdapter({
      .create = [this](int type, engine::SceneObject& parent) -> engine::SceneObject* {
        // The type is the int returned by the type callback below, so a value that is neither
        // Bottom nor Title builds a tier row.
        const Builder& build = type == static_cast<int>(Manager::BattlePassScrollType::Bottom) ? templates_.ButtomItem
                               : type == static_cast<int>(Manager::BattlePassScrollType::Title)
                                   ? templates_.titleItem
                                   : templates_.battlePassItem;
        BattlePassItemInBoard* row = build ? build(parent) : nullptr;
        return row ? &row->Object() : nullptr;
      },
      .bind =
          [](engine::SceneObject& row, int index) {
            const auto& list = Manager::Instance().BattlePassList();
            // An index beyond the current list leaves the row as it was instead of reading past
            // the end.
            if (auto* item = row.GetComponent<BattlePassItemInBoard>(); item && index < static_cast<int>(list.size()))
              item->Init(list[index]);
          },
      .height =
          [](int index) {
            const auto& list = Manager::Instance().BattlePassList();
            if (index >= static_cast<int>(list.size())) return kPassRowHeight;
            switch (list[index].ScrollType) {
              case Manager::BattlePassScrollType::Title: return kPassTitleHeight;
              case Manager::BattlePassScrollType::Bottom: return kPassBottomHeight;
              default: return kPassRowHeight;
            }
          },
      .type = [](int index) {
        const auto& list = Manager::Instance().BattlePassList();
        return index < static_cast<int>(list.size()) ? static_cast<int>(list[index].ScrollType) : 2;
      },
  });
  // The item count has to be set before the scroll below, since SmoothScrollTo does nothing on an
  // empty list.
  Reset();
  if (Controller::Instance().IsInGuid()) return;
  const int unlock = Manager::Instance().UnlockedLevel();
  // With unlock level 5 the list heads for index 5 while a level-up still waits for its animation,
  // and for index 6 otherwise. EndFill later scrolls on to nextLevel_. In the guide, the dialog's
  // OnStarted does the positioning instead.
  SmoothScrollTo(Controller::Instance().LevelUp() ? unlock : unlock + 1, 0.2f);
}

void BattlePassScrollView::Reset() {
  if (list_) list_->ResetItems(static_cast<int>(Manager::Instance().GetBattlePassInfo().size()));
}

void BattlePassScrollView::SmoothScrollTo(int index, float seconds, std::function<void()> done) {
  // The callback runs even when there is nothing to scroll, because callers lift the blocker or
  // move the guide on inside it. Otherwise the index is clamped: with 12 items, 15 becomes 11 and
  // -1 becomes 0.
  if (!list_ || list_->ItemCount() == 0) {
    if (done) done();
    return;
  }
  list_->SmoothScrollTo(std::clamp(index, 0, list_->ItemCount() - 1), seconds, 0, 0, std::move(done));
}

void BattlePassScrollView::JumpTo(int index) {
  if (list_ && list_->ItemCount() > 0) list_->ScrollTo(std::clamp(index, 0, list_->ItemCount() - 1));
}

// The pass dialog.

void BattlePassDialog::OnCreated() {
  PopupContent::OnCreated();
  events_.Subscribe<Manager::GuidUpdateEvent>(this, [this](const Manager::GuidUpdateEvent&) { OnGuideUpdate(); });
  OnPassBought(this, [this] { ShowBuyAndCountdown(); });
  foundation::DispatcherMgr::On("ServerTimeSynced", this, [this] { ShowBuyAndCountdown(); });
  if (parts_.buy) parts_.buy->onClick.AddListener(this, [this] { BuyBattlePass(); });
  if (parts_.instructions) parts_.instructions->onClick.AddListener(this, [this] { OpenInstructionBox(); });
  if (parts_.close) parts_.close->onClick.AddListener(this, [this] { ClickClose(); });
  if (parts_.fill) {
    parts_.fill->OnValueChanged.AddListener(this, [this](float value) { DrawValue(value); });
    parts_.fill->OnFadeEnded.AddListener(this, [this] { EndFill(); });
  }
  SetShown(parts_.blocker, false);
  SetShown(parts_.guideBackground, false);
  SetShown(parts_.guide, false);
  engine::Service<data::AnalyticsPort>().Trovix_Pass_Open(data::DB::BattlePass().OpenTime());
}

void BattlePassDialog::OnStarted() {
  Controller& controller = Controller::Instance();
  if (!controller.IsInGuid() || controller.GuidStage() != Guid::GetFreeReward) return;
  // This makes LevelUp false, so rows bound from here on draw their settled state and not the
  // level-up one.
  controller.RefreshData();
  foundation::TimeManager::Instance().SetupAlert(0.1f, this, [this] {
    if (!parts_.list) return;
    SetShown(parts_.blocker, true);
    // JumpTo clamps this large index to the last row, so the list starts at its end and then
    // scrolls back over the tiers to row 0.
    parts_.list->JumpTo(1 << 20);
    parts_.list->SmoothScrollTo(0, 1, [this] {
      // Sent only when the first tier is in view, so that its row can raise the free claim button
      // over the mask. The blocker stays up until OnGuideUpdate lowers it at the
      // GuidShowDirectionsView stage.
      EventDispatcher::DispatchEvent<Manager::GuidUpdateEvent>(&Manager::Instance());
      SetShown(parts_.guideBackground, true);
    });
  });
}

// Takes a new reading of the seconds left and zeroes frameTimer_ along with it. OnFrame shows the
// difference of the two, so a new reading with an old timer would subtract the elapsed time twice.
void BattlePassDialog::ShowBuyAndCountdown() {
  Manager& pass = Manager::Instance();
  frameTimer_ = 0;
  secondsLeft_ = static_cast<double>(pass.SecondsLeft());
  const bool open = pass.IsActivityOpen();
  if (parts_.buy) parts_.buy->Object().SetActive(pass.IsAvailableForPurchase() && secondsLeft_ >= 0);
  SetShown(parts_.countdownNode, open);
  if (open) WritePassCountdown(parts_.countdown.Get(), static_cast<int64_t>(secondsLeft_));
}

void BattlePassDialog::OnShown() {
  PopupContent::OnShown();
  Manager& pass = Manager::Instance();
  Controller& controller = Controller::Instance();
  ShowBuyAndCountdown();
  hasNext_ = pass.GetCurrentLevelAndCondition(nextLevel_, nextCondition_);
  if (controller.LevelUp() && hasNext_) {
    // The guide takes precedence over a pending level-up, which is marked as seen without its
    // animation.
    if (controller.IsInGuid()) return controller.RefreshData();
    if (pass.TryGetPrepositionCondition(upLevel_, upCondition_)) {
      SetShown(parts_.blocker, true);
      if (parts_.level) parts_.level->SetText(std::to_string(upLevel_));
      if (parts_.keys) parts_.keys->SetText(Keys(0, upCondition_));
      if (parts_.bar) parts_.bar->SetFillAmount(0);
      // The fade covers the tier just unlocked plus the keys on hand. With upCondition_ 10 and 4
      // keys it runs from 0 to 14, and DrawValue splits it at 10. Without a fill widget, EndFill
      // is called directly so that the blocker comes down again.
      if (parts_.fill) return parts_.fill->InitFade(0, static_cast<float>(pass.KeyCount() + upCondition_), 2);
      return EndFill();
    }
  }
  if (!hasNext_) return;
  if (parts_.level) parts_.level->SetText(std::to_string(nextLevel_));
  // With a list count of 12, an unlocked level of 10 or more counts as last. The bar then shows
  // nextCondition_ against itself, such as 20/20, whatever KeyCount returns.
  const bool last = pass.UnlockedLevel() >= pass.GetListCount() - 2;
  const int keys = last ? nextCondition_ : pass.KeyCount();
  if (parts_.keys) parts_.keys->SetText(Keys(keys, nextCondition_));
  // A tier that needs no keys shows a full bar.
  if (parts_.bar) parts_.bar->SetFillAmount(nextCondition_ <= 0 ? 1.f : static_cast<float>(keys) / nextCondition_);
}

// Maps one running value onto two tiers. With upCondition_ 10 and nextCondition_ 20, a value of
// 7.5 shows 7/10 with the bar at 0.75 on the old level, and 14 shows 4/20 with the bar at 0.2 on
// the next level.
void BattlePassDialog::DrawValue(float value) {
  const int whole = static_cast<int>(std::floor(value));
  const int c = upCondition_;
  if (whole < c) {
    if (parts_.keys) parts_.keys->SetText(Keys(whole, c));
    if (parts_.bar) parts_.bar->SetFillAmount(c <= 0 ? 1.f : value / c);
    if (parts_.level) parts_.level->SetText(std::to_string(upLevel_));
    return;
  }
  const float over = value - static_cast<float>(c);
  if (parts_.level) parts_.level->SetText(std::to_string(nextLevel_));
  // When both levels are the same, a value of exactly upCondition_ is drawn as a full bar. The
  // lines below would show it as 0 keys.
  if (nextLevel_ == upLevel_ && over == 0) {
    if (parts_.keys) parts_.keys->SetText(Keys(nextCondition_, nextCondition_));
    if (parts_.bar) parts_.bar->SetFillAmount(1);
    return;
  }
  if (parts_.keys) parts_.keys->SetText(Keys(whole - c, nextCondition_));
  if (parts_.bar) parts_.bar->SetFillAmount(nextCondition_ <= 0 ? 1.f : over / nextCondition_);
}

void BattlePassDialog::EndFill() {
  // Runs after the scroll, so rows bound on the way still see LevelUp as true. The cache is
  // refreshed last, which ends the level-up state.
  const auto done = [this] {
    EventDispatcher::DispatchEvent<Manager::FillAnimationDownEvent>(&Manager::Instance());
    SetShown(parts_.blocker, false);
    Controller::Instance().RefreshData();
  };
  if (!parts_.list) return done();
  parts_.list->SmoothScrollTo(nextLevel_, 1, done);
}

// Acts on the one stage that points at the progress area. OpenInstructionBox takes the hand and
// the raised area down again.
void BattlePassDialog::OnGuideUpdate() {
  const Controller& controller = Controller::Instance();
  if (!controller.IsInGuid() || controller.GuidStage() != Guid::GuidShowDirectionsView) return;
  SetShown(parts_.blocker, false);
  ShowGuideHand(parts_.guide, true);
  RaiseAboveGuideMask(parts_.progressArea.Get(), true);
}

void BattlePassDialog::OpenInstructionBox() {
  const Controller& controller = Controller::Instance();
  if (controller.IsInGuid() && controller.GuidStage() == Guid::GuidShowDirectionsView) {
    ShowGuideHand(parts_.guide, false);
    RaiseAboveGuideMask(parts_.progressArea.Get(), false);
  }
  shell::SceneMgr::AddNode(Controller::BattlePassGuideBoxPath, shell::LayerEnum::Tip);
}

void BattlePassDialog::BuyBattlePass() { Controller::OpenBuyBattlePassDialog(); }

void BattlePassDialog::ClickClose() {
  // Leaving mid-guide ends it: nothing would lead the player back.
  Controller::Instance().GuidFinished();
  Close();
}

void BattlePassDialog::OnFrame() {
  Manager& pass = Manager::Instance();
  if (pass.IsActivityOpen()) {
    // The text is rewritten only when the whole second changes. With 90 seconds left and the timer
    // going from 0.99 to 1.01, the value drops from 89 to 88 and is drawn.
    const int before = static_cast<int>(secondsLeft_ - frameTimer_);
    frameTimer_ += Owner().Time().unscaledDeltaTime;
    const int now = static_cast<int>(secondsLeft_ - frameTimer_);
    if (now != before) WritePassCountdown(parts_.countdown.Get(), now);
    return;
  }
  SetShown(parts_.countdownNode, false);
  if (parts_.buy) parts_.buy->Object().SetActive(false);
  // After the issue ends, the dialog stays open only while a reward is left to collect.
  if (!pass.HasReward()) Close();
}

void BattlePassDialog::OnClose() {
  // Closing before the fill animation ends also marks the level-up as seen, so LevelUp does not
  // stay true for the next opening.
  Controller::Instance().RefreshData();
  PopupContent::OnClose();
}

void BattlePassDialog::OnDestroyed() {
  // The subscriptions capture this dialog and have to go with it. The event sent afterwards makes
  // the entrance take a new reading of its countdown.
  events_.Dispose();
  foundation::DispatcherMgr::OffAll(this);
  EventDispatcher::DispatchEvent<Manager::CloseBattlePassDialogEvent>(&Manager::Instance());
  Manager::Instance().TrySetNewIssue();
}

// The guide's mask and instructions box.

void BattlePassGuidInDialog::OnCreated() {
  events_.Subscribe<Manager::GuidUpdateEvent>(this, [this](const Manager::GuidUpdateEvent&) {
    Object().SetActive(Controller::Instance().IsInGuid());
  });
}

// It starts when the guide first shows it, which is no reason to hide it.
void BattlePassGuidInDialog::OnStarted() { Object().SetActive(Controller::Instance().IsInGuid()); }

void BattlePassGuideBox::OnDestroyed() {
  DialogBase::OnDestroyed();
  Controller& controller = Controller::Instance();
  // Reading the instructions outside this guide stage changes nothing. Within it, the new stage is
  // set before the event goes out, because listeners take the stage from the controller.
  if (!controller.IsInGuid() || controller.GuidStage() != Guid::GuidShowDirectionsView) return;
  controller.SetGudiStage(Guid::GuidShowBuyBox);
  EventDispatcher::DispatchEvent<Manager::GuidUpdateEvent>(&Manager::Instance());
}

}  // namespace activities
