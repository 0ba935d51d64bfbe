/*
 * Joins the level flow to the rest of the program at startup, by handing over a gift port, a
 * table, a template and callbacks for data loading and boot. The singletons are reached only
 * inside the callbacks, so registering them does not yet touch the managers.
 */
#include "play/flow/install_flow.h"

#include "data/config/config_manager.h"
#include "engine/resources.h"
#include "play/flow/game_manager.h"
#include "play/flow/revive_controller.h"
#include "play/flow/revive_manager.h"
#include "play/flow/win_fireworks.h"
#include "play/ports/gift_port.h"
#include "puzzle/difficulty/hard_difficulty_manager.h"
#include "puzzle/ports/gift_port.h"
#include "shell/boot/startup_hooks.h"

namespace play {

using data::ConfigManager;
using data::DataInit;

namespace {

// The gift offers answer one port, play's; the model's trigger is passed on to it.
class MergeGifts final : public puzzle::GiftPort {
 public:
  // Passes the same trigger position as UseFreezeProp, so the gift offers treat both alike.
  void TryAutoPopGiftInGame() override {
    engine::Service<play::GiftPort>().TryAutoPopGift(GiftTriggerPosition::UsingPropAfterInGameScene, nullptr);
  }
};

}  // namespace

void InstallFlow() {
  engine::Provide<puzzle::GiftPort>(std::make_unique<MergeGifts>());
  ConfigManager::Attach<ReviveConfig>();
  ConfigManager::OnDataInit(DataInit::ReviveManager, [] { ReviveManager::Instance().InitData(); });
  ConfigManager::OnDataInit(DataInit::GameManager, [] { GameManager::Instance().InitData(); });
  ConfigManager::OnDataInit(DataInit::ReviveController, [] { ReviveController::Instance().InitData(); });
  // Goes straight to CreateLevel, so the first level skips the energy check of NewLevel.
  shell::StartupHooks::Set(shell::StartupHook::FirstLevel, [] { GameManager::Instance().CreateLevel(); });
  shell::StartupHooks::Set(shell::StartupHook::HardDifficulty,
                           [] { puzzle::HardDifficultyManager::Instance().InitData(); });
  // ShowFireworks loads its effect by this same path, so the two must stay equal.
  engine::Service<engine::Resources>().RegisterTemplate(kWinFireworkEffectPath, BuildWinFireworkEffect);
}

}  // namespace play
