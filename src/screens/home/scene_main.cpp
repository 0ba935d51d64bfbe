/*
 * Makes the home screen reachable through one live instance from creation to destruction, and ties
 * it to the messages it follows in between. Background changes reach the picture through an event,
 * and a menu message slides the top and bottom bars out of view or back.
 */
#include "screens/home/scene_main.h"

#include "engine/tween/tweens.h"
#include "foundation/events/dispatcher_mgr.h"
#include "play/flow/game_manager.h"
#include "play/ports/ads_port.h"
#include "play/ports/progress_port.h"
#include "screens/home/background_controller.h"
#include "screens/home/live_instance.h"
#include "shell/ui/layer_enum.h"
#include "shell/ui/layer_manager.h"
#include "shell/widgets/transform_extend.h"

namespace screens {

using foundation::DispatcherMgr;
using shell::TransformExtend;

SceneMain* SceneMain::ins() { return LiveInstance<SceneMain>::Get(); }

bool SceneMain::Showing() {
  return shell::LayerManager::Instance().IsLayerVisible(shell::LayerEnum::Main) &&
         !play::GameManager::Instance().InLevel();
}

void SceneMain::OnCreated() {
  LayerContent::OnCreated();
  LiveInstance<SceneMain>::Set(this);
  subscriber_.Subscribe<BackgroundController::UpdateBackgroundEvent>(
      this, [this](const BackgroundController::UpdateBackgroundEvent&) { UpdateBackground(); });
  DispatcherMgr::On("MainMenuMoveUp", this, &SceneMain::MainMenuMoveUp);
  DispatcherMgr::On("ServerTimeSynced", this, [] { engine::Service<play::ProgressPort>().GetNotice(); });
  // The event reports later changes; this call shows the sprite that is already chosen.
  UpdateBackground();
}

void SceneMain::OnStarted() { engine::Service<play::AdsPort>().HideBanner(); }

void SceneMain::OnDestroyed() {
  // The handlers capture this object, so they are removed before it goes.
  subscriber_.Dispose();
  DispatcherMgr::OffAll(this);
  LiveInstance<SceneMain>::Clear(this);
  LayerContent::OnDestroyed();
}

void SceneMain::UpdateBackground() {
  // Without a background the painted sky behind it shows.
  const engine::SpritePtr& sprite = BackgroundController::Instance().BackGroundSprite();
  if (engine::Image* background = parts_.background.Get()) {
    background->SetSprite(sprite);
    background->Object().SetActive(sprite != nullptr);
  }
}

void SceneMain::MainMenuMoveUp(bool up) {
  for (engine::SceneObject* bar : {parts_.tfTop.Get(), parts_.tfBottom.Get()}) {
    if (!bar) continue;
    const bool top = bar == parts_.tfTop.Get();
    // Drops a move still running, so that two tweens never drive the same bar's position.
    engine::tween::Kill(bar);
    if (up) {
      const float height = TransformExtend::Rect(bar).height;
      const float y = bar->GetTransform().LocalPosition().y;
      // The top bar goes up by its height plus 200, the bottom bar down by its height: bars 130
      // and 150 high move by 330 and 150.
      engine::tween::LocalMoveY(bar, top ? y + height + 200 : y - height, kMoveSeconds);
    } else {
      // Back to its place, from where it went.
      const float away = bar->GetTransform().LocalPosition().y;
      // The resting place is known as anchored y 0, but the tween works on local y. Setting the
      // one and reading the other back gives the tween's target.
      TransformExtend::SetAnchorPosY(bar, 0);
      const float home = bar->GetTransform().LocalPosition().y;
      TransformExtend::SetLocPos(bar, bar->GetTransform().LocalPosition().x, home + away);
      engine::tween::LocalMoveY(bar, home, kMoveSeconds);
    }
  }
}

}  // namespace screens
