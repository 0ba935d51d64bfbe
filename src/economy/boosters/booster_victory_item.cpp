/*
 * Fills one track step's reward cells from a list of booster pairs and shows its marker when the
 * manager's current step equals its own index.
 */
#include "economy/boosters/booster_victory_item.h"

#include "economy/boosters/booster_info_manager.h"
#include "engine/scene_object.h"

namespace economy {

void BoosterVictoryItem::SetInfo(const BoosterPairs& rewards) {
  for (std::size_t i = 0; i < RewardItems.size(); ++i) {
    if (!RewardItems[i]) continue;
    // With three cells and two rewards the third cell is hidden; rewards past the last cell are
    // not drawn.
    const bool shown = i < rewards.size();
    RewardItems[i]->Object().SetActive(shown);
    if (shown) RewardItems[i]->Init(static_cast<int>(rewards[i].first), rewards[i].second);
  }
}

void BoosterVictoryItem::SetFigureAnimation() {
  if (reached_) reached_->SetActive(BoosterInfoManager::Instance().CurrentStep() == Index);
}

}  // namespace economy
