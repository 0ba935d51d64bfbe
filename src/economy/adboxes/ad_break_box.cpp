/*
 * Puts a short notice in front of a step, driven by two alerts that Show sets and OnDestroyed
 * cancels. When the notice cannot be shown, the step runs without it. The box is built from the
 * template registered under kPath, so RegisterAdBreakBoxTemplate has to run before the first
 * notice.
 */
#include "economy/adboxes/ad_break_box.h"

#include "data/config/common_const.h"
#include "data/config/config_manager.h"
#include "engine/resources.h"
#include "engine/scene_object.h"
#include "engine/services.h"
#include "foundation/time/time_manager.h"
#include "shell/kit/kit.h"
#include "shell/ui/layer_enum.h"
#include "shell/ui/scene_mgr.h"

namespace economy {

namespace kit = shell::kit;

void AdBreakBox::ShowAdBreakBox(std::function<void()> callBack) {
  const int seconds = data::ConfigManager::GetConfigOrEmpty<data::CommonConst>().AdBreakCD;
  AdBreakBox* box = seconds > 0 ? shell::SceneMgr::AddNode<AdBreakBox>(kPath, shell::LayerEnum::Tip) : nullptr;
  // A failed AddNode takes the same path as a wait of zero.
  if (!box) {
    if (callBack) callBack();
    return;
  }
  box->Show(static_cast<float>(seconds), std::move(callBack));
}

void AdBreakBox::Show(float cdTime, std::function<void()> action) {
  _Open();
  auto& time = foundation::TimeManager::Instance();
  alertCallId1_ = time.SetupAlert(cdTime, this, [action = std::move(action)] {
    if (action) action();
  });
  // With 3 seconds configured, the step runs at 3 and the box closes at 4.
  alertCallId2_ = time.SetupAlert(cdTime + 1, this, [this] { Close(); });
}

void AdBreakBox::OnDestroyed() {
  auto& time = foundation::TimeManager::Instance();
  // Cancelling here keeps the step from running after an early close, and the second alert from
  // calling Close on a destroyed box.
  time.CancelAlert(alertCallId1_);
  time.CancelAlert(alertCallId2_);
  DialogBase::OnDestroyed();
}

void RegisterAdBreakBoxTemplate() {
  engine::Service<engine::Resources>().RegisterTemplate(AdBreakBox::kPath, [](engine::SceneObject& root) {
    kit::Stretch(root);
    engine::SceneObject* panel = &kit::Panel(root, "Root", kit::Skin::Dialog, {0, 0, 520, 260})->Object();
    kit::Picture(panel, "Icon", kit::Icon::Video, {0, 40, 90, 90}, kit::kNavy);
    kit::Caption(panel, "Text", "Language1520", {0, -60, 460, 80}, {34});
    root.AddComponent<AdBreakBox>(panel);
  });
}

}  // namespace economy
