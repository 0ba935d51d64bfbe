/*
 * Forwards the puzzle's special-block calls to the manager singleton and attaches the in-game
 * reward display to a layer.
 */
#include "activities/specialblock/special_block_ports.h"

#include "activities/activities.h"
#include "activities/specialblock/special_block_reward_manager.h"
#include "activities/specialblock/special_reward_in_game_scene.h"
#include "engine/scene_object.h"

namespace activities {

bool SpecialBlocks::IsUnlockAssimilationBlock() { return SpecialBlockRewardManager::Instance().IsUnlockAssimilationBlock(); }

void SpecialBlocks::OnProductsCollect(int productId, std::function<void()> callBack) {
  SpecialBlockRewardManager::Instance().OnProductsCollect(productId, std::move(callBack));
}

// The play scene's special-block calls.
void Activities::ShowSpecialRewardLayer(engine::SceneObject& layer) {
  // A second component on the same layer would subscribe to the direct-reward event again and fly
  // the icons twice, so repeated calls leave the first in place.
  if (!layer.GetComponent<SpecialRewardInGmaeScene>()) SpecialRewardInGmaeScene::Build(layer);
}

}  // namespace activities
