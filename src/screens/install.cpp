/*
 * Plugs the screens into the rest of the program: configuration tables, start-up callbacks,
 * services and templates. Other code reaches the screens through the ports provided here and
 * through template paths, so it needs no direct link to these classes.
 */
#include "screens/install.h"

#include "data/config/config_manager.h"
#include "screens/home/background_controller.h"
#include "screens/home/background_tables.h"
#include "screens/home/home_art.h"
#include "screens/home/home_screen.h"
#include "screens/home/home_templates.h"
#include "screens/levelend/level_end_templates.h"
#include "screens/levelend/win_dialogs.h"
#include "screens/settings/settings_templates.h"
#include "screens/themes/resource_config.h"
#include "screens/themes/skin_system_manager.h"
#include "shell/boot/startup_hooks.h"

namespace screens {

void Install() {
  using data::ConfigManager;
  ConfigManager::Attach<ResourceConfig, BackgroundConst, BackGroundResourceConfig, PosterDataConfig>();
  // The two InitData calls are handed over as callbacks, not made here.
  ConfigManager::OnDataInit(data::DataInit::BackgroundController, [] { BackgroundController::Instance().InitData(); });
  shell::StartupHooks::Set(shell::StartupHook::SkinSystem, [] { SkinSystemManager::Instance().InitData(); });
  // The three ports must be provided before code asks for them; the top bar's store button, for
  // one, uses HomeScreenPort.
  engine::Provide<shell::HomeScreenPort>(std::make_unique<HomeScreen>());
  engine::Provide<play::ProgressPort>(std::make_unique<ScreensProgress>());
  engine::Provide<play::WinDialogsPort>(std::make_unique<WinDialogs>());
  RegisterHomeArt();
  RegisterHomeTemplates();
  RegisterSettingsTemplates();
  RegisterLevelEndTemplates();
  RegisterWinDialogTemplates();
}

}  // namespace screens
