/*
 * Tests the rules of the gold-block activity without a running game: when a period is open, how
 * many triples of a level turn gold, how merges wear gold down or collect it, and how rows follow
 * one another. The fixture installs a small schedule, row table and constants, then calls InitData
 * so the manager works from them. The manager is a singleton and its progress lives in the
 * gold-block record, so tests change either one directly and read the result from both.
 */
#include "activities/goldblock/gold_product_manager.h"

#include <gmock/gmock.h>

#include <set>

#include "data/records/gold_block.h"
#include "data/records/user.h"
#include "puzzle/model/product.h"
#include "puzzle/model_random.h"
#include "puzzle/shelves/shelf_base.h"
#include "puzzle/tables/level_tables.h"
#include "support/config_fixture.h"
#include "support/player_data_fixture.h"

namespace activities {
namespace {

using data::DB;
using testing_support::InstallConfig;
using Plan = GoldProductManager::GoldProductCreateInfo;

// Ids run from 1 to 5, and the second column is the number of blocks a row needs. The test of
// random rows depends on 5 being the last id.
constexpr char kTable[] =
    "1,6,0:10\n2,8,0:20\n3,10,0:30\n4,12,0:40\n5,14,0:50\n";

class GoldProductManagerTest : public testing_support::PlayerDataTest {
 protected:
  // InitData runs a second time at the end, since InstallSchedule already called it before the
  // constants, the table and the player's level were in place.
  GoldProductManagerTest() {
    // 2024-03-05 15:30 local: the second period, opened on the 5th at 00:00.
    InstallSchedule("1,1,Gold,20,20240301000000,86400,259200,G");
    Const().GoldProductHitPoint = 3;
    Const().GoldProductRandomGroup = "1:0.05|2:0.1|1:0.15";
    Const().InitMeanwhileMaxCount = 3;
    Const().MaxFixedLevel = 3;
    InstallConfig<GoldBlockActivityLevelConfig>(kTable);
    // Exactly the unlock level in the schedule row; 19 would keep the activity closed.
    DB::User().SetMaxPassedLevel(20);
    Manager().InitData();
  }

  static GoldProductManager& Manager() { return GoldProductManager::Instance(); }
  static GoldBlockConst& Const() { return testing_support::EditConfig<GoldBlockConst>(); }
  static void InstallSchedule(const std::string& row) {
    InstallConfig<data::ActivityInfoConfig>(row + "\n");
    Manager().InitData();
  }

  // A level of one stage per plan; a count of 0 draws a random plan.
  void BuildLevel(const std::vector<Plan>& plans, bool levelOpen = true) {
    // The stages passed to the manager are pointers into this member, so they stay valid until the
    // next BuildLevel clears it.
    rows.clear();
    for (const Plan& plan : plans) {
      puzzle::LevelData& row = rows.emplace_back();
      row.GoldProductGroupCount = plan.GoldProductCount;
      row.GoldProductGrowthChance = plan.GrowthChance;
    }
    // Pointers are taken in a second loop, once all rows exist: growing the vector may move its
    // elements and would leave earlier pointers dangling.
    std::vector<const puzzle::LevelData*> stages;
    for (const auto& row : rows) stages.push_back(&row);
    Manager().SetGoldProductExist(stages, levelOpen, std::vector<bool>(plans.size(), true));
  }
  // The next model draw is above `least`.
  static void NextDrawAbove(float least) {
    // Tries seeds 1, 2, 3 and so on until the first two draws both exceed the limit, then gives
    // that seed to the model's generator. Two draws are checked because the test using it makes
    // two failing attempts in a row. It relies on the model's generator drawing the same sequence
    // as this probe.
    for (uint32_t seed = 1;; ++seed) {
      engine::Random probe(seed);
      if (probe.Value() > least && probe.Value() > least) return puzzle::ModelRandom::Instance().Seed(seed);
    }
  }

