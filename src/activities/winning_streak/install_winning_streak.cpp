/*
 * Hooks the winning streak ranking into the game by attaching its tables, registering its data
 * initialisation and installing its screens.
 */
#include "activities/winning_streak/install_winning_streak.h"

#include "activities/winning_streak/winner_streak_rank_manager.h"
#include "activities/winning_streak/winning_streak_screens.h"
#include "data/config/config_manager.h"

namespace activities {

void AttachWinningStreakConfigs() {
  data::ConfigManager::Attach<WinningStreakConst, WinningStreakRankingRewardConfig, RankAIPlayerNameConfig,
                              WinningStreakRankingAIFixedGrowthDataConfig,
                              WinningStreakRankingAISpecialGrowthDataConfig>();
}

void InstallWinningStreak() {
  using data::ConfigManager;
  // The tables come first, because InitData, run later by the callback below, fetches them with
  // GetConfig.
  AttachWinningStreakConfigs();
  ConfigManager::OnDataInit(data::DataInit::WinnerStreakRankManager,
                            [] { WinnerStreakRankManager::Instance().InitData(); });
  InstallWinningStreakScreens();
}

}  // namespace activities
