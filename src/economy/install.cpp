#include "economy/install.h"

#include "economy/energy/energy_admission.h"
#include "economy/rewards/reward_manager.h"
#include "economy/rewards/reward_templates.h"
#include "shell/boot/startup_hooks.h"

namespace economy {

void Install() {
  using shell::StartupHook;
  using shell::StartupHooks;

  engine::Provide<play::EnergyPort>(std::make_unique<EnergyAdmission>());
  // The catch-up needs the energy constants, which load after the player's data.
  for (const StartupHook hook : {StartupHook::PlayerDataReady, StartupHook::ConstantsReady})
    StartupHooks::Set(hook, [] { EnergyManager::Instance().Init(); });
  StartupHooks::Set(StartupHook::NoviceProps, [] { RewardManager::Instance().AddNoviceProps(); });
  RegisterRewardTemplates();
}

}  // namespace economy
