/*
 * Decides when a special block is created and what merging it pays. InitData loads the rules and
 * reward rows, LevelInit starts a level's counts, and play time and ordinary merges build up the
 * cooldown until a merge meets the conditions and creates a block. Merging that block restarts the
 * cooldown, picks a row, and either grants it directly with an event or hands it to openDialog.
 */
#include "activities/specialblock/special_block_reward_manager.h"

#include "activities/common/shared_draw.h"
#include "data/config/config_manager.h"
#include "data/db.h"
#include "data/prop_id.h"
#include "data/records/bag.h"
#include "data/records/special_block_data.h"
#include "data/records/user.h"
#include "data/store/storage_mgr.h"
#include "engine/log.h"
#include "foundation/events/dispatcher_mgr.h"
#include "foundation/text/format.h"
#include "play/flow/game_manager.h"
#include "play/ports/ads_port.h"
#include "puzzle/model/game_events.h"
#include "puzzle/ports/user_level_port.h"
#include "puzzle/special/special_block_create.h"
#include "puzzle/tables/product_tables.h"

namespace activities {

using data::DB;

void SpecialBlockRewardManager::InitData() {
  using data::ConfigManager;
  specialRewardConst_ = ConfigManager::GetConfig<SpecialRewardConst>();
  const auto* goods = ConfigManager::GetConfig<puzzle::ProductDataConfig>();
  puzzle::SpecialBlockCreate::Instance().InitData(
      goods && specialRewardConst_ ? goods->GetRowData(specialRewardConst_->AssimilationBlockId) : nullptr);
  // Both containers hold pointers into the configuration's rows, so they are emptied and filled
  // again from the current table.
  listSpecialBlockRewards_.clear();
  fixedRewards_.clear();
  const int fixedStage = specialRewardConst_ ? specialRewardConst_->FixedRewardStage : 0;
  for (const SpecialBlockReward& row : ConfigManager::GetConfigOrEmpty<SpecialBlockRewardConfig>().Rows()) {
    // With a FixedRewardStage of 3, rows 1 to 3 are kept by Id for the first rewards and rows from
    // 4 on form the pool for drawing.
    if (row.Id <= fixedStage)
      fixedRewards_[row.Id] = &row;
    else
      listSpecialBlockRewards_.push_back(&row);
  }
  timingStarTime_ = 0;
  // Old listeners go first, here and for the subscriber below; otherwise a second load would count
  // each time change twice.
  foundation::DispatcherMgr::OffAll(this);
  foundation::DispatcherMgr::On("GamePlay_Time_Change", this,
                                [this](float time) { OnGameTimeChange(time); });
  subscriber_.Dispose();
  subscriber_.Subscribe<puzzle::GameLoadedEvent>(this, [this] { LevelInit(); });
}

bool SpecialBlockRewardManager::IsUnlockAssimilationBlock() const {
  // The level being played is one above the highest passed: with an unlock level of 10, having
  // passed 9 is enough.
  return specialRewardConst_ && specialRewardConst_->AssimilationBlockSwitch > 0 &&
         DB::User().MaxPassedLevel() + 1 >= specialRewardConst_->AssimilationBlockUnlockLevel;
}

// The switch is read once per level, so an unlock reached during play counts from the next load.
// Cooldown time and merges are not reset and carry over between levels.
void SpecialBlockRewardManager::LevelInit() {
  coexistingCount_ = levelCreateCount_ = 0;
  assimilationBlockSwitch_ = IsUnlockAssimilationBlock();
}

void SpecialBlockRewardManager::ResetCd() {
  timingStarTime_ = 0;
  collectCount_ = 0;
}

void SpecialBlockRewardManager::OnGameTimeChange(float time) {
  // The value is added, so the event must carry the time since the previous one, not a running
  // total.
  if (assimilationBlockSwitch_) timingStarTime_ += time;
}

void SpecialBlockRewardManager::OnProductsCollect(int productId, std::function<void()> callBack) {
  engine::Log::Info("Special OnProductsDestroyed  ");
  // Without a configuration no goods id is special, and the merge takes the ordinary path.
  if (specialRewardConst_ && productId == specialRewardConst_->AssimilationBlockId)
    return OnSpecialBlockCollect(std::move(callBack));
  OnNormalBlockCollect();
  if (callBack) callBack();
}

void SpecialBlockRewardManager::OnNormalBlockCollect() {
  engine::Log::Info("SpecialBlockRewardManager OnNormalBlockCollect");
  if (!assimilationBlockSwitch_) return;
  ++collectCount_;
  engine::Log::Info(foundation::Format(" _collectCount {0}", collectCount_));
  CheckCreateSpecialBlock();
}

void SpecialBlockRewardManager::CheckCreateSpecialBlock() {
  const SpecialRewardConst& c = *specialRewardConst_;
  if (!assimilationBlockSwitch_ || !play::GameManager::Instance().Playing()) return;
  if (!engine::Service<play::AdsPort>().RewardedVideoOk()) return;
  if (DB::SpecialBlockData().AvailableDailyCount() >= c.AvailableDailyLimit) return;
  if (levelCreateCount_ >= c.LevelCreateLimit || coexistingCount_ >= c.CoexistingLimit) return;
  // Both conditions must hold: with a CreateCD of 30 and CollectTimes of 5, 40 seconds and 4
  // merges create nothing, and the fifth merge does.
  if (timingStarTime_ < static_cast<float>(c.CreateCD) || collectCount_ < c.CollectTimes) return;
  // The cooldown and counts change only after a successful creation, so after a failure the next
  // ordinary merge tries again.
  if (!puzzle::SpecialBlockCreate::Instance().CreateAssimilation()) return;
  ResetCd();
  ++levelCreateCount_;
  ++coexistingCount_;
}

const SpecialBlockReward* SpecialBlockRewardManager::DrawReward(int rewardCount) const {
  // Within the fixed stage the count is the row's Id; a missing Id falls through to the pool.
  if (const auto fixed = fixedRewards_.find(rewardCount);
      rewardCount <= (specialRewardConst_ ? specialRewardConst_->FixedRewardStage : 0) && fixed != fixedRewards_.end())
    return fixed->second;
  if (listSpecialBlockRewards_.empty()) return nullptr;
  return DrawShared(listSpecialBlockRewards_);
}

void SpecialBlockRewardManager::OnSpecialBlockCollect(std::function<void()> callBack) {
  engine::Log::Info("SpecialBlockRewardManager OnSpecialBlockCollect");
  ResetCd();
  --coexistingCount_;
  // The block's counts and its grant (made here or by the dialog as it opens): a kill keeps all or none.
  const auto together = data::StorageMgr::Together();
  data::SpecialBlockData& record = DB::SpecialBlockData();
  // Raised before the draw, so a stored 0 draws with 1 and matches fixed row 1. It stays raised
  // even if no row is found, while the daily count does not move.
  record.SetRewardCount(record.RewardCount() + 1);
  const SpecialBlockReward* row = DrawReward(record.RewardCount());
  if (!row || row->Rewards.empty()) {
    engine::Log::Error(foundation::Format("SpecialBlockReward: no reward row with a pair for the special block {0}",
                                          record.RewardCount()));
    if (callBack) callBack();
    return;
  }
  record.SetAvailableDailyCount(record.AvailableDailyCount() + 1);
  if (engine::Service<puzzle::UserLevelPort>().IsLevelUpStage()) {
    engine::Log::Error(" SpecialReward_Direct ");
    // Read before the grant, because the event carries the starting balance: with 100 gold and a
    // reward of 20, the display starts at 100 and ends at 120.
    const int gold = DB::Bag().GetProp(data::PropID::Money);
    const auto& [id, count] = *row->Rewards.begin();
    DB::Bag().Modify(static_cast<data::PropID>(id), count, kDirectSign);
    foundation::EventDispatcher::DispatchEvent<SpecialDirectRewardEvent>(this, gold, id, count);
    if (callBack) callBack();
    return;
  }
  // The dialog runs the call back once it closes; a dialog that cannot open runs it now.
  if ((!openDialog || !openDialog(row->Rewards, callBack)) && callBack) callBack();
}

}  // namespace activities
