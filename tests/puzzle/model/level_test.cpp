/*
 * Covers how a level plans its rounds, fills its shelves from the stash and locks some of them.
 * The planning tests set a stage's row first and then call Start, which plans the rounds.
 * TotalProductCount is in groups of three, so a value of 4 means twelve goods. Where dealing is
 * random, a test repeats the attempt or checks a property that holds for any deal, such as the
 * total or that the level can be played to a win.
 */
#include <numeric>
#include <set>
#include "levelbot/greedy_policy.h"
#include "levelbot/play_driver.h"
#include "puzzle/difficulty/difficulty_const.h"
#include "puzzle/model/row_dealer.h"
#include "puzzle/model_random.h"
#include "puzzle/puzzle_fixture.h"

namespace puzzle_test {
namespace {

class LevelTest : public PuzzleTest {
 protected:
  // Goods per round.
  std::vector<int> Plan(int shelf) const {
    std::vector<int> counts;
    for (const auto& round : Shelf(shelf).RoundsSize()) counts.push_back(static_cast<int>(round.size()));
    return counts;
  }
  int PlannedTotal() const {
    int total = 0;
    for (const ShelfBase* shelf : game->Level().Shelves()) total += shelf->PlannedCount();
    return total;
  }
  // One sign per shelf: the merges left until it opens, or '-' when it is open. The level has one
  // more shelf behind those dealt, so four shelves give five signs.
  std::string Locks() const {
    std::string text;
    for (const ShelfBase* shelf : game->Level().Shelves())
      text += shelf->IsLocked() ? std::to_string(static_cast<int>(shelf->LockTimes())) : "-";
    return text;
  }
  levelbot::PlayResult PlayOut() {
    controller->LoadStage();
    levelbot::GreedyPolicy policy;
    return levelbot::PlayToEnd(*controller, policy, {.moveSeconds = 0.5f});
  }
};

TEST_F(LevelTest, SinglePushShelvesArePlannedFirst) {
  // Four groups are 12 goods: the two single-push shelves take three rounds of one each, which
  // leaves 6. With two groups the limit of 10 is never reached, and the 6 goods are split three
  // and three.
  const struct { int groups, maxRounds, leftForCommon; } cases[] = {{4, 3, 6}, {2, 10, 0}};
  for (const auto& c : cases) {
    LevelData& row = AddStage("sCs");
    row.TotalProductCount = c.groups;
    row.SinglePushMaxRoundCount = c.maxRounds;
    Start();
    EXPECT_THAT(Plan(0), ElementsAre(1, 1, 1));
    EXPECT_THAT(Plan(2), ElementsAre(1, 1, 1));
    EXPECT_EQ(Shelf(1).PlannedCount(), c.leftForCommon);
  }
}

TEST_F(LevelTest, RoundsLeaveTheirPlacesEmpty) {
  EditConfig<DifficultyConst>().CommonShelfItemGridEmptyInitialProbability = 1;
  for (int attempt = 0; attempt < 30; ++attempt) {
    LevelData& row = AddStage("CCCC");
    row.TotalProductCount = 12;
    // The first round leaves no place empty and the second up to six. Later rounds follow the
    // probability, set to 1 above, so only the minimum of one product per shelf keeps them from
    // being empty.
    row.RoundsEmptyPlaceCount = {0, 6};
    Start();
    int secondRound = 0;
    for (int shelf = 0; shelf < 4; ++shelf) {
      EXPECT_EQ(Plan(shelf)[0], 3);
      secondRound += Plan(shelf)[1];
      EXPECT_EQ(Plan(shelf)[2], 1) << "every shelf gets one product, however likely an empty place is";
    }
    EXPECT_THAT(12 - secondRound, testing::AllOf(testing::Ge(4), testing::Le(6)));
    // Places left empty only move goods to later rounds, so the total stays at 12 groups of three.
    EXPECT_EQ(PlannedTotal(), 36);
  }
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(LevelTest, TheChanceOfAnEmptyPlaceGrowsWithEveryFilledOne) {
  EditConfig<DifficultyConst>().CommonShelfItemGridEmptyInitialProbability = -1.5f;
  EditConfig<DifficultyConst>().CommonShelfItemGridEmptyGrowthProbability = 1.25f;  // certain after two
  AddStage("6").TotalProductCount = 4;
  Start();
  // The chance is -1.5, then -0.25, then 1 after two filled places. The third place stays empty
  // and the chance starts over, so a row of six holds four, and 12 goods make three rounds.
  EXPECT_THAT(Plan(0), ElementsAre(4, 4, 4));
}

TEST_F(LevelTest, AStageWithoutACommonShelfPlansNothingForIt) {
  LevelData& row = AddStage("s");
  row.TotalProductCount = 2;
  row.SinglePushMaxRoundCount = 2;
  Start();
  // Two of the six goods go to the single-push shelf in its two rounds, and the other four have
  // nowhere to go.
  EXPECT_THAT(log.Errors(), ElementsAre("no common shelf for 4 products"));
}

TEST_F(LevelTest, TheFillDealsEachRowAPairAndAnotherKind) {
  LevelData& row = AddStage("CC", "AABABC");
  row.TotalProductCount = 2;
  row.RoundsEmptyPlaceCount = {0};
  Start();
  game->Level().FillAllShelves();
  // The third product differs from the pair, so no row is a finished triple from the start.
  EXPECT_EQ(Text(0), "AAC/...");
  EXPECT_EQ(Text(1), "BBA/...");
}

TEST_F(LevelTest, TheDealerPairsNoQuestionMarksAfterTheFirstLevel) {
  Deal({"..."});
  // With AaBB the only pair of plain goods is BB, so it leads and the question mark follows. On
  // the first level the same pool may pair a with A. Asking one A for two goods returns that one
  // and logs the error checked below.
  const struct {
    bool firstLevel;
    const char* pool;
    int count;
    const char* dealt;
  } cases[] = {{false, "AaBB", 3, "BBa"}, {true, "AaBB", 3, "aAB"},      {false, "ABC", 3, "CBA"},
               {false, "AB", 1, "A"},     {false, "AAAABC", 5, "AACBA"}, {false, "A", 2, "A"}};
  for (const auto& c : cases) {
    RowDealer dealer(c.firstLevel);
    for (const char letter : std::string_view(c.pool)) dealer.Add({Make(Stash(), letter)});
    EXPECT_EQ(Letters(dealer.GetFixedCountProducts(c.count)), c.dealt) << c.pool;
  }
  EXPECT_THAT(log.Errors(), ElementsAre("get fixed count products error. NeedCount:2  RealCount:1"));
}

TEST_F(LevelTest, TheFullestShelvesAreLockedOneAFrame) {
  EditConfig<LevelDataConst>().ShelfUnlockCondition = 3;
  EditConfig<LevelDataConst>().ShelfLockRandomCount = {1, 3};
  const auto lock = [&](int count, bool allowed) {
    Deal({"A..", "BCD", "sE", "FG."});
    // The stage points to this row, so a change after Deal still reaches the game.
    rows.back().LockedShelfCount = count;
    StageInfo info = game->StageInfos()[0];
    info.IsOutLockedShelf = allowed;
    engine->StartRoutine(game->Level().ResetShelvesLock(info));
    const std::string atOnce = Locks();
    engine.Frames(5);
    return atOnce + " " + Locks();
  };
  EXPECT_EQ(lock(2, true), "-3--- -3-3-");
  // Common shelves are locked from the fullest down: BCD, FG and then A. The single-push shelf
  // stays open even when nine are asked for.
  EXPECT_EQ(lock(9, true), "-3--- 33-3-");
  EXPECT_EQ(lock(2, false), "----- -----");
  std::set<std::string> random;
  for (int i = 0; i < 20; ++i) random.insert(lock(-1, true));
  // A count of -1 draws from the configured range {1, 3}, whose upper end is left out: one or two
  // shelves get locked.
  EXPECT_THAT(random, ElementsAre("-3--- -3---", "-3--- -3-3-"));
}

TEST_F(LevelTest, AMergeCountsDownOnlyTheFirstLockedShelf) {
  Deal({"AAA", "BBB", "CCC", "..."});
  for (const int shelf : {1, 2}) Shelf(shelf).SetLockStateAndCondition(true, 2);
  game->Level().CheckShelfMerge();
  // One merge of AAA takes the first lock from 2 to 1 and leaves the second at 2. The full rows
  // behind the locks don't merge.
  EXPECT_EQ(Locks(), "-12--");
  EXPECT_EQ(game->ComboCount(), 1);
}

TEST_F(LevelTest, ARefusedFillLosesNoGoods) {
  int refusals = 0;
  for (int attempt = 0; attempt < 10; ++attempt) {
    LevelData& row = AddStage("63333", "AAABBBAAABBBAAABBBAAABBB");  // a round made for the long shelf fits no other
    row.TotalProductCount = 8;
    row.RoundsEmptyPlaceCount = {6};
    Start();
    game->Level().FillAllShelves();
    EXPECT_EQ(game->TotalProductCount(), 24);
    while (controller->UseHint()) controller->Settle();
    EXPECT_EQ(controller->Won(), true);
    refusals = log.Count("common shelf initial fill shelf product count error");
  }
  // Without at least one refusal the checks above would say nothing about refused goods.
  EXPECT_GT(refusals, 0);
}

TEST_F(LevelTest, GoodsBeyondThePlanStillReachTheShelves) {
  LevelData& row = AddStage("CCCC", "AAABBBCCCDDDEEEFFF");
  // The plan covers 6 goods while the stash holds 18, so the other 12 must come out without a
  // planned round.
  row.TotalProductCount = 2;
  row.RoundsEmptyPlaceCount = {6};
  Start();
  EXPECT_TRUE(PlayOut().won);
}

TEST_F(LevelTest, GoldGoodsThatTheClosedActivityHoldsBackStillReachTheShelves) {
  LevelData& row = AddStage("CCCC", "AAABBB");
  row.TotalProductCount = 3;
  // Start moves the stages into the game, so the gold goods have to be added before it.
  for (int i = 0; i < 3; ++i) stages[0].Stash->AddProduct(stages[0].Stash->MakeProduct(Kind('G'), ProductExtra::Gold));
  Start();
  EXPECT_TRUE(PlayOut().won);
}

TEST_F(LevelTest, OnePlaceShelvesOnTheFirstLevelGetNoEmptyRound) {
  // The fixture sets one passed level, so zero is needed to make this the first.
  data::DB::User().SetMaxPassedLevel(0);
  LevelData& row = AddStage("1CCCC", "AAABBBCCCDDD");
  row.TotalProductCount = 4;
  row.RoundsEmptyPlaceCount = {5};
  Start();
  // An empty place on the shelf with a single place would make a round of nothing.
  for (int shelf = 0; shelf < 5; ++shelf) EXPECT_THAT(Plan(shelf), testing::Each(testing::Gt(0)));
  EXPECT_TRUE(PlayOut().won);
}

TEST_F(LevelTest, ARevivePlansTheGoodsInPlayAnew) {
  Deal({"ABC/DE.", "FGH", "sA/B"}, "CC");
  for (int i = 0; i < 3; ++i) Shelf(2).AddRoundSize({3});
  Shelf(2).SetRound(2);
  game->Level().ResetShelvesRound(game->TotalProductCount(), {2, 2});
  // Twelve goods are in play. The single-push shelf holds two and, with two of its three rounds
  // done, expects one more, which leaves nine for the common shelves.
  EXPECT_EQ(Shelf(0).PlannedCount() + Shelf(1).PlannedCount(), 12 - 3);
  EXPECT_EQ(Shelf(2).PlannedCount(), 1);
}

TEST_F(LevelTest, ReseedingTheSharedSourceLeavesTheModelAlone) {
  const auto deal = [&](uint32_t viewSeed) {
    ModelRandom::Instance().Seed(7);
    engine->SharedRandom().Seed(viewSeed);
    LevelData& row = AddStage("CCCCCC", "AAABBBCCCDDDEEEFFFGGGHHH");
    row.TotalProductCount = 8;
    row.RoundsEmptyPlaceCount = {6, 6};
    Start();
    game->Level().FillAllShelves();
    std::string text;
    for (int shelf = 0; shelf < 6; ++shelf) text += Text(shelf);
    return text;
  };
  // The model's seed is the same both times, so a deal that drew from the shared source would
  // differ between the view seeds.
  EXPECT_EQ(deal(1), deal(2));
}

}  // namespace
}  // namespace puzzle_test
