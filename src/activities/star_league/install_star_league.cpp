/*
 * Wires the star league into the program: its tables, its data initialisation, the start-up rank
 * selection, the port through which others refresh it, and its screens. InitData reads the
 * attached tables, and the start-up hook does nothing until InitData has bound them.
 */
#include "activities/star_league/install_star_league.h"

#include "economy/adboxes/merged_ad_boxes.h"

#include <memory>

#include "activities/star_league/star_activity_manager.h"
#include "activities/star_league/star_league_screens.h"
#include "data/config/config_manager.h"
#include "data/ports/account_sync_port.h"
#include "engine/services.h"
#include "shell/boot/startup_hooks.h"

namespace activities {
namespace {

// The one provider of the port: the league on top of the ad boxes' rebuild.
class MergedFeatures final : public economy::MergedFeatures {
 public:
  void RefreshStarLeague() override {
    StarActivityManager& league = StarActivityManager::Instance();
    // A season change comes first, without queueing the ending box. The rank rows follow, because
    // ChangePlayerInfo grows the opponents and sets the rewards from them.
    league.RefreshActivity(false);
    league.UpdateRankConfig();
    league.ChangePlayerInfo();
  }
};

}  // namespace

void AttachStarLeagueConfigs() {
  data::ConfigManager::Attach<StarActivityConst, StarActivityRankConfig, StarActivityRankLimitConfig,
                              StarActivityRewardConfig, StarActivityPointAddConfig>();
}

void InstallStarLeague() {
  using data::ConfigManager;
  AttachStarLeagueConfigs();
  ConfigManager::OnDataInit(data::DataInit::StarActivityManager, [] { StarActivityManager::Instance().InitData(); });
  shell::StartupHooks::Set(shell::StartupHook::StarActivityRank,
                           [] { StarActivityManager::Instance().UpdateRankConfig(); });
  engine::Provide<data::MergedFeaturesPort>(std::make_unique<MergedFeatures>());
  InstallStarLeagueScreens();
}

}  // namespace activities
