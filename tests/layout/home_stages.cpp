#include "engine/scene_object.h"
#include "layout/screen_stages.h"
#include "screens/home/scene_main.h"
#include "screens/home/scene_main_bottom.h"
#include "screens/settings/settings_control.h"
#include "shell/ui/layer_enum.h"
#include "shell/ui/scene_mgr.h"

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

}  // namespace

std::vector<Stage> HomeStages() {
  return {
      {screens::SceneMain::kPath, Where::Home, [](const Wait&) { return Home(); }},
      Tab(SceneMainBottom::kShopTab, "Shop"),
      Tab(SceneMainBottom::kTeamTab, "Team"),
      Tab(SceneMainBottom::kEnergyTab, "GetEnergy"),
      Tab(SceneMainBottom::kRankingTab, "Ranking"),
      Settings(screens::SettingsControl::kPath, "Top/Settings"),
      Settings("Prefabs/SettingsDialog", "Bottom/Setting"),
      {"Prefabs/SettingsDialogChristmas", Where::Home,
       [](const Wait&) {
         shell::SceneMgr::AddTopNode("Prefabs/SettingsDialogChristmas");
         return ContentOf(shell::LayerEnum::Popup);
       }},
  };
}

}  // namespace layout
