/*
 * Passes the puzzle's and the play scene's gold-block calls on to the one GoldProductManager, so
 * both sides see the same counts. Nothing is cached here. CanCreateGoldProduct and
 * CanPopGoldProduct are not plain queries: a yes is counted by the manager, so ask once for each
 * decision.
 */
#include "activities/goldblock/gold_ports.h"

#include "activities/activities.h"
#include "activities/goldblock/gold_block_collect_layer.h"
#include "activities/goldblock/gold_product_manager.h"
#include "engine/scene_object.h"

namespace activities {

void GoldProducts::SetGoldProductExist(const std::vector<const puzzle::LevelData*>& stages, bool isLevelOpen,
                                       const std::vector<bool>& isOpens) {
  GoldProductManager::Instance().SetGoldProductExist(stages, isLevelOpen, isOpens);
}

bool GoldProducts::CanCreateGoldProduct(int productSurplus, bool controlCount, int stageIndex) {
  return GoldProductManager::Instance().CanCreateGoldProduct(productSurplus, controlCount, stageIndex);
}

bool GoldProducts::CanPopGoldProduct(bool isInit) { return GoldProductManager::Instance().CanPopGoldProduct(isInit); }

void GoldProducts::AddGoldProduct(puzzle::Product* product) { GoldProductManager::Instance().AddGoldProduct(product); }

// The play scene's gold-block calls.
int Activities::GoldBlockCollectCount() { return GoldProductManager::Instance().CollectCount(); }
int Activities::GoldBlockTotalCount() { return GoldProductManager::Instance().AllGoldBlockCount(); }

void Activities::AddGoldBlockAnimation(engine::SceneObject& layer, glm::vec2 start, glm::vec2 end, glm::vec2 offset,
                                       int pathMagnification) {
  // The flight component is added on the first call and reused afterwards, so all flights started
  // on one layer are run by the same component.
  auto* flights = layer.GetComponent<GoldBlockCollectLayer>();
  if (!flights) flights = layer.AddComponent<GoldBlockCollectLayer>();
  flights->AddAnimation(start, end, offset, pathMagnification);
}

}  // namespace activities
