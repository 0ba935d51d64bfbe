/*
 * Keeps the star chest widget in step with the player's stars and opens the chest on a press.
 * Account and star events lead to Refresh, which has StarChest choose the chest and update its
 * completed flag before Draw reads them. A press goes to StarChest::Open, and opening_ then holds
 * off Refresh until the closing callback clears it and refreshes. Add and SetSumStar write the
 * level's running total, which the in-level variant draws.
 */
#include "economy/chest/model_chest_control.h"

#include "data/db.h"
#include "data/records/chest.h"
#include "data/records/user.h"
#include "economy/chest/star_chest.h"
#include "engine/animation/animator.h"
#include "engine/log.h"
#include "engine/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/events/dispatcher_mgr.h"
#include "foundation/text/format.h"
#include "shell/kit/kit.h"
#include "shell/widgets/entrance_cell.h"
#include "shell/widgets/m_button.h"

namespace economy {
namespace {

using data::DB;
using engine::Animated;
using engine::AnimationClip;
using foundation::DispatcherMgr;
namespace kit = shell::kit;

}  // namespace

void ModelChestControl::OnCreated() {
  DispatcherMgr::On("Update_Account", this, &ModelChestControl::Refresh);
  DispatcherMgr::On("UpdateStar", this, [this](int, int) { Refresh(); });
  nodes_.button->onClick.AddListener(this, &ModelChestControl::ClickBtnGet);
}

void ModelChestControl::OnDestroyed() { DispatcherMgr::OffAll(this); }

void ModelChestControl::Refresh() {
  // The opened chest stays in view until its rewards dialog has closed.
  if (opening_) return;
  // A refresh starts the level's total from 0 again, dropping what Add gathered; this comes before
  // Draw, which prints that total in the in-level variant.
  DB::User().SetSumStarLevel(0);
  modelChest_ = StarChest::GetNowModelChest();
  Draw();
}

void ModelChestControl::Add(int num) { SetSumStar(DB::User().SumStarLevel() + num); }

void ModelChestControl::SetSumStar(int value) {
  DB::User().SetSumStarLevel(value);
  engine::Log::Info(foundation::Format(" DB.User.SumStarLevel {0}", value));
  Draw();
}

void ModelChestControl::Draw() {
  if (nodes_.isInGame) {
    nodes_.valueTex->SetText(std::to_string(DB::User().SumStarLevel()));
  } else if (modelChest_) {
    const int shown = StarChest::ShownStars(*modelChest_);
    nodes_.valueTex->SetText(foundation::Format("{0}/{1}", shown, modelChest_->CompletedNum));
    // Shown stars are capped at the need, so the bar stops at 1: 15 of 20 fills 0.75. A need of 0
    // gives an empty bar instead of a division by zero.
    nodes_.imgProgress->SetFillAmount(
        modelChest_->CompletedNum > 0 ? static_cast<float>(shown) / modelChest_->CompletedNum : 0.f);
  }
  // The flag alone is not enough: with an empty table modelChest_ is null while the record can
  // still hold an earlier completed flag.
  nodes_.anim->Play(DB::Chest().IsCompleted() && modelChest_ ? "close-idle" : "idle");
}

void ModelChestControl::ClickBtnGet(shell::MButton*) {
  // The dialog may outlive this widget, so the callback holds a handle and tests it before
  // touching any member.
  const engine::Handle<ModelChestControl> self = this;
  opening_ = StarChest::Open([self] {
    if (!self) return;
    self->opening_ = false;
    self->Refresh();
  });
}

// isInGame keeps its default of false here, so Draw shows the stars against the chest's need.
void BuildModelChestControl(engine::SceneObject& slot) {
  ModelChestControl::Nodes nodes{};
  nodes.button = kit::AsButton(kit::TouchArea(slot, "Button"));
  kit::Stretch(&nodes.button->Object());
  using Cell = shell::EntranceCell;
  engine::Image* chest = kit::Picture(slot, "Chest", kit::Icon::Chest, Cell::kButton);
  nodes.anim = chest->Object().AddComponent<engine::Animator>();
  nodes.anim->AddState(AnimationClip("idle").Animate("", Animated::Scale, {{0, 1}, {1, 1.04f}, {2, 1}}).Loop());
  nodes.anim->AddState(AnimationClip("close-idle")
                           .Animate("", Animated::RotationZ, {{0, 0}, {0.1f, 8}, {0.2f, -8}, {0.3f, 0}, {1.2f, 0}})
                           .Loop());
  nodes.imgProgress = kit::ProgressBar(slot, "Progress", {Cell::kPlate.x, Cell::kPlate.y, Cell::kPlate.width - 6, 22},
                                       kit::Tone::Purple);
  nodes.valueTex = kit::Label(slot, "Value", "", Cell::kPlate, kit::Outlined(Cell::kLabelSize));
  slot.AddComponent<ModelChestControl>(nodes);
}

}  // namespace economy