  std::vector<puzzle::LevelData> rows;
  // Stands where a shelf would; never touched.
  alignas(puzzle::ShelfBase) std::byte shelfStandIn[sizeof(puzzle::ShelfBase)]{};
};

TEST_F(GoldProductManagerTest, TheChanceGrowsWithEachFailureAndTheLastTripleTakesWhatIsWanted) {
  // The plan counts triples, so 2 of them make 6 blocks.
  BuildLevel({{2, 0.1f}});
  EXPECT_EQ(Manager().AllGoldBlockCount(), 6);
  NextDrawAbove(0.5f);
  EXPECT_FALSE(Manager().CanCreateGoldProduct(10, false, 0));
  // The chance is the triples still wanted divided by the first argument, plus the growth for each
  // failure so far: 2/10 at first, then 2/9 + 0.1, about 0.32. Both stay under the forced draws
  // above 0.5, so both attempts fail.
  EXPECT_FLOAT_EQ(Manager().LastChance(), 0.2f);
  EXPECT_FALSE(Manager().CanCreateGoldProduct(9, false, 0));
  EXPECT_FLOAT_EQ(Manager().LastChance(), 2.f / 9 + 0.1f);
  // No triple left after this one (or a spent budget): it turns gold, no division by zero.
  EXPECT_TRUE(Manager().CanCreateGoldProduct(0, false, 0));
  // A negative budget counts like 0 and forces gold. This is the second triple of the two planned,
  // so the next request is refused.
  EXPECT_TRUE(Manager().CanCreateGoldProduct(-3, false, 0));
  EXPECT_FALSE(Manager().CanCreateGoldProduct(0, false, 0)) << "the plan is used up";
}

TEST_F(GoldProductManagerTest, TheCountIsLevelWideAndTheStashLimitsHold) {
  BuildLevel({{2, 0}, {3, 0}});
  // Two triples for the first stage and three for the second: 5 times 3 blocks.
  EXPECT_EQ(Manager().AllGoldBlockCount(), 15);
  EXPECT_TRUE(Manager().CanCreateGoldProduct(0, false, 0));
  EXPECT_TRUE(Manager().CanCreateGoldProduct(0, false, 0));
  EXPECT_FALSE(Manager().CanCreateGoldProduct(0, false, 0));
  EXPECT_TRUE(Manager().CanCreateGoldProduct(0, false, 1));
  EXPECT_FALSE(Manager().CanCreateGoldProduct(0, false, 1)) << "two of the three are already made";
  EXPECT_FALSE(Manager().CanCreateGoldProduct(0, false, 2)) << "no such stage";

  BuildLevel({{9, 0}});
  // The second argument marks a triple bound for the stash. Three of those reach the limit of 3,
  // while one outside the stash is still allowed because the plan of 9 is not used up.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Manager().CanCreateGoldProduct(0, true, 0));
  EXPECT_FALSE(Manager().CanCreateGoldProduct(0, true, 0)) << "InitMeanwhileMaxCount";
  EXPECT_TRUE(Manager().CanCreateGoldProduct(0, false, 0));
  // Six pops pass with the flag set and the seventh is refused, yet a pop without the flag still
  // goes through.
  for (int i = 3; i < 9; ++i) EXPECT_TRUE(Manager().CanPopGoldProduct(true));
  EXPECT_FALSE(Manager().CanPopGoldProduct(true));
  EXPECT_TRUE(Manager().CanPopGoldProduct(false));

  BuildLevel({{2, 0}}, false);
  EXPECT_EQ(Manager().AllGoldBlockCount(), 0);
  EXPECT_FALSE(Manager().CanCreateGoldProduct(0, false, 0)) << "the level is closed";
}

TEST_F(GoldProductManagerTest, AStageWithoutACountDrawsAPlanAndMalformedPlansAreSkipped) {
  // Dropped are x:1 for its non-numeric count, 2 for its missing chance and 3:0.5:1 for its extra
  // part, which leaves 1:0.05 and 2:0.1.
  const auto plans = GoldProductManager::ParsePlans("1:0.05|x:1|2|3:0.5:1|2:0.1");
  ASSERT_EQ(plans.size(), 2u);
  EXPECT_EQ(plans[1].GoldProductCount, 2);
  EXPECT_FLOAT_EQ(plans[1].GrowthChance, 0.1f);
  BuildLevel({{0, 0}});
  // A drawn plan is one of the three in the fixture's constant, with 1 or 2 triples, hence 3 or 6
  // blocks.
  EXPECT_THAT(Manager().AllGoldBlockCount(), testing::AnyOf(3, 6));
}

TEST_F(GoldProductManagerTest, AClosedPeriodPlansNothingAndReleasesNothing) {
  SetUtc({2024, 3, 4, 10});  // the pause day before the second period
  BuildLevel({{2, 0.1f}});
  EXPECT_EQ(Manager().AllGoldBlockCount(), 0);
  EXPECT_FALSE(Manager().CanCreateGoldProduct(0, false, 0));
  EXPECT_FALSE(Manager().CanPopGoldProduct(false));
  EXPECT_EQ(Manager().GetRemainingTime(), 0);

  // The date alone would now open the activity, so the refusal can only come from the level, one
  // short of 20.
  DB::User().SetMaxPassedLevel(19);
  SetUtc({2024, 3, 5, 10});
  EXPECT_FALSE(Manager().CheckGoldBlockActivityIsOpening()) << "below UnlockLevel";
  DB::User().SetMaxPassedLevel(20);
  InstallSchedule("1,0,Gold,20,20240301000000,86400,259200,G");
  EXPECT_FALSE(Manager().CheckGoldBlockActivityIsOpening()) << "Toggle off";
}

TEST_F(GoldProductManagerTest, PeriodsFollowTheLocalClockAcrossASummerTimeChange) {
  // Set before the schedule is installed, because the start time in the row is local time.
  testing_support::ScopedTimeZone berlin{"Europe/Berlin"};
  // Periods of four days from Monday 25 March 12:00 local: the second opens on Friday 29 March 12:00 local
  // (11:00 UTC); summer time starts on the 31st; its open part ends on Monday 1 April 12:00 local (10:00 UTC).
  InstallSchedule("1,1,Gold,20,20240325120000,86400,259200,G");
  const auto at = [&](int day, int hour, int minute = 0, int second = 0) {
    // The arguments are UTC and the clock takes milliseconds. Days past 31 run on into April, so
    // 32 is 1 April and 33 is 2 April.
    clock->Set(foundation::TimeUtils::TotalSeconds({2024, 3, day, hour, minute, second}) * 1000);
    return Manager().CheckGoldBlockActivityIsOpening();
  };
  EXPECT_FALSE(at(29, 10, 59, 59)) << "the first period's pause";
  EXPECT_TRUE(at(29, 11));
  // Periods are numbered from 0, so the second one is stored as 1.
  EXPECT_EQ(DB::GoldBlock().LastTimeOpenIssues(), 1) << "the second period started";
  // Marks the record so that a reset can be told apart from no change: the values must survive the
  // closed check and be gone at the next opening.
  DB::GoldBlock().SetGoldBlockCount(5);
  DB::GoldBlock().SetGoldBlockActivityLevel(3);
  EXPECT_TRUE(at(32, 9, 59, 59)) << "the last second";
  EXPECT_FALSE(at(32, 10));
  EXPECT_EQ(DB::GoldBlock().GoldBlockCount(), 5) << "a closed check changes nothing";
  // Two periods of four days after 25 March is 2 April; 12:00 there is 10:00 UTC in summer time,
  // one hour earlier than the 11:00 UTC of the previous opening.
  EXPECT_TRUE(at(33, 10)) << "the next period opens at 12:00 local";
  EXPECT_EQ(DB::GoldBlock().LastTimeOpenIssues(), 2);
  EXPECT_EQ(DB::GoldBlock().GoldBlockCount(), 0) << "pending blocks of the last period are dropped";
  EXPECT_EQ(DB::GoldBlock().GoldBlockActivityLevel(), 1);
}

TEST_F(GoldProductManagerTest, MergesCostFrontGoldAHitPointAndCollectTheirOwnGold) {
  BuildLevel({{3, 0}});
  const puzzle::ProductData kind{};
  // Owns every product made here; the lambda hands out raw pointers that stay valid while the
  // vector grows, since only the owning pointers move.
  std::vector<std::unique_ptr<puzzle::Product>> made;
  const auto gold = [&](bool onShelf, bool front) {
    auto& product = made.emplace_back(std::make_unique<puzzle::Product>(&kind, puzzle::ProductExtra::Gold));
    // Only whether a shelf holds it is read.
    if (onShelf) product->PutOnShelf(reinterpret_cast<puzzle::ShelfBase*>(&shelfStandIn), 0, front);
    Manager().AddGoldProduct(product.get());
    return product.get();
  };
  puzzle::Product* front = gold(true, true);
  puzzle::Product* back = gold(true, false);
  puzzle::Product* stashed = gold(false, false);
  puzzle::ProductList triple{gold(true, true), gold(true, true), gold(true, true)};
  int collected = 0;
  foundation::EventSubscriber events;
  events.Subscribe<puzzle::Game::GoldProductCollectedEvent>([&](const auto&) { ++collected; });

  const auto merge = [](puzzle::ProductList products, bool hint) {
    foundation::EventDispatcher::DispatchEvent<puzzle::Collector::ProductsMergeEvent>(nullptr, 1, products, hint);
  };
  merge({}, true);
  EXPECT_EQ(Manager().GetProductHitPoint(front), 3) << "a hint merge costs nothing";
  // An ordinary merge takes one hit point from gold at the front of a shelf; the one further back
  // and the one on no shelf keep their 3.
  merge({}, false);
  EXPECT_EQ(Manager().GetProductHitPoint(front), 2);
  EXPECT_EQ(Manager().GetProductHitPoint(back), 3);
  EXPECT_EQ(Manager().GetProductHitPoint(stashed), 3);
  // Sent as a hint merge so that the front product stays at 2 while the merged triple is
  // collected, one event for each product.
  merge(triple, true);
  EXPECT_EQ(collected, 3);
  EXPECT_EQ(Manager().CollectCount(), 3);
  EXPECT_TRUE(triple[0]->IsPlain());
  // Two more ordinary merges bring the front product from 2 to 0.
  merge({}, false);
  merge({}, false);
  EXPECT_EQ(Manager().GetProductHitPoint(front), 0);
  EXPECT_TRUE(front->IsPlain()) << "broken back to ordinary";
  // Once plain, it no longer counts as gold when merged, so the total stays at 3.
  merge({front}, false);
  EXPECT_EQ(Manager().CollectCount(), 3);

  foundation::EventDispatcher::DispatchEvent<puzzle::Game::GameEndResultEvent>(nullptr, false);
  EXPECT_EQ(Manager().GoldBlockCount(), 0) << "a loss adds nothing";
  // The collected count outlives the loss sent just before, so the win can still add its 3.
  foundation::EventDispatcher::DispatchEvent<puzzle::Game::GameEndResultEvent>(nullptr, true);
  EXPECT_EQ(Manager().GoldBlockCount(), 3);
}

TEST_F(GoldProductManagerTest, RowsGoInOrderToMaxFixedLevelThenAtRandomBelowTheLast) {
  ASSERT_TRUE(Manager().CheckGoldBlockActivityIsOpening());
  DB::GoldBlock().SetGoldBlockCount(100);
  // Sets the row and its fill, and takes the same number from the pending blocks: 100 less 4
  // leaves 96.
  Manager().SetActiityInfo(1, 4);
  EXPECT_EQ(Manager().GoldBlockCountInActivity(), 4);
  EXPECT_EQ(Manager().GoldBlockCount(), 96);
  Manager().SetActiityInfo(2, 2);
  // Row 3 equals MaxFixedLevel and is still reached in order; only a request beyond it leads to a
  // draw.
  Manager().SetActiityInfo(3, 8);
  EXPECT_EQ(DB::GoldBlock().GoldBlockActivityLevel(), 3);
  EXPECT_FALSE(DB::GoldBlock().GoldBlockLeveIsRandom());
  std::set<int> drawn;
  // Each draw excludes the current row and the last id. With four rows left to choose from, 60
  // rounds make it practically certain that all of them turn up.
  for (int i = 0; i < 60; ++i) {
    const int before = DB::GoldBlock().GoldBlockActivityLevel();
    Manager().SetActiityInfo(before + 1, 0);
    const int now = DB::GoldBlock().GoldBlockActivityLevel();
    EXPECT_NE(now, before);
    drawn.insert(now);
  }
  EXPECT_TRUE(DB::GoldBlock().GoldBlockLeveIsRandom());
  EXPECT_THAT(drawn, testing::ElementsAre(1, 2, 3, 4)) << "never the last id";
  EXPECT_EQ(DB::GoldBlock().GoldBlockCountInActivity(), 0);
}

TEST_F(GoldProductManagerTest, TooFewRowsToDrawRestartTheCurrentOneLogged) {
  InstallConfig<GoldBlockActivityLevelConfig>("1,6,0:10\n2,8,0:20\n");
  Const().MaxFixedLevel = 1;
  DB::GoldBlock().SetGoldBlockActivityLevel(1);
  DB::GoldBlock().SetGoldBlockCountInActivity(6);
  // Row 2 lies beyond MaxFixedLevel, so a draw is due, but leaving out the last row and the
  // current one leaves none. Row 1 therefore starts again from 0.
  Manager().SetActiityInfo(2, 0);
  EXPECT_EQ(DB::GoldBlock().GoldBlockActivityLevel(), 1);
  EXPECT_EQ(DB::GoldBlock().GoldBlockCountInActivity(), 0);
  EXPECT_TRUE(log.Contains("GoldBlockActivityLevel: too few rows"));
}

TEST_F(GoldProductManagerTest, TheBoxOpensByItselfOncePerSave) {
  // Asking also marks the box as opened, which is why the same question gets a different answer
  // right after.
  EXPECT_TRUE(Manager().IsFirstOpenActivity());
  EXPECT_FALSE(Manager().IsFirstOpenActivity());
  // Eight days after the schedule's start, so a third period opens and resets the progress but not
  // this mark.
  SetUtc({2024, 3, 9, 10});
  ASSERT_TRUE(Manager().CheckGoldBlockActivityIsOpening());
  EXPECT_FALSE(Manager().IsFirstOpenActivity()) << "a new period does not clear it";
}

}  // namespace
}  // namespace activities
