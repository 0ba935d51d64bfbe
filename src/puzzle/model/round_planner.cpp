/*
 * Divides a number of goods into rounds, each telling a shelf how many places its next delivery
 * fills. Single-push shelves are planned first with one product a round, and the common shelves
 * share what is left. Their first rounds follow the configured numbers of empty places; once those
 * run out, a growing probability decides where gaps fall. Only sizes are planned here, not which
 * products come.
 */
#include "puzzle/model/round_planner.h"

#include <algorithm>

#include "data/config/config_manager.h"
#include "engine/log.h"
#include "foundation/text/format.h"
#include "puzzle/difficulty/difficulty_const.h"
#include "puzzle/model_random.h"

namespace puzzle {
namespace {

int PlaceCount(const ShelfBase* shelf) { return shelf->Size() / kPlaceSize; }

}  // namespace

RoundPlanner RoundPlanner::FromConfig(bool firstLevel) {
  const auto& constants = data::ConfigManager::GetConfigOrEmpty<DifficultyConst>();
  return {firstLevel, constants.CommonShelfItemGridEmptyInitialProbability,
          constants.CommonShelfItemGridEmptyGrowthProbability};
}

int RoundPlanner::RefreshSinglePushShelfRoundSize(const ShelfList& shelves, int productCount, int maxRoundCount) {
  // Goods go round the shelves one at a time, so plans differ by at most one: 5 goods on two
  // shelves with 3 rounds give 3 and 2.
  for (int round = 0; round < maxRoundCount && !shelves.empty(); ++round) {
    for (ShelfBase* shelf : shelves) {
      if (productCount <= 0) return 0;
      shelf->AddRoundSize({kPlaceSize});
      --productCount;
    }
  }
  return productCount;
}

int RoundPlanner::CalculateRemainingExcludingSinglePush(const ShelfList& shelves, int productCount) {
  for (const ShelfBase* shelf : shelves) productCount -= shelf->PlannedCount() + shelf->AllProductCount();
  return productCount;
}

void RoundPlanner::RefreshCommonShelfRoundSize(const ShelfList& shelves, int productCount,
                                               const std::vector<int>& roundsEmptyPlaceCount) {
  // Without a shelf to take goods the loop below would never end.
  if (shelves.empty() && productCount > 0) {
    engine::Log::Error(foundation::Format("no common shelf for {0} products", productCount));
    return;
  }
  filledSinceEmpty_ = 0;
  ShelfList receivers = shelves;
  // Ends because the configured rounds are finite and each probability round places at least one
  // product.
  for (std::size_t round = 0; productCount > 0; ++round) {
    const std::vector<int> counts =
        round < roundsEmptyPlaceCount.size()
            ? GetCommonShelfRoundSizeByRandom(shelves, productCount, roundsEmptyPlaceCount[round])
            : GetCommonShelfRoundSizeByProbability(shelves, productCount);
    // Goods may run out before the last shelf, which makes `counts` shorter than the list; the
    // shuffle varies which shelves go without.
    ModelRandom::Instance().Shuffle(receivers);
    for (std::size_t i = 0; i < counts.size(); ++i)
      receivers[i]->AddRoundSize(ShelfBase::RoundSize(counts[i], kPlaceSize));
  }
}

std::vector<int> RoundPlanner::GetCommonShelfRoundSizeByRandom(const ShelfList& shelves, int& productCount,
                                                               int emptyPlaceCount) {
  // The places that this shelf and the later ones can leave empty while each keeps one product.
  int spare = 0;
  for (const ShelfBase* shelf : shelves) spare += PlaceCount(shelf) - 1;

  std::vector<int> counts;
  for (const ShelfBase* shelf : shelves) {
    if (productCount <= 0) break;
    const int places = PlaceCount(shelf);
    const int wanted = firstLevel_ ? places - 1 : ModelRandom::Instance().Range(1, places + 1);
    // A shelf may not leave more places empty than the round still allows: with 3 places and 1
    // allowed, at least 2 are filled. With 0 allowed it is filled completely while goods last.
    int count = std::min(std::max(wanted, places - std::max(emptyPlaceCount, 0)), productCount);
    if (emptyPlaceCount >= 1) {
      const int excess = emptyPlaceCount + count - places - spare;
      if (excess > 0 && excess > count - 1) {
        engine::Log::Error("get common shelf round size by random, empty place count error.");
        emptyPlaceCount -= excess;
      } else if (excess > 0) {
        count -= excess;
      }
      emptyPlaceCount += count - places;
      if (emptyPlaceCount < 0) engine::Log::Error("get common shelf round size by random, product count not enough.");
    }
    count = std::max(count, 0);
    counts.push_back(count);
    productCount -= count;
    spare -= places - 1;
  }
  return counts;
}

std::vector<int> RoundPlanner::GetCommonShelfRoundSizeByProbability(const ShelfList& shelves, int& productCount) {
  ModelRandom& random = ModelRandom::Instance();
  std::vector<int> counts;
  for (const ShelfBase* shelf : shelves) {
    if (productCount <= 0) break;
    int filled = 0;
    for (int place = 0; place < PlaceCount(shelf); ++place) {
      // The chance of a gap rises with each place filled since the last one, across shelves and
      // rounds. With an initial 0.1 and a growth of 0.2, it is 0.5 after two filled places.
      if (random.Value() <= static_cast<float>(filledSinceEmpty_) * emptyGrowth_ + emptyInitial_) {
        filledSinceEmpty_ = 0;
      } else {
        ++filled;
        ++filledSinceEmpty_;
      }
    }
    // At least one product even if every place drew a gap, but no more than are left.
    counts.push_back(std::min(std::max(filled, 1), productCount));
    productCount -= counts.back();
  }
  return counts;
}

}  // namespace puzzle
