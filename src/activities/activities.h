#pragma once
// The one provider of play::ActivitiesPort: each activity adds the overrides it answers and forwards them to its
// manager; the rest keep the port's defaults.
#include "play/ports/activities_port.h"

namespace activities {

class Activities final : public play::ActivitiesPort {
 public:
  // Gold blocks: activities/goldblock/gold_ports.cpp.
  int GoldBlockCollectCount() override;
  int GoldBlockTotalCount() override;
  void AddGoldBlockAnimation(engine::SceneObject& layer, glm::vec2 start, glm::vec2 end, glm::vec2 offset,
                             int pathMagnification) override;

  // Special reward block: activities/specialblock/special_block_ports.cpp.
  void ShowSpecialRewardLayer(engine::SceneObject& layer) override;

  // Level turntable: activities/turntable/turntable_ports.cpp.
  bool CheckTurntableLevelProgressComplete() override;
  void ShowTurntable(int layer, std::function<void(bool videoWatched)> onClose) override;
};

}  // namespace activities
