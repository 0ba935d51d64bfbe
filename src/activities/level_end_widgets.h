#pragma once
// The one provider of the level-end screens' widgets: each feature (pig bank, gifts, activities) adds the overrides
// it fills; the rest keep the port's empty slots.
#include "screens/ports/level_end_widgets_port.h"

namespace activities {

class LevelEndWidgets final : public screens::LevelEndWidgetsPort {
 public:
  // Victories.
  bool ShowVictoriesBanner(Slot& slot, std::function<void(bool)> go) override;

  // Road to riches.
  void ShowRoadVictoryInfo(Slot& slot) override;
  void AnimateRoad(Slot& slot) override;
  void ShowRoadFailInfo(Slot& slot) override;

  // The winning-streak medal ranking.
  void ShowMedalFailTips(Slot& one, Slot& two) override;

  // Level turntable: activities/turntable/level_turntable_progress.cpp.
  void ShowTurntableProgress(Slot& slot) override;

  // The no-ads gift's banner.
  void ShowAdFreeBanner(Slot& slot) override;

  // The pig bank and the free gold.
  void ShowPigBank(Slot& slot) override;
  void ShowFreeGold(Slot& slot, std::function<void(bool)> lockClose) override;
};

}  // namespace activities
