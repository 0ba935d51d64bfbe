#include "economy/install.h"

#include "data/config/config_manager.h"
#include "economy/boosters/booster_ports.h"
#include "economy/boosters/booster_templates.h"
#include "economy/energy/energy_admission.h"
#include "economy/props/prop_dialog_templates.h"
#include "economy/props/prop_offers.h"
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

  using data::ConfigManager;
  ConfigManager::Attach<BoosterConst, VictoryBoosterConst, VictoryBoosterRewardConfig,
                        VictoryBoosterDifficultChangeConfig>();
  ConfigManager::OnDataInit(data::DataInit::BoosterInfoManager, [] { BoosterInfoManager::Instance().InitData(); });
  engine::Provide<play::LevelBoosterPort>(std::make_unique<LevelBoosters>());
  engine::Provide<puzzle::BoosterPort>(std::make_unique<BoosterValues>());
  RegisterBoosterTemplates();
  engine::Provide<play::PropOfferPort>(std::make_unique<PropOffers>());
  RegisterPropDialogTemplates();
}

}  // namespace economy
