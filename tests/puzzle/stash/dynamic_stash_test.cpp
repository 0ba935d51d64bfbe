/*
 * Checks a stash that picks the kind at the moment of each pop. A pop opens a new kind, adds a
 * second copy of a kind in play, or completes a pair, and the weights of the difficulty row decide
 * between them. Tests force a choice with zero or overwhelming weights and compare patterns of
 * kinds, since the kinds themselves are drawn at random. Stage rows must be added before
 * StartDynamic, which gives each stage its stash.
 */
#include "puzzle/stash/dynamic_stash.h"
#include "foundation/events/event_dispatcher.h"
#include "puzzle/difficulty/difficulty_level.h"
#include "puzzle/difficulty/dynamic_difficulty_manager.h"
#include "puzzle/puzzle_fixture.h"

namespace puzzle_test {
namespace {

constexpr int kOverwhelming = 1000000;

class DynamicStashTest : public PuzzleTest {
 protected:
  DynamicStashTest() { SetWeights(1, 0, 0); }

  void SetWeights(int fresh, int single, int pair) {
    // One bracket starting at 0 keeps the same weights in force however many goods are left.
    difficulty.RemainingGroupPercents = {0};
    difficulty.NewWeights = difficulty.SinglePushNewWeights = {difficulty.InitNewWeight = fresh};
    difficulty.SingleWeights = difficulty.SinglePushSingleWeights = {difficulty.InitSingleWeight = single};
    difficulty.DoubleWeights = difficulty.SinglePushDoubleWeights = {difficulty.InitDoubleWeight = pair};
  }
  LevelData& AddDynamicStage(int groups, data::IntList kinds = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) {
    LevelData& row = AddStage("9s");
    row.TotalProductCount = groups;
    row.DynamicProducts = std::move(kinds);
    return row;
  }
  void StartDynamic() {
    for (StageInfo& stage : stages) stage.Stash = std::make_shared<DynamicStash>(*stage.LevelData, difficulty, 0);
    Start();
  }
  DynamicStash& Dynamic(int stage = 0) const { return dynamic_cast<DynamicStash&>(*game->StageInfos()[stage].Stash); }

  // Pops goods onto the shelf, or into the initial fill, and names their kinds x, y, z, ... as they first appear.
  std::string Pop(int count, bool initial = false) {
    std::string pattern;
    for (int i = 0; i < count; ++i) {
      Product* product = Stash().PopProduct(&Shelf(0), 3, initial);
      if (product && !initial) Common(0).AddProduct(Common(0).FirstFreePlace(), product, true);
      // The names carry over between calls, so a test that starts afresh must clear seen first.
      if (product && seen.find(Letter(product)) == std::string::npos) seen += Letter(product);
      pattern += product ? "xyzuvw"[seen.find(Letter(product))] : '.';
    }
    return pattern;
  }

