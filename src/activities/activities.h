#pragma once
// The one provider of play::ActivitiesPort: each activity adds the overrides it answers and forwards them to its
// manager; the rest keep the port's defaults.
#include "play/ports/activities_port.h"

namespace activities {

class Activities final : public play::ActivitiesPort {
 public:
  // The star league.
  void AddStarLeaguePoints(int stars) override;
};

}  // namespace activities
