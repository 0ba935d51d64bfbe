#pragma once
// The one provider of play::ActivitiesPort: each activity adds the overrides it answers and forwards them to its
// manager; the rest keep the port's defaults.
#include "play/ports/activities_port.h"

namespace activities {

class Activities final : public play::ActivitiesPort {
 public:
  // Victories.
  void SetVictoriesData(bool isWin) override;
  bool IsVictoriesRunning() override;
  std::string VictoriesRewardBoxName() override;
  int JudgeVictoriesAutoEject() override;

  // Road to riches.
  void AddRoadToRichesProgress() override;
  void ClearRoadToRichesProgress() override;
  void RefreshRoadToRiches() override;
  bool IsRoadToRichesOpen() override;
  bool IsOnRoadToRiches() override;
};

}  // namespace activities
