/*
 * Shows a reward that the level-up has already put in the bag, so a plain claim adds nothing and a
 * watched video adds the same count once more. SetInfo has to run before Show, which reads the
 * reward's id for its icons. Either button ends in ShowFlyMoney, whose last landing updates the
 * gold counter and leads to Finish. The settled flag lets one choice through, and the closing flag
 * lets Finish run its callback once.
 */
#include "economy/userlevel/use_level_reward_dialog.h"

#include <algorithm>

#include "data/config/config_manager.h"
#include "data/db.h"
#include "data/player_manager.h"
#include "data/records/bag.h"
#include "economy/userlevel/user_level_reward_manager.h"
#include "engine/engine.h"
#include "engine/resources.h"
#include "engine/scene_object.h"
#include "engine/services.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/events/dispatcher_mgr.h"
#include "foundation/helpers/m_math.h"
#include "foundation/text/format.h"
#include "foundation/time/time_manager.h"
#include "play/ports/ads_port.h"
#include "play/props/prop_icon.h"
#include "shell/kit/kit.h"
#include "shell/ui/common_dialogs.h"
#include "shell/widgets/m_button.h"

namespace economy {
namespace {

using data::DB;
using data::PropID;
using engine::Service;
using foundation::DispatcherMgr;
namespace kit = shell::kit;
namespace tween = engine::tween;

constexpr float kButtonsDelay = 0.3f;
constexpr float kButtonsFade = 0.2f;
constexpr float kTitleFade = 0.3f;
constexpr float kIconStagger = 0.01f;
constexpr float kCloseDelay = 0.2f;
constexpr float kFlyIconSize = 72;

// Quadratic curve from a at t = 0 to b at t = 1, pulled towards the control point. With heights 0,
// 100 and 100 the icon is at 75 when t = 0.5, so it climbs early and levels out.
glm::vec3 Bezier(glm::vec3 a, glm::vec3 control, glm::vec3 b, float t) {
  const float u = 1 - t;
  return u * u * a + 2 * u * t * control + t * t * b;
}

}  // namespace

void UseLevelRewardDialog::OnCreated() {
  DialogBase::OnCreated();
  nodes_.btnAd->onClick.AddListener(this, &UseLevelRewardDialog::ClickBtnReceive);
  nodes_.btnContinue->onClick.AddListener(this, &UseLevelRewardDialog::ClickBtnContinue);
  // The buttons start invisible and dead, so no choice can be made before the fade that Show
  // schedules has ended.
  nodes_.canvasGroupBtn->SetAlpha(0);
  nodes_.canvasGroupBtn->SetInteractable(false);
  nodes_.canvasGroupTitle->SetAlpha(0);
  propTargetTransforms_ = {{PropID::Money, nodes_.moneyPropTransform}, {PropID::Hint, nodes_.hintPropTransform}};
}

// Takes the same first entry that the manager's LevelUp pays, so the dialog shows what was paid.
// An empty map leaves the count as it was, 0 on a new dialog, and the claim then closes without
// flying icons.
UseLevelRewardDialog& UseLevelRewardDialog::SetInfo(const data::IntMap& rewards) {
  hasReward_ = !rewards.empty();
  if (hasReward_) {
    const auto& [id, count] = *rewards.begin();
    rewardID_ = static_cast<PropID>(id);
    normalRewardCount_ = count;
  }
  nodes_.rewardCount->SetText(foundation::Format("+{0}", normalRewardCount_));
  return *this;
}

UseLevelRewardDialog& UseLevelRewardDialog::AddCloseCallback(std::function<void()> action) {
  closeCallback_ = std::move(action);
  return *this;
}

void UseLevelRewardDialog::Show() {
  DispatcherMgr::Emit("PauseGame", true);
  ShowMask();
  _Open();
  engine::CanvasGroup* buttons = nodes_.canvasGroupBtn;
  engine::CanvasGroup* title = nodes_.canvasGroupTitle;
  // The buttons wait 0.3 s and fade for 0.2 s, so they answer about half a second after the dialog
  // opens.
  fadeIn_ = tween::DelayedCall(kButtonsDelay, [buttons] {
    tween::Value(0.f, 1.f, kButtonsFade, [buttons](float a) { buttons->SetAlpha(a); }).OnComplete([buttons] {
      buttons->SetInteractable(true);
    });
  }, this);
  tween::Value(0.f, 1.f, kTitleFade, [title](float a) { title->SetAlpha(a); });
  // The level-up has paid the reward: the counter starts from the gold before it.
  starCount_ = DB::Bag().GetProp(PropID::Money) - UserLevelRewardManager::Instance().TakePaidGold();
  nodes_.moneyText->SetText(foundation::Format("{0}", starCount_));
  const engine::SpritePtr icon = play::PropIcon(rewardID_);
  nodes_.rewardIcon->SetSprite(icon);
  nodes_.flyObjectImage->SetSprite(icon);
}

// Lifts the pause that Show has set, by whichever way the dialog goes away.
void UseLevelRewardDialog::OnDeactivated() { DispatcherMgr::Emit("PauseGame", false); }

void UseLevelRewardDialog::OnDestroyed() {
  for (const engine::Tween& fly : flyAnimationList_) fly.Kill();
  fadeIn_.Kill();
  DialogBase::OnDestroyed();
}

void UseLevelRewardDialog::SetButtonsInteractable(bool interactable) {
  nodes_.btnAd->SetInteractable(interactable);
  nodes_.btnContinue->SetInteractable(interactable);
}

// Both buttons stay locked while the video runs. They come back when no video is ready or when it
// ends with a result other than "succ", so the player can still continue without it.
void UseLevelRewardDialog::ClickBtnReceive(shell::MButton*) {
  if (settled_) return;
  SetButtonsInteractable(false);
  play::AdsPort& ads = Service<play::AdsPort>();
  if (!ads.RewardedVideoOk()) {
    shell::CreateMsgBoxDialog("Language135");
    return SetButtonsInteractable(true);
  }
  const engine::Handle<UseLevelRewardDialog> self = this;
  ads.ShowRewardedVideo(
      [self](const std::string& result) {
        // The answer may come after the dialog is gone or after another choice has settled it;
        // then it changes nothing.
        if (!self || self->settled_) return;
        if (result != "succ") return self->SetButtonsInteractable(true);
        self->settled_ = true;
        self->showRewardAd_ = true;
        // Adds the count a second time, as the level-up has paid the first: a reward of 20 adds 20
        // here, and the flight below counts 40.
        if (self->hasReward_ && self->normalRewardCount_ > 0)
          DB::Bag().Modify(self->rewardID_, self->normalRewardCount_, UserLevelRewardManager::kRewardPlace, true);
        UserLevelRewardManager::Instance().UpdateStage();
        self->ShowFlyMoney(self->normalRewardCount_ * 2);
      },
      play::REWARD_PLACE::AdLevelBox);
}

void UseLevelRewardDialog::ClickBtnContinue(shell::MButton*) {
  if (settled_) return;
  SetButtonsInteractable(false);
  const auto* constants = data::ConfigManager::GetConfig<UserLevelConst>();
  // The interstitial needs the constants and a highest passed level at or above the unlock level:
  // with an unlock level of 10, a player at 9 goes straight to Receive.
  const bool interstitial = !showRewardAd_ && constants &&
                            data::PlayerManager::Instance().MaxPassedLevel() >= constants->UserInterstitialUnlockLevel;
  if (!interstitial) return Receive();
  const engine::Handle<UseLevelRewardDialog> self = this;
  // The result is ignored: the reward does not depend on how the interstitial ended.
  Service<play::AdsPort>().ShowUserLevelInterstitial([self](const std::string&) {
    if (self) self->Receive();
  });
}

void UseLevelRewardDialog::Receive() {
  if (settled_) return;
  settled_ = true;
  UserLevelRewardManager::Instance().UpdateStage();
  // The amount is 0 because the level-up has paid this reward; the real count here would pay it
  // twice.
  if (hasReward_) DB::Bag().Modify(rewardID_, 0, UserLevelRewardManager::kRewardPlace, true);
  ShowFlyMoney(normalRewardCount_);
}

// Gold and hints have counters of their own; other ids fly to the shared target.
engine::SceneObject* UseLevelRewardDialog::GetPropTargetTransform() const {
  const auto it = propTargetTransforms_.find(rewardID_);
  return it != propTargetTransforms_.end() ? it->second : nodes_.otherPropTransform;
}

void UseLevelRewardDialog::Finish() {
  if (closing_) return;
  // Set before the callback runs, so a call of Finish from inside the callback does nothing.
  closing_ = true;
  if (closeCallback_) closeCallback_();
  _Close();
}

void UseLevelRewardDialog::ShowFlyMoney(int getCount) {
  // With nothing to fly there is no landing to wait for, so the dialog has to finish here.
  if (getCount <= 0 || !hasReward_) return Finish();
  // The icons are children of the dialog's node and move by local position, so both ends are
  // converted from world space into its space.
  const engine::Transform& space = Object().GetTransform();
  const glm::vec3 start = space.InverseTransformPoint(nodes_.btnAd->Object().GetTransform().WorldPosition());
  const glm::vec3 end = space.InverseTransformPoint(GetPropTargetTransform()->GetTransform().WorldPosition());
  // A reward of 3 flies 3 icons and one of 200 flies 50; the counter still rises by the full
  // amount.
  const int n = std::min(getCount, kMaxFlyingIcons);
  // Shared by the icons' callbacks, as it must outlive this call.
  auto landed = std::make_shared<int>(0);
  for (int i = 0; i < n; ++i) {
    engine::SceneObject* icon =
        &kit::Picture(Object(), "Fly", nodes_.flyObjectImage->GetSprite(), {0, 0, kFlyIconSize, kFlyIconSize})->Object();
    icon->GetTransform().SetLocalPosition(start);
    icon->SetActive(false);
    // The random shift sideways spreads the icons over different arcs, while the control point's
    // height equals the target's.
    const glm::vec3 control{(start.x + end.x) / 2 + foundation::MMath::Random(-100, 101), end.y, start.z};
    const float duration = 0.5f + static_cast<float>(foundation::MMath::Random()) * 0.7f;
    const engine::Handle<engine::SceneObject> node = icon;
    const engine::Handle<UseLevelRewardDialog> self = this;
    auto sequence = tween::MakeSequence(this);
    // Each icon waits hidden for its turn, then shows, flies and lands. The last of 50 starts 49 *
    // 0.01 = 0.49 s after the first.
    sequence.AppendInterval(i * kIconStagger)
        .AppendCallback([node] {
          if (node) node->SetActive(true);
        })
        .Append(tween::Value(0.f, 1.f, duration,
                             [node, start, control, end](float t) {
                               if (node) node->GetTransform().SetLocalPosition(Bezier(start, control, end, t));
                             })
                    .SetEase(engine::Ease::InQuad))
        .AppendCallback([self, node, landed, n, getCount] {
          if (node) node->Owner().Destroy(node.Get());
          // Durations differ, so the icon launched last need not land last. Counting landings lets
          // the one that completes the count go on.
          if (!self || ++*landed < n) return;
          if (self->rewardID_ == PropID::Money)
            self->nodes_.moneyText->SetText(foundation::Format("{0}", self->starCount_ + getCount));
          foundation::TimeManager::Instance().SetupAlert(kCloseDelay, self.Get(), [self] {
            if (self) self->Finish();
          });
        });
    flyAnimationList_.push_back(sequence);
  }
}

}  // namespace economy