  DifficultyLevel difficulty{};
  std::string seen;
};

TEST_F(DynamicStashTest, TheWeightsChooseThePopType) {
  // With a heavy single weight and no pair weight, each kind stops at two copies and a new one
  // follows, giving xxyyzz. With a heavy pair weight too, each kind is completed first, giving
  // xxxyyy. The weight of 1 for new kinds matters when nothing else can be chosen.
  const struct {
    int fresh, single, pair;
    const char* pattern;
  } cases[] = {{1, 0, 0, "xyzu"}, {1, kOverwhelming, 0, "xxyyzz"}, {1, kOverwhelming, kOverwhelming, "xxxyyy"}};
  for (const bool initial : {false, true}) {
    for (const auto& c : cases) {
      seen.clear();
      SetWeights(c.fresh, c.single, c.pair);
      AddDynamicStage(10);
      StartDynamic();
      const int count = static_cast<int>(std::string_view(c.pattern).size());
      EXPECT_EQ(Pop(count, initial), c.pattern);
      EXPECT_EQ(Stash().Count(), 30 - count);
    }
  }
}

TEST_F(DynamicStashTest, WaitingCopiesComeWhenNoOtherTypeCan) {
  AddDynamicStage(1);
  StartDynamic();
  // Once the only kind is open, its other two copies come out although their weights are zero. The
  // fourth pop finds the stash empty.
  EXPECT_EQ(Pop(4), "xxx.");
  EXPECT_EQ(Stash().Count(), 0);

  SetWeights(0, 0, 0);
  AddDynamicStage(1);
  StartDynamic();
  EXPECT_EQ(Pop(1), ".");
  EXPECT_NE(Shelf(0).RequestNextPush(false), nullptr) << "a refill gets goods whatever the weights";
}

// Why the deal after a revive can merge by itself: with no new kind left, only completing a kind is a candidate.
TEST_F(DynamicStashTest, GoodsTakenBackAfterTheLastNewKindComeOutInThrees) {
  AddDynamicStage(3);
  StartDynamic();
  ASSERT_EQ(Pop(3), "xyz");
  Shelf(0).ReturnProductsToStash(Shelf(0).AllProducts(), true);
  seen.clear();
  SetWeights(kOverwhelming, 1, 1);
  EXPECT_EQ(Pop(9), "xxxyyyzzz");
}

TEST_F(DynamicStashTest, TheCorrectionDropsATypeThatCameTooOften) {
  EditConfig<LevelDataConst>().PopProductFluctuationCoefficient = 1;
  // The first pop can only be a new kind, which puts that type far above its share of one half, so
  // the second must be a copy. Plain chance would pass all ten attempts about once in a thousand
  // runs.
  for (int attempt = 0; attempt < 10; ++attempt) {
    seen.clear();
    SetWeights(50, 50, 0);
    AddDynamicStage(10);
    StartDynamic();
    EXPECT_EQ(Pop(2), "xx");
  }
}

TEST_F(DynamicStashTest, GoodsInTheCollectorCountAsInPlay) {
  SetWeights(1, kOverwhelming, 0);
  AddDynamicStage(10);
  StartDynamic();
  Product* first = Stash().PopProduct(&Shelf(0), 3, false);
  game->Collector().HintCollectProduct(first, false);
  EXPECT_EQ(Stash().PopProduct(&Shelf(0), 3, false)->ID(), first->ID());
}

TEST_F(DynamicStashTest, NewKindsComePoolByPoolAndThenRepeat) {
  InstallConfig<ProductSetConfig>("1,,1|2\n2,,1|2|3\n");
  LevelData& row = AddDynamicStage(5, {99, 1});  // a kind without a row blocks nothing
  row.DynamicProductSets = {404, 1};
  row.SupplementProductSets = {2};
  StartDynamic();
  // Kind 1 comes from the row, kind 2 from set 1 and kind 3 from the supplement. Five groups need
  // two more, so kinds repeat; the unknown kind 99 and set 404 are passed over.
  EXPECT_THAT(Pop(5), testing::MatchesRegex("xyz[xyz]{2}"));
  EXPECT_EQ(seen, "ABC");
  EXPECT_EQ(Stash().AllProducts().size(), 10u);
}

TEST_F(DynamicStashTest, TheRemainingShareChoosesTheBracket) {
  difficulty.RemainingGroupPercents = {80, 50, 20};
  difficulty.NewWeights = {1, 2, 3};
  difficulty.SingleWeights = {4, 5, 6};
  difficulty.DoubleWeights = {7, 8, 9};
  difficulty.SinglePushNewWeights = difficulty.SinglePushSingleWeights = {10, 11, 12};
  difficulty.SinglePushDoubleWeights = {13};
  AddDynamicStage(4);
  StartDynamic();
  // The stash can only be drawn down here, so the calls must go from high counts to low.
  const auto weightsWithLeft = [&](int goods, bool singlePush = false) {
    while (Stash().Count() > goods) Stash().PopHeldBack(3);
    return Dynamic().GetWeights(singlePush);
  };
  // The text lists the pair, single and new weights. Twelve goods are 100 percent, above 80, so
  // the first entries apply; seven are 58 percent and select the second. A list that is too short
  // gives 0 and a log entry, and one good, about 8 percent, is below every bracket and falls back
  // to the first.
  EXPECT_EQ(weightsWithLeft(12), "7|4|1");
  EXPECT_EQ(weightsWithLeft(12, true), "13|10|10");
  EXPECT_EQ(weightsWithLeft(7), "8|5|2");
  EXPECT_EQ(weightsWithLeft(7, true), "0|11|11");
  EXPECT_EQ(weightsWithLeft(6), "9|6|3") << "exactly 50 is not above 50";
  EXPECT_EQ(weightsWithLeft(1), "7|4|1");
  EXPECT_THAT(log.Errors(), ElementsAre(" weightIndex1 is big than NewWeights count3"));
}

TEST_F(DynamicStashTest, SinglePushShelvesRollWithTheirOwnWeights) {
  difficulty.SinglePushNewWeights = {0};
  difficulty.SinglePushSingleWeights = {1};
  AddDynamicStage(10);
  StartDynamic();
  Pop(1);
  EXPECT_EQ(Stash().PopProduct(&Shelf(1), 3, false)->ID(), At(0, 0)->ID());
}

TEST_F(DynamicStashTest, PoppingByKindIsAllOrNothing) {
  AddDynamicStage(10);
  StartDynamic();
  Pop(1);
  ProductList taken;
  // One copy is out and two remain, so asking for three fails and takes none.
  EXPECT_FALSE(Stash().PopProductsWithId(At(0, 0)->ID(), 3, taken));
  EXPECT_THAT(taken, IsEmpty());
  EXPECT_TRUE(Stash().PopProductsWithId(At(0, 0)->ID(), 2, taken));
  EXPECT_EQ(Stash().Count(), 27);
}

TEST_F(DynamicStashTest, ADifficultyChangeReachesEveryStage) {
  for (int stage = 0; stage < 3; ++stage) AddDynamicStage(10);
  StartDynamic();
  const DifficultyLevel easier = difficulty;
  // The null row must leave the easier one in force. The address is compared, so the stash refers
  // to the row itself, which has to outlive it.
  for (const DifficultyLevel* row : {&easier, static_cast<const DifficultyLevel*>(nullptr)})
    foundation::EventDispatcher::DispatchEvent<DynamicDifficultyManager::ChangeLevelEvent>(nullptr, row);
  for (int stage = 0; stage < 3; ++stage) EXPECT_EQ(&Dynamic(stage).Difficulty(), &easier);
}

}  // namespace
}  // namespace puzzle_test
