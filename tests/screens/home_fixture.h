#pragma once
// The running game on its home screen, with test templates for the other tabs and the pop-ups.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/config/cf_const.h"
#include "engine/resources.h"
#include "foundation/events/dispatcher_mgr.h"
#include "screens/home/scene_main_bottom.h"
#include "screens/home/scene_main_content.h"
#include "shell/kit/kit.h"
#include "shell/ui/layer_manager.h"
#include "shell/ui/popup_content.h"
#include "support/pointer_driver.h"
#include "support/running_game.h"
#include "support/ui_layers.h"

namespace screens {

using Lines = std::vector<std::string>;
using shell::LayerEnum;
using shell::LayerManager;
using namespace testing_support;

// A queued pop-up that notes its opening; its closing lets the queue go on.
struct NotedPopup : shell::PopupContent {};

inline void RegisterPopup(const std::string& path) {
  engine::Service<engine::Resources>().RegisterTemplate(path, [](engine::SceneObject& root) {
    shell::kit::Stretch(root);
    root.AddComponent<NotedPopup>();
  });
}

struct HomeTest : testing::Test {
  Lines journal;
  void Note(std::string line) { journal.push_back(std::move(line)); }
  Lines TakeJournal() { return std::exchange(journal, {}); }

  // Boots onto the home screen; `prepare` runs before the first frame.
  void Boot(std::function<void()> prepare = nullptr, int passedLevel = 4) {
    game.emplace(GameOptions{.passedLevel = passedLevel, .prepare = [this, prepare] {
                               foundation::DispatcherMgr::On("Change_Module_End_Event", this, [this](int tag) {
                                 Note("end " + std::to_string(tag));
                               });
                               foundation::DispatcherMgr::On("Change_Module_Event", this, [this] { Note("change"); });
                               if (prepare) prepare();
                             }});
  }
  ~HomeTest() override {
    foundation::DispatcherMgr::OffAll(this);
    game.reset();
  }

  // As after a level: the home layer hides and shows again.
  void Revisit() {
    LayerManager::Instance().SetLayerVisible(LayerEnum::Main, false);
    game->Frames(1);
    LayerManager::Instance().SetLayerVisible(LayerEnum::Main, true);
    game->Frames(1);
  }
  static SceneMainBottom& Bar() { return *SceneMainBottom::instance(); }
  static SceneMainContent* Content() {
    engine::SceneObject* tab = Bar().CurrentContent();
    return tab ? tab->GetComponent<SceneMainContent>() : nullptr;
  }
  static std::string Dialog() { return ContentOn(LayerEnum::Popup); }

  std::optional<RunningGame> game;
};

}  // namespace screens
