/*
 * Creates goods group by group while the stage runs, steered by the weights of a difficulty row.
 * Each pop compares the kinds in play, rolls whether to start a new group or to continue a kind
 * that is one or two copies past a full triple, and falls back to the cache. A new group hands out
 * one product and leaves the rest in the cache for later pops. A difficulty change during the
 * stage swaps the row, and the next roll uses it.
 */
#include "puzzle/stash/dynamic_stash.h"

#include <algorithm>

#include "data/config/config_manager.h"
#include "engine/log.h"
#include "foundation/text/format.h"
#include "puzzle/difficulty/difficulty_level.h"
#include "puzzle/model/game.h"
#include "puzzle/model_random.h"
#include "puzzle/product_unlock_manager.h"
#include "puzzle/tables/level_data_const.h"

namespace puzzle {
namespace {

using data::ConfigManager;
using foundation::Format;
using PopProductType = DynamicStash::PopProductType;

// These index PerType and the arrays in RollType. The braced lists there and in Weights run new,
// single, double, so the enum values must keep that order.
constexpr int kNew = static_cast<int>(PopProductType::PopNew);
constexpr int kSingle = static_cast<int>(PopProductType::PopSingle);
constexpr int kDouble = static_cast<int>(PopProductType::PopDouble);

template <class T>
bool Contains(const std::vector<T>& items, const T& item) {
  return std::ranges::find(items, item) != items.end();
}

bool HasRemainder(const KindCounts& counts, int remainder) {
  // Whole triples don't matter: 4 copies count as a remainder of 1, just like a single copy.
  return std::ranges::any_of(counts, [remainder](const auto& kind) { return kind.second % kGroupSize == remainder; });
}

}  // namespace

DynamicStash::DynamicStash(const LevelData& levelData, const DifficultyLevel& difficultyLevel, int stageIndex)
    : stageIndex_(stageIndex),
      difficultyLevel_(&difficultyLevel),
      productConfigs_(ConfigManager::GetConfigOrEmpty<ProductDataConfig>()),
      popTypeFluctuationCoefficient_(
          ConfigManager::GetConfigOrEmpty<LevelDataConst>().PopProductFluctuationCoefficient),
      createProductMax_(std::max(levelData.TotalProductCount, 0)) {
  engine::Log::Info(Format("_difficultyId {0} ", difficultyLevel.Id));
  engine::Log::Info(Format("_difficultyLevel {0} ", difficultyLevel.LevelIndex));
  FillPools(levelData);
  subscriber_.Subscribe<DynamicDifficultyManager::ChangeLevelEvent>(this, &DynamicStash::OnChangeLevelEvent);
}

void DynamicStash::OnChangeLevelEvent(const DynamicDifficultyManager::ChangeLevelEvent& event) {
  // An event without a level leaves the current row in use.
  if (event.DifficultyLevel()) difficultyLevel_ = event.DifficultyLevel();
}

void DynamicStash::FillPools(const LevelData& levelData) {
  // Unusable kinds are left out here; kept in a pool they would block the pools after it.
  const auto add = [this](int pool, const std::vector<int>& ids) {
    for (const int id : ids) {
      const ProductData* kind = productConfigs_.GetRowData(id);
      if (!kind || kind->Size != kPlaceSize) continue;
      const auto holdsKind = [kind](const Kinds& earlier) { return Contains(earlier, kind); };
      // A kind belongs to the earliest pool that lists it, which is why the pools are filled in
      // order. Repeats inside one pool stay and raise that kind's chance: a kind in two sets gets
      // two entries.
      if (std::none_of(pools_.begin(), pools_.begin() + pool, holdsKind)) pools_[pool].push_back(kind);
    }
  };
  const ProductUnlockManager& unlocks = ProductUnlockManager::Instance();
  add(0, unlocks.CheckProductIdsUnlock(levelData.DynamicProducts));
  for (const int setId : levelData.DynamicProductSets) add(1, unlocks.UnlockedKindsOfSet(setId));
  for (const int setId : levelData.SupplementProductSets) add(2, unlocks.UnlockedKindsOfSet(setId));
}

bool DynamicStash::HasKinds() const {
  return !createdKinds_.empty() || std::ranges::any_of(pools_, [](const Kinds& pool) { return !pool.empty(); });
}

void DynamicStash::OnStageStart() {
  DynamicDifficultyManager::Instance().SetRunningStage(createProductMax_, difficultyLevel_);
}

int DynamicStash::Count() const {
  // Groups still to be made plus loose copies: 10 allowed, 4 made and 5 cached give 6 * 3 + 5 =
  // 23.
  return (createProductMax_ - createProductCount_) * kGroupSize + static_cast<int>(cache_.size());
}

std::string DynamicStash::GetWeights(bool isSinglePush) const {
  const PerType weights = Weights(isSinglePush, false);
  // The text lists double, single, new, the reverse of the array order.
  return Format("{0}|{1}|{2}", weights[kDouble], weights[kSingle], weights[kNew]);
}

int DynamicStash::Bracket() const {
  const float remaining = Level()->Game().GetGameRemainingProgress() * 100.f;
  const auto& percents = difficultyLevel_->RemainingGroupPercents;
  const auto found =
      std::ranges::find_if(percents, [&](int percent) { return remaining > static_cast<float>(percent); });
  return found == percents.end() ? 0 : static_cast<int>(found - percents.begin());
}

DynamicStash::PerType DynamicStash::Weights(bool isSinglePush, bool isInit) const {
  const DifficultyLevel& row = *difficultyLevel_;
  // The opening fill has one fixed set of weights and doesn't depend on progress.
  if (isInit) return {row.InitNewWeight, row.InitSingleWeight, row.InitDoubleWeight};

  const int bracket = Bracket();
  const auto weightOf = [&](const data::IntList& weights) {
    if (bracket < static_cast<int>(weights.size())) return weights[bracket];
    engine::Log::Error(Format(" weightIndex{0} is big than NewWeights count{1}", bracket, row.NewWeights.size()));
    // A missing weight counts as 0, which takes that type out of the roll.
    return 0;
  };
  if (isSinglePush) {
    return {weightOf(row.SinglePushNewWeights), weightOf(row.SinglePushSingleWeights),
            weightOf(row.SinglePushDoubleWeights)};
  }
  return {weightOf(row.NewWeights), weightOf(row.SingleWeights), weightOf(row.DoubleWeights)};
}

const KindCounts& DynamicStash::CountInPlay() {
  productScratch_.clear();
  Level()->AppendAllProducts(productScratch_);
  nowProducts_.Clear();
  nowProducts_.Add(productScratch_);
  // Collected goods still belong to unfinished triples, so they count along with those on the
  // shelves. The result refers to a member that the next call overwrites.
  nowProducts_.Add(Level()->Game().Collector().Products());
  return nowProducts_;
}

PopProductType DynamicStash::RollType(const PerType& weights, const PerType& times, const KindCounts& inPlay) const {
  // A new group needs one left to make; single and double need a kind in play with that remainder.
  const std::array<bool, 3> possible{createProductCount_ < createProductMax_, HasRemainder(inPlay, 1),
                                     HasRemainder(inPlay, 2)};
  int weightSum = 0;
  int timesSum = 0;
  for (const int type : {kNew, kSingle, kDouble}) {
    // Types that can't come up stay out of both sums, so the shares of the others still add up to
    // 1.
    if (!possible[type]) continue;
    weightSum += weights[type];
    timesSum += times[type];
  }

  // A type that has come up less often than its weight asks for gets a larger share, and the other way round.
  std::array<float, 3> runningTotal{};  // 0: not in the roll
  float total = 0;
  for (const int type : {kNew, kSingle, kDouble}) {
    if (!possible[type] || weights[type] == 0) continue;
    const float share = static_cast<float>(weights[type]) / static_cast<float>(weightSum);
    // The minimum of 1 avoids dividing by zero before the first pop; all pop shares are then 0 and
    // the weights alone set the odds.
    const float popShare = static_cast<float>(times[type]) / static_cast<float>(std::max(timesSum, 1));
    // Weights 50, 30, 20 with 8, 1, 1 earlier pops and a coefficient of 1 give 0.5 - 0.3 = 0.2,
    // 0.3 + 0.2 = 0.5 and 0.2 + 0.1 = 0.3. The running totals are 0.2, 0.7 and 1.0, so a roll of
    // 0.6 picks single.
    const float corrected = share + popTypeFluctuationCoefficient_ * (share - popShare);
    // A type far ahead of its share can drop to 0 or below and then sits this roll out.
    if (corrected > 0) runningTotal[type] = total += corrected;
  }
  const float roll = ModelRandom::Instance().Range(0.f, total);
  for (const int type : {kNew, kSingle, kDouble}) {
    if (runningTotal[type] > 0 && runningTotal[type] >= roll) return static_cast<PopProductType>(type);
  }
  // Reached when no type took part in the roll, for instance once all groups are made and the
  // kinds in play form whole triples.
  return PopProductType::PopCache;
}

Product* DynamicStash::PopProduct(ShelfBase* shelf, int maxSize, bool initial) {
  const bool isSinglePush = shelf && shelf->Type() == ShelfType::Single;
  PerType& times = initial ? initPopTypeTimes_ : popTypeTimes_;
  // The opening fill keeps its own tallies and counts only what it has handed out itself, not the
  // level's contents.
  const KindCounts& inPlay = initial ? initNowProducts_ : CountInPlay();
  const PopProductType type = RollType(Weights(isSinglePush, initial), times, inPlay);

  Product* product = nullptr;
  switch (type) {
    case PopProductType::PopNew:
      product = PopNewProduct(maxSize, initial);
      break;
    case PopProductType::PopDouble:
      product = PopDoubleProduct(inPlay, maxSize);
      break;
    case PopProductType::PopSingle:
      product = PopSingleProduct(inPlay, maxSize);
      break;
    case PopProductType::PopCache:
      product = PopCachedOfKind(RandomCachedProductWithinSize(maxSize));
  }
  if (!product) return nullptr;
  // Booked under the rolled type even if a fallback supplied the product; a pop that gives nothing
  // leaves the tallies alone.
  ++times[static_cast<int>(type)];
  if (initial) initNowProducts_.Add(product->ID());
  return HandOut(product);
}

Product* DynamicStash::PopHeldBack(int maxSize) {
  Product* product = PopCachedOfKind(RandomCachedProductWithinSize(maxSize));
  // A new group is started only when the cache has nothing that fits and the stage allows another.
  // The roll tallies are not touched here.
  if (!product && createProductCount_ < createProductMax_) product = PopNewProduct(maxSize, false);
  return HandOut(product);
}

Product* DynamicStash::PopNewProduct(int size, bool isInit) {
  ModelRandom& random = ModelRandom::Instance();
  for (Kinds& pool : pools_) {
    // Removes used kinds for good, so each pool is exhausted before the next one is drawn from.
    std::erase_if(pool, [this](const ProductData* kind) { return Contains(createdKinds_, kind); });
    if (!pool.empty()) return CreateProductWithId(*random.Pick(pool), size, isInit);
  }
  // With all pools empty, kinds repeat, and the stage can still reach its number of groups.
  if (!createdKinds_.empty()) return CreateProductWithId(*random.Pick(createdKinds_), size, isInit);
  engine::Log::Error(Format("CreateProduct not have new product size{0}", size));
  return nullptr;
}

Product* DynamicStash::CreateProductWithId(const ProductData& kind, int size, bool isInit) {
  // Computed before the counter rises, so this group is included: 10 allowed and 4 made pass 6.
  const ProductList group = MakeGroup(kind, createProductMax_ - createProductCount_, isInit, stageIndex_);
  engine::Log::Info(Format("CreateProductWithId new product size{0}", size));
  ++createProductCount_;
  if (!Contains(createdKinds_, &kind)) createdKinds_.push_back(&kind);
  // All but the last product go to the cache; the last is returned to the caller. The group must
  // not be empty.
  cache_.insert(cache_.end(), group.begin(), group.end() - 1);
  return group.back();
}

Product* DynamicStash::PopDoubleProduct(const KindCounts& inPlay, int maxSize) {
  Product* product = PopCompleting(inPlay, 2, maxSize);
  // The fallbacks run from double to single to any cached product that fits.
  return product ? product : PopSingleProduct(inPlay, maxSize);
}

Product* DynamicStash::PopSingleProduct(const KindCounts& inPlay, int maxSize) {
  Product* product = PopCompleting(inPlay, 1, maxSize);
  return product ? product : PopCachedOfKind(RandomCachedProductWithinSize(maxSize));
}

Product* DynamicStash::PopCompleting(const KindCounts& inPlay, int remainder, int maxSize) {
  idScratch_.clear();
  for (const auto& [id, count] : inPlay) {
    if (count % kGroupSize != remainder) continue;
    const ProductData* kind = productConfigs_.GetRowData(id);
    if (kind && kind->Size <= maxSize) idScratch_.push_back(id);
  }
  // The kind is picked without looking at the cache, so the result is null when no copy of it lies
  // there, and the caller falls back.
  return idScratch_.empty() ? nullptr : PopCachedOfKind(ModelRandom::Instance().Pick(idScratch_));
}

int DynamicStash::RandomCachedProductWithinSize(int maxSize) {
  idScratch_.clear();
  for (const Product* product : cache_) {
    // Each kind is entered once, so two copies of one kind and one of another leave both with a
    // single entry.
    if (product->Size() <= maxSize && !Contains(idScratch_, product->ID())) idScratch_.push_back(product->ID());
  }
  // 0 stands for no kind; PopCachedOfKind then finds nothing, provided that no product has the id
  // 0.
  return idScratch_.empty() ? 0 : ModelRandom::Instance().Pick(idScratch_);
}

Product* DynamicStash::PopCachedOfKind(int productId) {
  // Searches from the back, so the copy cached last goes out first.
  const auto last = std::ranges::find(cache_.rbegin(), cache_.rend(), productId, &Product::ID);
  if (last == cache_.rend()) return nullptr;
  Product* product = *last;
  // The base of a reverse iterator lies one place past its element, so stepping on once gives the
  // element itself.
  cache_.erase(std::next(last).base());
  return product;
}

bool DynamicStash::PopProductsWithId(int productId, int count, ProductList& receiver) {
  // All or nothing: the count is checked before anything moves, so a false result leaves cache and
  // receiver as they were.
  if (std::ranges::count(cache_, productId, &Product::ID) < count) return false;
  for (int i = 0; i < count; ++i) receiver.push_back(PopCachedOfKind(productId));
  return true;
}

}  // namespace puzzle
