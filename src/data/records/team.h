#pragma once
#include "data/store/record_macros.h"
#include "foundation/time/date_time.h"

namespace data {

#define DATA_TEAM_FIELDS(F)                                                                             \
  F(TIME, foundation::DateTime, askEnergyTime, AskEnergyTime, foundation::DateTime::Now(), Save, Local) \
  F(TIME, int64_t, addTeamTime, AddTeamTime, 0, Save, Local) /* UTC seconds */

DATA_DECLARE_ACCESSOR(ITeam, DATA_TEAM_FIELDS);

// When the player joined a team.
class Team final : public ITeam {};

}  // namespace data
