#ifdef TROVIX_DEV_TOOLS
#include "console/gm_dialog.h"
#endif
#include <memory>

#include "data/db.h"
#include "data/records/bag.h"
#include "economy/energy/energy_manager.h"
#include "engine/scene_object.h"
#include "layout/screen_stages.h"
#include "screens/home/scene_main.h"
#include "screens/home/scene_main_bottom.h"
#include "screens/settings/settings_control.h"
#include "shell/ui/layer_enum.h"
#include "screens/themes/skin_system_manager.h"
#include "shell/ui/scene_mgr.h"
#include "support/pointer_driver.h"

namespace layout {
namespace {

using engine::SceneObject;
using screens::SceneMainBottom;

SceneObject* Home() { return ContentOf(shell::LayerEnum::Main); }

// The home screen with a tab open; the whole screen is checked, bars and all.
Stage Tab(const char* path, const char* button) {
  return {path, Where::Home,
          [button](const Wait& wait) -> SceneObject* {
            if (!Press(std::string("MainScene/Bottom/") + button)) return nullptr;
            wait(1);
            return Home();
          }};
}

// The settings opened by a button of the home screen, on the popup layer.
Stage Settings(const char* path, const char* button) {
  return {path, Where::Home, [button](const Wait& wait) -> SceneObject* {
            if (!Press(std::string("MainScene/") + button)) return nullptr;
            wait(1);
            return ContentOf(shell::LayerEnum::Popup);
          }};
}

// The home tab made again, as a player comes back to it from the store, until it shows that poster: the tab
// picks one of its posters at random each time.
Stage WithPoster(const char* name) {
  return {screens::SceneMain::kPath, Where::Home, [name](const Wait& wait) -> SceneObject* {
            SceneMainBottom* bar = SceneMainBottom::instance();
            for (int i = 0; bar && i < 30; ++i) {
              if (testing_support::FindNode(std::string("Poster/") + name)) return Home();
              bar->ClickBtnShop();
              wait(0.5);
              bar->ClickBtnHome();
              wait(0.5);
            }
            return nullptr;
          }};
}

// The home tab, or another, with the festival's theme switched as its settings switch it.
Stage Festive(const char* path, bool theme, bool (SceneMainBottom::*tab)(shell::MButton*)) {
  return {path, Where::Home, [theme, tab](const Wait& wait) -> SceneObject* {
            auto& skins = screens::SkinSystemManager::Instance();
            if (skins.ThemeStage() != theme) skins.ChangeTheme();
            SceneMainBottom* bar = SceneMainBottom::instance();
            if (!bar || !bar->ClickBtnShop()) return nullptr;
            wait(0.5);
            if (tab != &SceneMainBottom::ClickBtnShop && !(bar->*tab)(nullptr)) return nullptr;
            wait(1);
            return Home();
          }};
}

// The longest window of unlimited energy that the top bar's clock shows with two digits of hours: 99:59:59.
constexpr int64_t kLongestWindow = 100 * 3600 - 1;

// The home screen while energy is unlimited, its window counting down on the top bar's energy plate.
Stage WithUnlimitedEnergy() {
  auto before = std::make_shared<int64_t>(0);
  return {screens::SceneMain::kPath, Where::Home,
          [before](const Wait& wait) {
            *before = data::DB::Bag().EnergyUnlimitedUTCTime();
            data::DB::Bag().SetEnergyUnlimitedUTCTime(0);
            economy::EnergyManager::Instance().AddEnergyUnlimitedTime(kLongestWindow);
            wait(0.5);
            return Home();
          },
          kSettleSeconds, [before] {
            data::DB::Bag().SetEnergyUnlimitedUTCTime(*before);
            economy::EnergyManager::Instance().RefreshEnergyUnlimitedTime();
            economy::EnergyManager::AnnounceUnlimitedTime();
          }};
}

}  // namespace

std::vector<Stage> HomeStages() {
  return {
      {screens::SceneMain::kPath, Where::Home, [](const Wait&) { return Home(); }},
      WithUnlimitedEnergy(),
      WithPoster("FreshGoods"),
      WithPoster("Combo"),
      WithPoster("Stars"),
      Festive(screens::SceneMain::kPath, true, &SceneMainBottom::ClickBtnHome),
      Festive(SceneMainBottom::kShopTab, true, &SceneMainBottom::ClickBtnShop),
      Festive(screens::SceneMain::kPath, false, &SceneMainBottom::ClickBtnHome),
      Tab(SceneMainBottom::kShopTab, "Shop"),
      Tab(SceneMainBottom::kTeamTab, "Team"),
      Tab(SceneMainBottom::kEnergyTab, "GetEnergy"),
      Tab(SceneMainBottom::kRankingTab, "Ranking"),
      Settings(screens::SettingsControl::kPath, "Top/Settings"),
      Settings("Prefabs/SettingsDialog", "Bottom/Setting"),
#ifdef TROVIX_DEV_TOOLS
      // The developer console, as its key opens it.
      {console::GMDialog::kPath, Where::Home,
       [](const Wait&) -> SceneObject* {
         console::GMDialog* dialog = console::GMDialog::Open();
         return dialog ? &dialog->Object() : nullptr;
       }},
#endif
      {"Prefabs/SettingsDialogChristmas", Where::Home,
       [](const Wait&) {
         shell::SceneMgr::AddTopNode("Prefabs/SettingsDialogChristmas");
         return ContentOf(shell::LayerEnum::Popup);
       }},
  };
}

}  // namespace layout
