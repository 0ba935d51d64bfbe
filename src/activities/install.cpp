#include "activities/install.h"

#include <memory>

#include "activities/activities.h"
#include "activities/level_end_widgets.h"
#include "activities/star_league/install_star_league.h"
#include "activities/winning_streak/install_winning_streak.h"
#include "engine/services.h"

namespace activities {

void Install() {
  engine::Provide<play::ActivitiesPort>(std::make_unique<Activities>());
  engine::Provide<screens::LevelEndWidgetsPort>(std::make_unique<LevelEndWidgets>());
  InstallStarLeague();
  InstallWinningStreak();
}

}  // namespace activities
