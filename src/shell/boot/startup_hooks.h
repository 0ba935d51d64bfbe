#pragma once
// The calls that start-up makes into later layers. A layer's Install() fills its own; an empty one is passed over.
#include <functional>
#include <map>

#include "engine/services.h"

namespace shell {

// In call order.
enum class StartupHook {
  PlayerDataReady,   // EnergyManager.Init, once the local save is loaded; the constants may not be yet
  ConstantsReady,    // right after cf_const has been read
  SkinSystem,        // SkinSystemManager.InitData
  StarActivityRank,  // StarActivityManager.UpdateRankConfig
  AdRewardBox,       // AdRewardBoxManager.UpdateInfo
  BattlePass,        // BattlePassController.RefreshData
  HardDifficulty,    // HardDifficultyManager.InitData, after the platform's event tables
  MonthIssue,        // RankManager.RequestMonthIssue, at the end of loading
  NoviceProps,       // RewardManager.AddNoviceProps
  FirstLevel,        // GameManager.CreateLevel, for a player who has passed no level
  MainScene,         // apart from the order: the main scene's persistent services (VibrationController)
};

class StartupHooks {
 public:
  static void Set(StartupHook hook, std::function<void()> call) { Calls()[hook] = std::move(call); }
  // Runs `call` after what the hook does already.
  static void Add(StartupHook hook, std::function<void()> call) {
    std::function<void()>& slot = Calls()[hook];
    if (!slot) {
      slot = std::move(call);
      return;
    }
    slot = [first = std::move(slot), then = std::move(call)] {
      first();
      then();
    };
  }
  static void Run(StartupHook hook) {
    if (const auto call = Calls()[hook]) call();
  }

 private:
  static std::map<StartupHook, std::function<void()>>& Calls() { return engine::Service<StartupHooks>().calls_; }

  std::map<StartupHook, std::function<void()>> calls_;
};

}  // namespace shell
