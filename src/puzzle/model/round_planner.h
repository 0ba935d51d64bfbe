#pragma once
// Spreads a stage's goods over the refill rounds of its shelves.
#include <vector>

#include "puzzle/shelves/shelf_base.h"

namespace puzzle {

class RoundPlanner {
 public:
  // In rounds without a fixed count a place stays empty with a chance that starts at `emptyInitialProbability` and
  // grows with every place filled since. On the player's first level every shelf leaves one place empty.
  RoundPlanner(bool firstLevel, float emptyInitialProbability, float emptyGrowthProbability)
      : firstLevel_(firstLevel), emptyInitial_(emptyInitialProbability), emptyGrowth_(emptyGrowthProbability) {}
  // With the chances of DifficultyConst.
  static RoundPlanner FromConfig(bool firstLevel);

  // One product per shelf and round. Answers the goods left for the common shelves.
  static int RefreshSinglePushShelfRoundSize(const ShelfList& shelves, int productCount, int maxRoundCount);
  // `productCount` less the goods that the single-push shelves hold or still expect.
  static int CalculateRemainingExcludingSinglePush(const ShelfList& shelves, int productCount);
  // The first rounds leave the given numbers of places empty, the later ones a random number.
  void RefreshCommonShelfRoundSize(const ShelfList& shelves, int productCount,
                                   const std::vector<int>& roundsEmptyPlaceCount);

 private:
  // Each answers one round's goods per shelf and takes them off `productCount`.
  std::vector<int> GetCommonShelfRoundSizeByRandom(const ShelfList& shelves, int& productCount, int emptyPlaceCount);
  std::vector<int> GetCommonShelfRoundSizeByProbability(const ShelfList& shelves, int& productCount);

  bool firstLevel_;
  float emptyInitial_;
  float emptyGrowth_;
  int filledSinceEmpty_ = 0;
};

}  // namespace puzzle
