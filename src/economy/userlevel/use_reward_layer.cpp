/*
 * Keeps the level bar in step with the stored player level and score. Activation reads whether the
 * feature is on and subscribes to the manager's two messages. A score message slides the fill; a
 * level-up message redraws the bar, blocks touches and opens the reward dialog after a delay. The
 * action that came with the level-up runs when that dialog closes, and the mask is lifted after
 * it.
 */
#include "economy/userlevel/use_reward_layer.h"

#include <algorithm>
#include <string>

#include "data/db.h"
#include "data/records/user_level.h"
#include "economy/userlevel/use_level_reward_dialog.h"
#include "economy/userlevel/user_level_reward_manager.h"
#include "engine/animation/animator.h"
#include "engine/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/events/dispatcher_mgr.h"
#include "foundation/time/time_manager.h"
#include "shell/kit/kit.h"
#include "shell/ui/scene_mgr.h"

namespace economy {
namespace {

using data::DB;
using foundation::DispatcherMgr;
namespace kit = shell::kit;

UserLevelRewardManager& Manager() { return UserLevelRewardManager::Instance(); }

}  // namespace

void UseRewardLayer::OnActivated() {
  SetOpen(Manager().IsOpen());
  UpdateView();
}

void UseRewardLayer::OnDestroyed() {
  fill_.Kill();
  SetOpen(false);
}

void UseRewardLayer::SetOpen(bool open) {
  // Applied before the check for a change: a new layer already counts as closed, yet its bar still
  // has to be hidden when the feature is off.
  nodes_.object->SetActive(open);
  // Without this check, a second activation would subscribe the handlers again.
  if (open == open_) return;
  open_ = open;
  if (!open) return DispatcherMgr::OffAll(this);
  DispatcherMgr::On(UserLevelRewardManager::kScoreMessage, this, &UseRewardLayer::DoAnimation);
  DispatcherMgr::On(UserLevelRewardManager::kLevelUpMessage, this,
                    [this](const std::function<void()>& action) { LevelUp(action); });
}

float UseRewardLayer::Fill() const {
  const int need = Manager().NeedScore();
  // A need of 0 means no next row and gives an empty bar instead of a division by zero. 30 of 120
  // gives 0.25, and 150 of 120 is held at 1.
  return need > 0 ? std::clamp(static_cast<float>(DB::UserLevel().UserScore()) / need, 0.f, 1.f) : 0.f;
}

void UseRewardLayer::UpdateView() {
  // A slide still running would overwrite the amount set below.
  fill_.Kill();
  nodes_.currentLevel->SetText(std::to_string(DB::UserLevel().UserLevel()));
  nodes_.nextLevel->SetText(std::to_string(DB::UserLevel().UserLevel() + 1));
  nodes_.image->SetFillAmount(Fill());
}

void UseRewardLayer::DoAnimation() {
  fill_.Kill();
  engine::Image* image = nodes_.image;
  // Starts from the amount on screen, so a merge during a slide continues it without a jump.
  fill_ = engine::tween::Value(image->FillAmount(), Fill(), kFillSeconds, [image](float x) { image->SetFillAmount(x); });
}

void UseRewardLayer::LevelUp(std::function<void()> action) {
  // The manager has raised the level and cleared the score before its message, so this shows the
  // new level's numbers.
  UpdateView();
  nodes_.levelUpAnimator->Play("upgradebar");
  nodes_.mask->SetActive(true);
  const engine::Handle<UseRewardLayer> self = this;
  foundation::TimeManager::Instance().SetupAlert(kDialogDelay, [self, action = std::move(action)] {
    auto* dialog = shell::SceneMgr::AddTopNode<UseLevelRewardDialog>(UseLevelRewardDialog::kPath);
    // The action runs even if the layer is gone by then; only the mask needs the layer.
    const auto done = [self, action] {
      if (action) action();
      if (self) self->nodes_.mask->SetActive(false);
    };
    // Without its dialog the level's chain goes on at once.
    if (!dialog) return done();
    dialog->SetInfo(Manager().RewardInfo()).AddCloseCallback(done).Show();
  });
}

void BuildUseRewardLayer(engine::SceneObject& holder) {
  UseRewardLayer::Nodes nodes{};
  // Under the level badge, beside the combo bar.
  nodes.object = kit::Node(holder, "Bar", {112, -182, 190, 44, engine::Alignment::TopLeft});
  kit::Panel(nodes.object, "Back", kit::Skin::Plate, {0, 0, 190, 44});
  nodes.image = kit::ProgressBar(nodes.object, "Fill", {0, 0, 120, 20}, kit::Tone::Purple);
  nodes.image->SetFillMethod(engine::FillMethod::Horizontal);
  nodes.currentLevel = kit::Label(nodes.object, "Current", "", {-78, 0, 40, 40}, kit::Outlined(26));
  nodes.nextLevel = kit::Label(nodes.object, "Next", "", {78, 0, 40, 40}, kit::Outlined(26));
  nodes.levelUpAnimator = nodes.object->AddComponent<engine::Animator>();
  // The pulse ends at 0.4 s, before the dialog opens at 0.5 s.
  nodes.levelUpAnimator->AddState(engine::AnimationClip("upgradebar")
                                      .Animate("", engine::Animated::Scale, {{0, 1}, {0.15f, 1.25f}, {0.4f, 1}}));
  nodes.mask = &kit::TouchArea(holder, "LevelUpMask")->Object();
  nodes.mask->SetActive(false);
  // The component sits on the holder, not on the bar it hides, so hiding the bar does not
  // deactivate the layer itself.
  holder.AddComponent<UseRewardLayer>(nodes);
}

}  // namespace economy
