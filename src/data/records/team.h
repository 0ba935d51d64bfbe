#pragma once
#include "data/store/record_macros.h"
#include "foundation/time/date_time.h"

namespace data {

#define DATA_TEAM_FIELDS(F)                                                                                       \
  F(TIME, foundation::DateTime, askEnergyTime, AskEnergyTime, foundation::DateTime::Now(), Save, Local)           \
  F(TIME, int64_t, addTeamTime, AddTeamTime, 0, Save, Local)             /* UTC seconds */                        \
  F(VALUE, int, createTeamCost, CreateTeamCost, 0, Save, Local)          /* gold owed for a team being founded */ \
  F(VALUE, std::string, createTeamName, CreateTeamName, "", Save, Local) /* and that team's name */               \
  F(TIME, int64_t, createTeamTime, CreateTeamTime, 0, Save, Local)       /* and when it was owed: UTC seconds */  \
  F(LIST, std::string, receivingGifts, ReceivingGifts, {}, Save, Local)  /* energy gifts asked for, not added */

DATA_DECLARE_ACCESSOR(ITeam, DATA_TEAM_FIELDS);

// When the player joined a team, and what founding one still owes.
class Team final : public ITeam {};

}  // namespace data
