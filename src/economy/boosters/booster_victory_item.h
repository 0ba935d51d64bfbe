#pragma once
// One step of the win-streak track: the boosters it adds to the next level.
#include <vector>

#include "economy/boosters/booster_tables.h"
#include "economy/rewards/reward_item.h"
#include "engine/component.h"

namespace economy {

class BoosterVictoryItem final : public engine::Component {
 public:
  BoosterVictoryItem(int index, std::vector<engine::Handle<RewardItem>> rewardItems, engine::SceneObject* reached)
      : Index(index), RewardItems(std::move(rewardItems)), reached_(reached) {}

  const int Index;  // the step, from 1
  std::vector<engine::Handle<RewardItem>> RewardItems;

  void SetInfo(const BoosterPairs& rewards);
  // Marks the step the player stands on.
  void SetFigureAnimation();
  void OnStarted() override { SetFigureAnimation(); }

 private:
  engine::Handle<engine::SceneObject> reached_;
};

}  // namespace economy
