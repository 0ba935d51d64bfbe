/*
 * Passes stars on to the league's manager as points.
 */
#include "activities/activities.h"
#include "activities/star_league/star_activity_manager.h"

namespace activities {

void Activities::AddStarLeaguePoints(int stars) { StarActivityManager::Instance().AddPoint(stars); }

}  // namespace activities
