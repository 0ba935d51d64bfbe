/*
 * Builds the logo scene, the main scene and the loading screen in code and registers the builders
 * under their names. InstallBootScenes has to run before these are loaded. The main scene creates
 * an InitManager, which opens the loading screen by the name it is given here. A reload closes the
 * popup and main layers and comes back to the same loading screen through ScreensReload.
 */
#include "shell/boot/boot_scenes.h"

#include "data/ports/reload_port.h"
#include "engine/engine.h"
#include "engine/resources.h"
#include "engine/ui/backdrop.h"
#include "engine/ui/canvas.h"
#include "shell/boot/init_manager.h"
#include "shell/boot/logo_intro.h"
#include "shell/boot/scene_loading.h"
#include "shell/boot/startup_hooks.h"
#include "shell/boot/title_art.h"
#include "shell/kit/kit.h"
#include "shell/ui/pop_dialog_manager.h"
#include "shell/ui/scene_mgr.h"

namespace shell {
namespace {

void BuildLogoScene(engine::Scene& /*scene*/) {
  engine::SceneObject& root = engine::Canvas::CreateRoot("LogoCanvas")->Object();
  kit::TouchArea(root, "Background", kit::kNavy)->Object().AddComponent<engine::Backdrop>(
      engine::Backdrop::Fit::Stretch);
  auto* logo = kit::Node(root, "Logo", {0, 40, 400, 400})->AddComponent<engine::RawImage>();
  logo->SetTexture(PaintLogo());
  root.AddComponent<LogoIntro>(logo);
}

void BuildMainScene(engine::Scene& scene) {
  scene.Owner().CreateObject("InitManager")->AddComponent<InitManager>(kLoadingScreen);
  StartupHooks::Run(StartupHook::MainScene);
}

void BuildLoadingScreen(engine::SceneObject& root) {
  kit::Stretch(root);
  AddTitleArt(root);
  engine::Image* bar = kit::ProgressBar(root, "Progress", {0, 220, 540, 56, kit::Alignment::Bottom});
  engine::Text* text = kit::Label(root, "Percent", "", {0, 220, 300, 48, kit::Alignment::Bottom}, kit::Outlined(30));
  // The LoadingManager reports changes only, so a first chain that stands at 0 sends no event that
  // would empty the bar.
  bar->SetFillAmount(0);
  root.AddComponent<SceneLoading>(bar, text);
}

class ScreensReload final : public data::ReloadPort {
 public:
  void CloseScreens() override {
    CloseLayer(LayerEnum::Popup);
    PopDialogManager::Clear();
    CloseLayer(LayerEnum::Main);
  }
  void OpenLoadingScreen() override {
    // Two reloads in a row share one run of the chain.
    if (!LoadingManager::Instance().IsLoading()) SceneMgr::LoadScene(kLoadingScreen, LayerEnum::Load);
  }

 private:
  static void CloseLayer(int layer) {
    // A layer may have no controller yet, as Popup gets its own during loading, in
    // ApplicationLoader::InitLayers; then there is nothing to close.
    if (LayerControllerBase* controller = LayerManager::Instance().GetLayerController(layer)) controller->CloseAll();
  }
};

}  // namespace

void InstallBootScenes() {
  engine::Engine::Current().RegisterScene(kLogoScene, BuildLogoScene);
  engine::Engine::Current().RegisterScene(kMainScene, BuildMainScene);
  // The prefix belongs to the template's path alone: InitManager and ScreensReload pass the bare
  // kLoadingScreen.
  engine::Service<engine::Resources>().RegisterTemplate(std::string("Prefabs/Scenes/").append(kLoadingScreen),
                                                        BuildLoadingScreen);
  engine::Provide<data::ReloadPort>(std::make_unique<ScreensReload>());
}

}  // namespace shell
