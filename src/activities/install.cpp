/*
 * Brings up the activities: first the two ports for play and the level-end screens, then the
 * features' own installers, and last the listener for server time. The road and gold-block
 * installers register callbacks for data initialisation, so their managers need no loaded tables
 * while this runs.
 */
#include "activities/install.h"

#include <memory>

#include "activities/activities.h"
#include "activities/battle_pass/install_battle_pass.h"
#include "activities/common/activity_clock.h"
#include "activities/endless_treasure/endless_treasure_install.h"
#include "activities/goldblock/install_gold_blocks.h"
#include "activities/specialblock/install_special_block.h"
#include "activities/turntable/install_turntable.h"
#include "activities/level_end_widgets.h"
#include "activities/road_to_riches/road_to_riches_install.h"
#include "activities/victories/victories_install.h"
#include "activities/star_league/install_star_league.h"
#include "activities/winning_streak/install_winning_streak.h"
#include "activities/savings_entrances.h"
#include "engine/services.h"
#include "foundation/events/dispatcher_mgr.h"

namespace activities {

void Install() {
  engine::Provide<play::ActivitiesPort>(std::make_unique<Activities>());
  engine::Provide<screens::LevelEndWidgetsPort>(std::make_unique<LevelEndWidgets>());
  InstallRoadToRiches();
  InstallVictories();
  InstallEndlessTreasure();
  InstallStarLeague();
  InstallWinningStreak();
  InstallGoldBlocks();
  InstallSpecialBlock();
  InstallTurntable();
  InstallBattlePass();
  RegisterSavingsEntrances();
  // The road to riches depends on this clock: its RefreshActivity starts no period while
  // ActivityClock is pending.
  foundation::DispatcherMgr::OnG("ServerTimeSynced", &ActivityClock::RememberServerTime);
}

}  // namespace activities
