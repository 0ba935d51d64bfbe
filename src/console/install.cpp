/*
 * Wires the console layer into the game: label overrides and templates are registered at once,
 * while the three developer components wait for the main scene's startup hook, because their
 * objects are created on the current engine.
 */
#include "console/install.h"

#include "console/dev_assistant_gui.h"
#include "console/gm_hot_key.h"
#include "console/gm_templates.h"
#include "console/gm_user_label_getters.h"
#include "console/test_pop_gift.h"
#include "engine/engine.h"
#include "shell/boot/startup_hooks.h"

namespace console {
namespace {

// The main scene's developer aids.
void AddToMainScene() {
  engine::Engine& engine = engine::Engine::Current();
  engine.CreateObject("GMHotKey")->AddComponent<GMHotKey>();
  engine.CreateObject("DevAssistantGUI")->AddComponent<DevAssistantGUI>();
  engine.CreateObject("TestPopGift")->AddComponent<TestPopGift>();
}

}  // namespace

void Install() {
  InstallLabelOverrides();
  RegisterGMTemplates();
  shell::StartupHooks::Add(shell::StartupHook::MainScene, AddToMainScene);
}

}  // namespace console
