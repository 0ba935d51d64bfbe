/*
 * Chooses the star chest in force, tracks whether the held stars complete it, and pays it out
 * once. The saved record holds the chest's id and its received and completed flags;
 * GetNowModelChest keeps that chest until it is received, then draws a random row. Open calls it
 * first to bring the completed flag up to date, then marks the record received, so the following
 * GetNowModelChest call draws again.
 */
#include "economy/chest/star_chest.h"

#include <algorithm>

#include "data/config/config_manager.h"
#include "data/db.h"
#include "data/player_manager.h"
#include "data/ports/analytics_port.h"
#include "data/prop_id.h"
#include "data/records/bag.h"
#include "data/records/chest.h"
#include "data/store/storage_mgr.h"
#include "economy/rewards/create_reward_dialog.h"
#include "engine/log.h"
#include "engine/services.h"
#include "foundation/helpers/m_math.h"

namespace economy {
namespace {

using data::DB;

int Stars() { return data::PlayerManager::Instance().CurrentStarCount(); }

}  // namespace

const ModelChest* StarChest::GetNowModelChest() {
  const auto& table = data::ConfigManager::GetConfigOrEmpty<ModelChestConfig>();
  if (table.GetRowCount() == 0) {
    engine::Log::Error(" ModelChestTable count is 0");
    return nullptr;
  }
  data::Chest& record = DB::Chest();
  // Id 0 counts as no chest yet; a received chest, or an id the table no longer has, also leads to
  // a new draw.
  const ModelChest* chest = record.Id() != 0 && !record.IsReceived() ? table.FindRow(record.Id()) : nullptr;
  if (!chest) {
    if (record.Id() != 0 && !record.IsReceived())
      engine::Log::Error("Chest.Id " + std::to_string(record.Id()) + " is not in ModelChest: a new chest is drawn");
    chest = &table.Rows()[foundation::MMath::Random(table.GetRowCount())];
    // The new id and the cleared flag belong in one write: with the id alone saved, the old flag
    // would count the new chest as received.
    const auto together = data::StorageMgr::Together();
    record.SetId(chest->Id);
    record.SetIsReceived(false);
  }
  // Worked out again on each call, because the stars can change while the chest stays: with a need
  // of 20, 19 stars leave it incomplete and 20 complete it.
  record.SetIsCompleted(Stars() >= chest->CompletedNum);
  return chest;
}

// std::clamp needs an upper bound no lower than its lower one, so a negative need is raised to 0.
// With a need of 20, 27 stars show as 20.
int StarChest::ShownStars(const ModelChest& chest) { return std::clamp(Stars(), 0, std::max(chest.CompletedNum, 0)); }

bool StarChest::Open(std::function<void()> closed) {
  // An opened chest stays until the next refresh draws another one.
  if (DB::Chest().IsReceived()) return false;
  const ModelChest* chest = GetNowModelChest();
  if (!chest || !DB::Chest().IsCompleted()) return false;
  // Need and items are copied for the dialog's callback, which runs later and so does not depend
  // on a pointer into the config table.
  const int need = chest->CompletedNum;
  const std::string items = chest->RewardItems;
  // The stars spent, the chest opened and its grant: a kill keeps all or none.
  const auto together = data::StorageMgr::Together();
  DB::Chest().SetIsReceived(true);
  // Stars beyond the need go too: 27 stars at a need of 20 leave 0, not 7.
  DB::Bag().SetProp(data::ToString(data::PropID::Star), 0);
  CreateRewardDialog(items, {.sign = ToString(RewardPlaceEnum::Model),
                             .cback =
                                 [need, items, closed = std::move(closed)](bool isAd) {
                                   engine::Service<data::AnalyticsPort>().ModelBox_Reward(isAd ? "Ads" : "Free", need,
                                                                                           items);
                                   if (closed) closed();
                                 },
                             .type = RewardType::Chest,
                             .skinName = "star",
                             .place = play::REWARD_PLACE::AdModelBoxDouble});
  return true;
}

}  // namespace economy
