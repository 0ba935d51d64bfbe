/*
 * Runs the gold-block activity from level building to the home bar. InitData loads the tables and
 * subscribes to the game's events; SetGoldProductExist then resets the level's counters and plans
 * its stages, and the Can methods spend those plans. Merges collect gold products or wear down
 * those left in front, and a won level adds its collected blocks to the saved pending count.
 * SetActiityInfo later moves pending blocks into the player's current row. Most entry points first
 * ask CheckGoldBlockActivityIsOpening, which may itself start a new period in the save.
 */
#include "activities/goldblock/gold_product_manager.h"

#include <algorithm>
#include <cmath>

#include "activities/common/activity_clock.h"
#include "activities/common/shared_draw.h"
#include "data/config/activity_info_config.h"
#include "data/config/activity_schedule.h"
#include "data/config/cells.h"
#include "data/config/config_manager.h"
#include "data/db.h"
#include "data/records/gold_block.h"
#include "data/records/user.h"
#include "data/store/storage_mgr.h"
#include "engine/log.h"
#include "foundation/time/time_utils.h"
#include "play/views/product_view.h"
#include "puzzle/model/product.h"
#include "puzzle/model_random.h"
#include "puzzle/tables/level_tables.h"

namespace activities {
namespace {

using data::DB;

data::ActivityPeriod PeriodNow(const data::ActivityInfo* row) {
  if (!row) return {};
  return data::ActivitySchedule(*row).At(ActivityClock::LocalNow());
}

// A product without a view is skipped; its hit points are kept in products_ either way.
void ShowGold(puzzle::Product* product, int hitPoint) {
  if (play::ProductView::HasProductView(product)) play::ProductView::GetProductView(product)->SetGoldInfo(hitPoint);
}

}  // namespace

// For example "2:0.1|3:0.05" gives two plans, of 2 and 3 gold groups. A bad plan is logged and
// dropped while its neighbours stay. Empty text gives an empty list without a log entry.
std::vector<GoldProductManager::GoldProductCreateInfo> GoldProductManager::ParsePlans(const std::string& text) {
  std::vector<GoldProductCreateInfo> plans;
  if (text.empty()) return plans;
  for (std::string_view plan : data::SplitCells(text, '|')) {
    const std::vector<std::string_view> parts = data::SplitCells(plan, ':');
    GoldProductCreateInfo info;
    if (parts.size() != 2 || !data::ParseCell(parts[0], info.GoldProductCount) ||
        !data::ParseCell(parts[1], info.GrowthChance)) {
      engine::Log::Error("GoldBlockConst: GoldProductRandomGroup: skipped the plan \"" + std::string(plan) + "\"");
      continue;
    }
    plans.push_back(info);
  }
  return plans;
}

void GoldProductManager::InitData() {
  using data::ConfigManager;
  // The table pointers are borrowed from the configuration, which is why they are fetched anew
  // after each load. Each may be null, and the methods below then fall back to a closed activity
  // or a value of 0.
  const auto* infos = ConfigManager::GetConfig<data::ActivityInfoConfig>();
  goldBlockInfo_ = infos ? infos->GetRowData(data::ActivityInfo::kGoldBlocks) : nullptr;
  goldBlockConst_ = ConfigManager::GetConfig<GoldBlockConst>();
  goldBlockActivityLevelConfig_ = ConfigManager::GetConfig<GoldBlockActivityLevelConfig>();
  randomInfos_ = goldBlockConst_ ? ParsePlans(goldBlockConst_->GoldProductRandomGroup) : decltype(randomInfos_){};
  // Old subscriptions go first because InitData runs repeatedly. A second OnGameEnd handler would
  // add a won level's blocks twice.
  subscriber_.Dispose();
  subscriber_.Subscribe<puzzle::Collector::ProductsMergeEvent>(this, &GoldProductManager::OnProductsMerge);
  subscriber_.Subscribe<puzzle::Game::GameEndResultEvent>(this, &GoldProductManager::OnGameEnd);
}

// Not a pure query: it can write the period to the save and reset the player's progress. An absent
// row, a Toggle other than 1 or too low a passed level ends the check before anything is written.
bool GoldProductManager::CheckGoldBlockActivityIsOpening() {
  if (!goldBlockInfo_ || goldBlockInfo_->Toggle != 1) return false;
  if (DB::User().MaxPassedLevel() < goldBlockInfo_->UnlockLevel) return false;
  const data::ActivityPeriod period = PeriodNow(goldBlockInfo_);
  // A stored period that could not be read is the current one: the rows paid in it stay paid.
  if (period.started && !ActivityClock::IsPending()) DB::GoldBlock().TakePeriod("lastTimeOpenIssues", period.number);
  if (!period.inOpenPart) return false;
  // Periods only move forward, and not before the game service's clock has answered: a clock behind the stored
  // period, or a period the clock may not confirm, is closed and changes nothing.
  const int stored = DB::GoldBlock().LastTimeOpenIssues();
  // With 4 stored and period 5 running, progress restarts and the check below compares 5 with 5.
  // With 6 stored and a clock that says 5, nothing starts and the numbers differ, so the activity
  // reads as closed.
  if (period.number > stored && !ActivityClock::IsPending()) StartNewIssues(static_cast<int>(period.number));
  // Rows read as every one of the period paid leave nothing to collect for until the next period.
  return period.number == DB::GoldBlock().LastTimeOpenIssues() &&
         DB::GoldBlock().GoldBlockActivityLevel() < data::GoldBlock::kRowsTaken;
}

float GoldProductManager::GetRemainingTime() {
  if (!CheckGoldBlockActivityIsOpening()) return 0;
  // The period is read a second time here, so the clamp covers one that ran out since the check.
  return static_cast<float>(std::max<int64_t>(0, PeriodNow(goldBlockInfo_).remainingSeconds));
}

int GoldProductManager::LastTimeIssues() const { return DB::GoldBlock().LastTimeOpenIssues(); }
int GoldProductManager::ContinuedTime() const { return goldBlockInfo_ ? goldBlockInfo_->ContinuedTime : 0; }
int GoldProductManager::CoolDownTimeTime() const { return goldBlockInfo_ ? goldBlockInfo_->CoolTime : 0; }

// Asking uses up the answer: the flag is set before true is returned, so call it only when the
// dialog will really be shown.
bool GoldProductManager::IsFirstOpenActivity() {
  if (DB::GoldBlock().IsAutoEjectedDialog()) return false;
  DB::GoldBlock().SetIsAutoEjectedDialog(true);
  return true;
}

void GoldProductManager::StartNewIssues(int number) {
  data::GoldBlock& record = DB::GoldBlock();
  // Groups the writes below into one commit, so the save can't hold the new period number with the
  // old progress. Blocks still pending from the last period are dropped too.
  const auto together = data::StorageMgr::Together();
  record.SetLastTimeOpenIssues(number);
  record.SetGoldBlockLeveIsRandom(false);
  record.SetGoldBlockActivityLevel(1);
  record.SetGoldBlockCountInActivity(0);
  record.SetGoldBlockCount(0);
}

void GoldProductManager::SetGoldProductExist(const std::vector<const puzzle::LevelData*>& levelData, bool isLevelOpen,
                                             const std::vector<bool>& isOpens) {
  levelData_ = levelData;
  isLevelOpen_ = isLevelOpen;
  isStageOpens_ = isOpens;
  allGoldBlockCount_ = 0;
  stageGoldProductInfo_.clear();
  // When the activity is closed the plan list stays empty, and CanCreateGoldProduct refuses every
  // stage index.
  if (CheckGoldBlockActivityIsOpening()) {
    for (std::size_t i = 0; i < levelData_.size(); ++i) {
      GoldProductCreateInfo plan;
      if (StageOpen(static_cast<int>(i))) {
        const puzzle::LevelData* row = levelData_[i];
        // A gold count in the level's own row wins; otherwise a plan is drawn from the configured
        // ones. With neither, the stage gets no gold.
        if (row && row->GoldProductGroupCount > 0)
          plan = {row->GoldProductGroupCount, row->GoldProductGrowthChance};
        else if (!randomInfos_.empty())
          plan = puzzle::ModelRandom::Instance().Pick(randomInfos_);
      }
      // A closed stage still gets an empty plan, so that the list index stays equal to the stage
      // index.
      stageGoldProductInfo_.push_back(plan);
      allGoldBlockCount_ += puzzle::kGroupSize * plan.GoldProductCount;
    }
  }
  // Clears the last level's play state even when the activity is closed. collectCount_ goes too,
  // so the last game's end must have been handled by now or its blocks are lost.
  checkTimes_ = alreadyCreateCount_ = collectCount_ = meanwhileAcount_ = 0;
  products_.clear();
}

bool GoldProductManager::StageOpen(int stageIndex) const {
  return isLevelOpen_ && stageIndex >= 0 && stageIndex < static_cast<int>(isStageOpens_.size()) &&
         isStageOpens_[stageIndex];
}

// Decides whether the next group turns gold and counts a yes at once. A no that gets as far as the
// draw raises the chance of the next one through checkTimes_.
bool GoldProductManager::CanCreateGoldProduct(int productSurplus, bool controlCount, int stageIndex) {
  if (!StageOpen(stageIndex) || !CheckGoldBlockActivityIsOpening()) return false;
  if (stageIndex >= static_cast<int>(stageGoldProductInfo_.size())) return false;
  const GoldProductCreateInfo& plan = stageGoldProductInfo_[stageIndex];
  if (alreadyCreateCount_ >= plan.GoldProductCount) return false;
  if (controlCount && meanwhileAcount_ >= (goldBlockConst_ ? goldBlockConst_->InitMeanwhileMaxCount : 0)) return false;

  // The last triple (or a budget already spent) takes what is still wanted.
  const float wanted = static_cast<float>(plan.GoldProductCount - alreadyCreateCount_);
  // With 2 groups wanted, 10 left, a growth of 0.05 and two failed draws, the chance is 2 / 10 +
  // 0.05 * 2 = 0.3. With 2 wanted and 2 left it reaches 1, so the plan can still be met.
  chance_ = productSurplus > 0 ? wanted / static_cast<float>(productSurplus) + plan.GrowthChance * checkTimes_
                               : INFINITY;
  ++checkTimes_;
  // A certain yes takes no random number, so it doesn't advance the shared random sequence.
  const bool gold = chance_ >= 1.f || puzzle::ModelRandom::Instance().Value() <= chance_;
  if (!gold) return false;
  checkTimes_ = 0;
  ++alreadyCreateCount_;
  if (controlCount) ++meanwhileAcount_;
  return true;
}

bool GoldProductManager::CanPopGoldProduct(bool isInit) {
  if (!CheckGoldBlockActivityIsOpening()) return false;
  // The limit counts single products: a maximum of 2 allows 2 * kGroupSize. It binds only while
  // isInit is set, but later pops are still counted. Without the constants it is 0 and initial
  // pops are refused.
  const int limit = puzzle::kGroupSize * (goldBlockConst_ ? goldBlockConst_->InitMeanwhileMaxCount : 0);
  if (isInit && meanwhileAcount_ >= limit) return false;
  ++meanwhileAcount_;
  return true;
}

void GoldProductManager::AddGoldProduct(puzzle::Product* product) {
  // A product already listed keeps the hit points it has left; adding it again doesn't restore
  // them.
  if (product) products_.try_emplace(product, GoldProductHitPoint());
}

// 0 also stands for a product that isn't gold, so callers need only one test.
int GoldProductManager::GetProductHitPoint(const puzzle::Product* product) const {
  const auto found = products_.find(product);
  return found == products_.end() ? 0 : found->second;
}

void GoldProductManager::RemoveGoldProduct(puzzle::Product* product) {
  if (!product) return;
  product->SetProductExtra(puzzle::ProductExtra::None);
  products_.erase(product);
}

// Works in two passes. Gold products in the merge are collected; then, unless a hint made the
// merge, each remaining gold product at the front of a shelf loses a hit point. One that starts
// with 3 turns plain after three such merges and can't be collected any more.
void GoldProductManager::OnProductsMerge(const puzzle::Collector::ProductsMergeEvent& event) {
  for (puzzle::Product* product : event.Products()) {
    if (GetProductHitPoint(product) <= 0) continue;
    ++collectCount_;
    glm::vec3 position{0.f};
    if (play::ProductView::HasProductView(product)) {
      play::ProductView* view = play::ProductView::GetProductView(product);
      view->SetGoldInfo(0);
      position = view->WorldPosition();
    }
    // Sent after the count went up and before the product leaves the list, so listeners see the
    // new CollectCount and can still ask for its hit points. A product without a view reports the
    // zero position.
    foundation::EventDispatcher::DispatchEvent<puzzle::Game::GoldProductCollectedEvent>(this, position);
    RemoveGoldProduct(product);
  }
  dataCache_.clear();
  if (event.UseHint()) return;
  // The hits wait for a second loop because RemoveGoldProduct erases from products_, which would
  // break this iteration. The pointers are followed here, so an entry must leave the map before
  // its product is destroyed.
  for (const auto& [product, hitPoint] : products_) {
    // The keys are const only by the map's type; AddGoldProduct takes them as non-const pointers.
    auto* held = const_cast<puzzle::Product*>(product);
    if (held->Front() && held->Shelf()) dataCache_.push_back(held);
  }
  for (puzzle::Product* product : dataCache_) {
    int hitPoint = GetProductHitPoint(product);
    if (hitPoint <= 0) continue;
    if (--hitPoint <= 0)
      RemoveGoldProduct(product);
    else
      products_[product] = hitPoint;
    ShowGold(product, hitPoint);
  }
}

void GoldProductManager::OnGameEnd(const puzzle::Game::GameEndResultEvent& event) {
  // Blocks collected in a lost level are not saved.
  if (event.Won()) DB::GoldBlock().SetGoldBlockCount(DB::GoldBlock().GoldBlockCount() + collectCount_);
}

int GoldProductManager::GoldBlockCount() const { return DB::GoldBlock().GoldBlockCount(); }
int GoldProductManager::GoldBlockCountInActivity() const { return DB::GoldBlock().GoldBlockCountInActivity(); }

const GoldBlockActivityLevel* GoldProductManager::GetGoldBlockActivityInfoByLevel() const {
  const auto& table = data::ConfigManager::GetConfigOrEmpty<GoldBlockActivityLevelConfig>();
  return table.GetRowData(DB::GoldBlock().GoldBlockActivityLevel());
}

// Moves count blocks out of the pending total. The same level adds them to the row's progress: 3
// in the row and 7 pending with a count of 5 become 8 and 2. Another level changes the row and
// starts its progress at 0.
void GoldProductManager::SetActiityInfo(int level, int count) {
  data::GoldBlock& record = DB::GoldBlock();
  // The blocks leave the pending count in the commit that puts them into a row.
  const auto together = data::StorageMgr::Together();
  const int current = record.GoldBlockActivityLevel();
  const int maxFixed = goldBlockConst_ ? goldBlockConst_->MaxFixedLevel : 0;
  // Must come before the branches, since they read the flag. With MaxFixedLevel 10, asking for
  // level 11 switches to drawn rows at once, and that lasts until StartNewIssues clears it.
  if (level != current && level > maxFixed && !record.GoldBlockLeveIsRandom()) record.SetGoldBlockLeveIsRandom(true);

  if (level == current) {
    record.SetGoldBlockCountInActivity(record.GoldBlockCountInActivity() + count);
  } else if (record.GoldBlockLeveIsRandom()) {
    // From here on the requested level only says that the row is finished; its number isn't used.
    const int rows = data::ConfigManager::GetConfigOrEmpty<GoldBlockActivityLevelConfig>().GetRowCount();
    // Any id below the last but the current one.
    std::vector<int> drawable;
    // With 5 rows and row 2 current, the draw is among 1, 3 and 4.
    for (int id = 1; id < rows; ++id)
      if (id != current) drawable.push_back(id);
    if (drawable.empty()) {
      engine::Log::Error("GoldBlockActivityLevel: too few rows to draw another than " + std::to_string(current) +
                         "; it starts again");
    } else {
      record.SetGoldBlockActivityLevel(DrawShared(drawable));
    }
    record.SetGoldBlockCountInActivity(0);
  } else {
    const int rows = data::ConfigManager::GetConfigOrEmpty<GoldBlockActivityLevelConfig>().GetRowCount();
    // Past the last row the fixed order starts over: with 5 rows, level 6 becomes 1.
    record.SetGoldBlockActivityLevel(level > rows ? 1 : level);
    record.SetGoldBlockCountInActivity(0);
  }
  record.SetGoldBlockCount(record.GoldBlockCount() - count);
}

}  // namespace activities
