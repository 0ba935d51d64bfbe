/*
 * Starts the loading chain, mirrors its progress events on a bar and a label, and moves on to the
 * main scene when the chain calls back. The subscription is made before StartLoading, so that
 * progress reported during that call is not missed.
 */
#include "shell/boot/scene_loading.h"

#include "data/db.h"
#include "data/ports/analytics_port.h"
#include "data/records/ads_data.h"
#include "data/records/user.h"
#include "foundation/text/format.h"
#include "foundation/time/time_manager.h"
#include "shell/boot/application_loader.h"
#include "shell/boot/startup_hooks.h"
#include "shell/ui/scene_mgr.h"

namespace shell {

void SceneLoading::OnStarted() {
  ShowProgress(0);
  subscriber_.Subscribe<LoadingProgressUpdated>(this, &SceneLoading::OnLoadingProgressUpdated);
  // A handle instead of `this`, because the screen may be gone when loading ends; _jumpScene tests
  // it.
  ApplicationLoader::StartLoading([screen = engine::Handle(this)] { _jumpScene(screen); });
}

void SceneLoading::ShowProgress(float progress) {
  imgProgress_->SetFillAmount(progress);
  // Progress is a fraction: 0.5 fills half the bar and reads 50.00%.
  textProgress_->SetText(foundation::Format("{0:##0.00}%", progress * 100));
}

void SceneLoading::_jumpScene(engine::Handle<SceneLoading> screen) {
  SceneMgr::LoadMainScene([] {
    const bool isNew = data::DB::AdsData().PlayDaysToday() == 1;
    engine::Service<data::AnalyticsPort>().Track("Start_Begin_Game", {{"IsNew", isNew}}, false);
    foundation::TimeManager::Instance().GetServerTime();
  });
  StartupHooks::Run(StartupHook::NoviceProps);
  if (data::DB::User().MaxPassedLevel() == 0) StartupHooks::Run(StartupHook::FirstLevel);

  // When the first level's door has taken this screen's place, it stays to open the level.
  LayerControllerBase* layer = LayerManager::Instance().GetLayerController(LayerEnum::Load);
  // CloseCurrent acts on whatever is current, so this screen must still be it.
  if (screen && layer->CurrentContent() == screen.Get()) layer->CloseCurrent();
}

}  // namespace shell
