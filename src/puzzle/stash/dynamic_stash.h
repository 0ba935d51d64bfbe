#pragma once
// A stash that makes goods on demand. A weighted roll decides for each request whether to start a new kind or to add
// the second or third copy of a kind in play; the weights come from the stage's difficulty row.
#include <array>
#include <string>
#include <vector>

#include "foundation/events/event_subscriber.h"
#include "puzzle/difficulty/dynamic_difficulty_manager.h"
#include "puzzle/model/kind_counts.h"
#include "puzzle/stash/stash_base.h"

namespace puzzle {

struct LevelData;

class DynamicStash : public StashBase {
 public:
  enum class PopProductType : int { PopNew = 0, PopSingle = 1, PopDouble = 2, PopCache = 3 };

  DynamicStash(const LevelData& levelData, const DifficultyLevel& difficultyLevel, int stageIndex);

  // False when the stage names no usable goods kind, so that nothing could ever be made.
  bool HasKinds() const;
  const DifficultyLevel& Difficulty() const { return *difficultyLevel_; }
  // The weights now in force after the initial fill, as "double|single|new".
  std::string GetWeights(bool isSinglePush) const;

  void OnStageStart() override;
  int Count() const override;
  const ProductList& AllProducts() const override { return cache_; }
  void AddProduct(Product* product) override { cache_.push_back(product); }
  Product* PopProduct(ShelfBase* shelf, int maxSize, bool initial) override;
  Product* PopHeldBack(int maxSize) override;
  // All or nothing, and only goods already made.
  bool PopProductsWithId(int productId, int count, ProductList& receiver) override;

 private:
  using PerType = std::array<int, 4>;  // by PopProductType
  using Kinds = std::vector<const ProductData*>;

  void OnChangeLevelEvent(const DynamicDifficultyManager::ChangeLevelEvent& event);
  void FillPools(const LevelData& levelData);
  PerType Weights(bool isSinglePush, bool isInit) const;
  int Bracket() const;
  const KindCounts& CountInPlay();
  PopProductType RollType(const PerType& weights, const PerType& times, const KindCounts& inPlay) const;

  Product* PopNewProduct(int size, bool isInit);
  Product* CreateProductWithId(const ProductData& kind, int size, bool isInit);
  // A double that finds nothing falls back to a single, and a single to any waiting copy.
  Product* PopDoubleProduct(const KindCounts& inPlay, int maxSize);
  Product* PopSingleProduct(const KindCounts& inPlay, int maxSize);
  // A further copy of a random kind whose count in play leaves `remainder` when divided by three.
  Product* PopCompleting(const KindCounts& inPlay, int remainder, int maxSize);
  // The id of a kind with a waiting copy; 0 when there is none.
  int RandomCachedProductWithinSize(int maxSize);
  Product* PopCachedOfKind(int productId);

  int stageIndex_;
  const DifficultyLevel* difficultyLevel_;
  const ProductDataConfig& productConfigs_;
  float popTypeFluctuationCoefficient_;
  int createProductCount_ = 0;  // groups of three
  int createProductMax_;
  std::array<Kinds, 3> pools_;  // new kinds come from the first pool that still has one
  Kinds createdKinds_;
  ProductList cache_;  // made and not handed out, oldest first
  KindCounts initNowProducts_;
  KindCounts nowProducts_;
  PerType initPopTypeTimes_{};
  PerType popTypeTimes_{};
  ProductList productScratch_;
  std::vector<int> idScratch_;
  foundation::EventSubscriber subscriber_;
};

}  // namespace puzzle
