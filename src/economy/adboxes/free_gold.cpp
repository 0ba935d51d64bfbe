/*
 * Offers a fixed amount of gold for a rewarded video and counts the uses left in the user record.
 * ShowFreeGold finds or builds the component in a slot, hands it the close lock and calls Init,
 * which shows the offer or hides it. A press goes through ClickAd to the ads port, and the answer
 * comes back to OnVideo. The button and the close lock are held from the press until that answer,
 * whatever it is.
 */
#include "economy/adboxes/free_gold.h"

#include <algorithm>
#include <string>

#include "data/config/cf_const.h"
#include "data/db.h"
#include "data/records/user.h"
#include "data/store/storage_mgr.h"
#include "economy/rewards/create_reward_dialog.h"
#include "economy/rewards/first_answer.h"
#include "engine/scene_object.h"
#include "engine/services.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "foundation/text/format.h"
#include "play/ports/ads_port.h"
#include "shell/kit/kit.h"
#include "shell/widgets/m_button.h"

namespace economy {
namespace {

using data::DB;
namespace kit = shell::kit;

constexpr float kFadeSeconds = 0.5f;

}  // namespace

void FreeGold::OnCreated() {
  nodes_.group->SetAlpha(0);
  nodes_.button->onClick.AddListener(this, &FreeGold::ClickAd);
  Hide(true);
}

// The fade's callback holds a bare pointer to the canvas group, so the tween must not outlive the
// component.
void FreeGold::OnDestroyed() { tw_.Kill(); }

void FreeGold::Hide(bool isHide) { Object().SetActive(!isHide); }

// With no uses left the offer stays hidden and no fade starts; otherwise the group fades in from
// the alpha 0 set in OnCreated.
void FreeGold::Init() {
  const int left = DB::User().SurFreeGoldNum();
  if (left <= 0) return Hide(true);
  Hide(false);
  nodes_.numTex->SetText(std::to_string(left));
  nodes_.rewardTex->SetText(foundation::Format("+{0}", data::cf_const::Instance().freeGoldReward));
  engine::CanvasGroup* group = nodes_.group;
  tw_ = engine::tween::Value(0.f, 1.f, kFadeSeconds, [group](float a) { group->SetAlpha(a); });
}

void FreeGold::ClickAd(shell::MButton*) {
  // Drops a second press until OnVideo clears the flag, so one video runs at a time.
  if (waiting_) return;
  waiting_ = true;
  nodes_.button->SetInteractable(false);
  if (lockCloseBtn) lockCloseBtn(true);
  // One grant per press: a repeated answer changes nothing.
  engine::Service<play::AdsPort>().ShowRewardedVideo(FirstAnswerTo(this, &FreeGold::OnVideo),
                                                     play::REWARD_PLACE::AdGiveCoin);
}

// The button and the lock are released before the result is looked at, so a video that fails can
// be tried again.
void FreeGold::OnVideo(const std::string& result) {
  waiting_ = false;
  nodes_.button->SetInteractable(true);
  if (lockCloseBtn) lockCloseBtn(false);
  if (result != "succ") return;
  // The offer used and its gold granted: a kill keeps both or neither.
  const auto together = data::StorageMgr::Together();
  // Never goes below 0: 3 left becomes 2, 1 becomes 0 and hides the offer, and 0 stays 0.
  const int left = std::max(DB::User().SurFreeGoldNum() - 1, 0);
  DB::User().SetSurFreeGoldNum(left);
  nodes_.numTex->SetText(std::to_string(left));
  if (left == 0) Hide(true);
  // The reward dialog may close after this component is gone; the handle is then empty and cback
  // is not called.
  const engine::Handle<FreeGold> self = this;
  CreateRewardDialog(foundation::Format("0:{0}", data::cf_const::Instance().freeGoldReward),
                     {.sign = "FreeGold", .cback = [self](bool) {
                        if (self && self->cback) self->cback();
                      }});
}

void ShowFreeGold(engine::SceneObject& slot, std::function<void(bool)> lockClose) {
  // An offer already in the slot is reused, so repeated calls do not stack buttons.
  FreeGold* freeGold = slot.GetComponentInChildren<FreeGold>(true);
  if (!freeGold) {
    engine::SceneObject* root = kit::Node(slot, "FreeGold", {0, 0, 300, 96});
    FreeGold::Nodes nodes{};
    nodes.group = root->AddComponent<engine::CanvasGroup>();
    nodes.button = kit::Button(root, "Button", kit::Icon::Video, "", {0, 0, 300, 96}, kit::Tone::Orange);
    nodes.rewardTex = kit::Label(&nodes.button->Object(), "Reward", "", {20, 0, 160, 60}, kit::Outlined(36));
    nodes.numTex = kit::Badge(nodes.button, "Num", {130, 40, 44, 44});  // on the button's corner
    freeGold = root->AddComponent<FreeGold>(nodes);
  }
  freeGold->lockCloseBtn = std::move(lockClose);
  freeGold->Init();
}

}  // namespace economy
