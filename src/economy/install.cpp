/*
 * Connects the economy layer to the engine by providing port implementations, attaching
 * configuration types, registering dialog templates and setting start-up callbacks. Little of the
 * layer's own work happens during the call: the callbacks look up their singletons when they run,
 * so the managers load their data at their own data step or hook. Install sets up energy, rewards,
 * boosters and props itself and leaves the savings features to a helper.
 */
#include "economy/install.h"

#include "data/config/config_manager.h"
#include "economy/adboxes/ad_break_box.h"
#include "economy/adboxes/ad_reward_box_tip.h"
#include "economy/adboxes/merged_ad_boxes.h"
#include "economy/adboxes/turn_ads_control.h"
#include "economy/adboxes/victory_get_ad_box.h"
#include "economy/boosters/booster_ports.h"
#include "economy/boosters/booster_templates.h"
#include "economy/boosters/win_streak_badge.h"
#include "economy/chest/model_chest_config.h"
#include "economy/energy/energy_admission.h"
#include "economy/pigbank/end_pig_bank_dialog.h"
#include "economy/pigbank/pig_bank_dialog.h"
#include "economy/pigbank/pig_bank_manager.h"
#include "economy/props/prop_dialog_templates.h"
#include "economy/props/prop_offers.h"
#include "economy/rewards/reward_manager.h"
#include "economy/rewards/reward_templates.h"
#include "economy/userlevel/use_level_reward_dialog.h"
#include "economy/userlevel/user_level_score.h"
#include "shell/boot/startup_hooks.h"

namespace economy {

namespace {

// The pig bank, the player level, the star chest and the ad reward boxes.
void InstallSavings() {
  using data::ConfigManager;
  using data::DataInit;

  // PigBankManager::InitData reads PigConst and the tier table back through ConfigManager and
  // keeps the bank locked when either is null, so both belong in this list.
  ConfigManager::Attach<GoldPigBankDataConfig, PigConst, UserLevelDataConfig, UserLevelConst, ModelChestConfig,
                        ShopAdBoxConfig, VictoryRewardConst>();
  // This manager has two entries that do different work: InitData at its data step, and UpdateInfo
  // at the start-up hook below. One does not stand in for the other.
  ConfigManager::OnDataInit(DataInit::AdRewardBoxManager, [] { AdRewardBoxManager::Instance().InitData(); });
  shell::StartupHooks::Set(shell::StartupHook::AdRewardBox, [] { AdRewardBoxManager::Instance().UpdateInfo(); });
  engine::Provide<data::MergedFeaturesPort>(std::make_unique<MergedFeatures>());
  // InitData also picks the tier from the number of banks bought, so this step needs the player's
  // records as well as the configuration tables.
  ConfigManager::OnDataInit(DataInit::PigBankManager, [] { PigBankManager::Instance().InitData(); });
  ConfigManager::OnDataInit(DataInit::UserLevelRewardManager, [] { UserLevelRewardManager::Instance().InitData(); });
  engine::Provide<puzzle::UserLevelPort>(std::make_unique<UserLevelScore>());
  RegisterUserLevelTemplates();
  RegisterPigBankTemplates();
  RegisterEndPigBankDialogTemplate();
  RegisterAdBreakBoxTemplate();
  RegisterVictoryGetAdBoxTemplate();
  RegisterTurnAdsControlTemplate();
  RegisterAdRewardBoxTipTemplate();
  engine::Provide<play::VictoryAdBoxPort>(std::make_unique<VictoryAdBox>());
}

}  // namespace

void Install() {
  using shell::StartupHook;
  using shell::StartupHooks;

  // The interface belongs to the play namespace and the implementation to this one, so callers can
  // ask for the port without knowing the economy class. Ownership passes on with the unique_ptr,
  // here and for the other ports.
  engine::Provide<play::EnergyPort>(std::make_unique<EnergyAdmission>());
  // The catch-up needs the energy constants, which load after the player's data.
  for (const StartupHook hook : {StartupHook::PlayerDataReady, StartupHook::ConstantsReady})
    StartupHooks::Set(hook, [] { EnergyManager::Instance().Init(); });
  StartupHooks::Set(StartupHook::NoviceProps, [] { RewardManager::Instance().AddNoviceProps(); });
  RegisterRewardTemplates();

  using data::ConfigManager;
  ConfigManager::Attach<BoosterConst, VictoryBoosterConst, VictoryBoosterRewardConfig,
                        VictoryBoosterDifficultChangeConfig>();
  // Instance() is called inside the callback, so installing does not itself touch the manager; its
  // data is read when the step runs.
  ConfigManager::OnDataInit(data::DataInit::BoosterInfoManager, [] { BoosterInfoManager::Instance().InitData(); });
  engine::Provide<play::LevelBoosterPort>(std::make_unique<LevelBoosters>());
  engine::Provide<puzzle::BoosterPort>(std::make_unique<BoosterValues>());
  RegisterBoosterTemplates();
  RegisterWinStreakBadgeTemplate();
  engine::Provide<play::PropOfferPort>(std::make_unique<PropOffers>());
  RegisterPropDialogTemplates();
  InstallSavings();
}

}  // namespace economy
