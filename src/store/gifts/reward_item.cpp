/*
 * Fills a row with reward cells. FillRewardItems parses the item text, makes one cell from the
 * template for each pair and lets RewardItem::Init set its picture and count.
 */
#include "store/gifts/reward_item.h"

#include "data/prop_id.h"
#include "engine/resources.h"
#include "engine/scene_object.h"
#include "engine/services.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/text/format.h"
#include "shell/assets/load_mgr.h"
#include "store/purchase/stores_mgr.h"

namespace store {

RewardItem::RewardItem(engine::Image* icon, engine::Text* value) : iconImg_(icon), valueTex_(value) {}

void RewardItem::Init(int propId, int value) {
  if (iconImg_) iconImg_->SetSprite(shell::LoadMgr::LoadSprite(foundation::Format("Sprites/Icon/prop{0}", propId)));
  // A value of 30 reads "30m" for EnergyTime and "x30" for other props.
  if (valueTex_)
    valueTex_->SetText(foundation::Format(propId == static_cast<int>(data::PropID::EnergyTime) ? "{0}m" : "x{0}", value));
}

void FillRewardItems(engine::SceneObject& parent, const std::string& items, int storeId) {
  // Only adds cells: a second call on the same parent puts its cells after the first ones.
  for (const auto& [propId, count] : ParseItems(items, storeId)) {
    engine::SceneObject* cell = engine::Service<engine::Resources>().Instantiate(RewardItem::kPath, &parent);
    // A cell that could not be made is skipped, and the rest of the row is still filled.
    if (RewardItem* item = cell ? cell->GetComponent<RewardItem>() : nullptr) item->Init(propId, count);
  }
}

}  // namespace store
