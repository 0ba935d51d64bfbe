/*
 * Moves the bubble to the anchor's world position, then builds one reward cell for each id and
 * count pair under the parent.
 */
#include "economy/rewards/rewards_tip.h"

#include "economy/rewards/reward_item.h"
#include "engine/scene_object.h"

namespace economy {

void RewardsTip::SetRewards(const engine::SceneObject& anchor, const data::IntMap& rewards) {
  tips_->GetTransform().SetWorldPosition(anchor.GetTransform().WorldPosition());
  for (const auto& [id, count] : rewards)
    RewardItem::Build(*rewardParent_, "Reward" + std::to_string(id))->Init(id, count);
}

}  // namespace economy
