/*
 * Checks the rules that shelves share, namely how the plan of rounds is walked and how locks count
 * down, and then two special shelves: one that hands out its goods singly and a hidden one that
 * only parks them. Plans are set with AddRoundSize or come from the stage row, and each request to
 * the stash uses up one planned entry.
 */
#include "puzzle/puzzle_fixture.h"

namespace puzzle_test {
namespace {

using ShelfTest = PuzzleTest;

constexpr char kRequestError[] = "request next push error. ";

TEST_F(ShelfTest, RequestsWalkThePlanEvenWhenTheStashIsEmpty) {
  Deal({"..."}, "AB");
  Shelf(0).AddRoundSize({3, 3});
  Shelf(0).AddRoundSize({3});
  std::string seen;
  // Each step adds a letter, or a dot for null, and then the round. B ends the first round, so the
  // round becomes 1; the third request gets nothing but still uses up the second round. After that
  // the plan is finished and the round stays at 2.
  for (int i = 0; i < 4; ++i) {
    seen += Letter(Shelf(0).RequestNextPush(false));
    seen += std::to_string(Shelf(0).Round());
  }
  EXPECT_EQ(seen, "A0B1.2.2");
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(ShelfTest, ARoundThatTheStashCannotFillIsLogged) {
  Deal({"..."}, "A");
  Shelf(0).AddRoundSize({3, 3});
  EXPECT_EQ(Letters(Shelf(0).RequestNextRoundPush(true)), "A");
  EXPECT_EQ(Shelf(0).Round(), 1);
  EXPECT_THAT(log.Errors(), ElementsAre(kRequestError));
}

TEST_F(ShelfTest, ALockCountsDownAndThenChecksForATriple) {
  Deal({"AAA", "B.."});
  Record<ShelfBase::ShelfLockEvent>([](const auto& event) { return std::to_string(event.UnlockCondition()); });
  Shelf(0).SetLockStateAndCondition(true, 2);
  Shelf(0).ReduceLockTimes();
  EXPECT_TRUE(Shelf(0).IsLocked());
  Shelf(0).ReduceLockTimes();
  EXPECT_FALSE(Shelf(0).IsLocked());
  // A lock already at zero sends no further event.
  Shelf(0).ReduceLockTimes();
  EXPECT_THAT(events, ElementsAre("2", "1", "0"));

  // The triple is not merged at the moment of unlocking; the check comes between 0.4 and 0.6
  // seconds later.
  Wait(0.4);
  EXPECT_FALSE(Shelf(0).Empty());
  Wait(0.2);
  EXPECT_TRUE(Shelf(0).Empty());
}

TEST_F(ShelfTest, ASinglePushShelfDeliversItsPlanOneByOne) {
  LevelData& row = AddStage("sCC", "ABCD");
  row.TotalProductCount = 2;
  row.SinglePushMaxRoundCount = 4;
  Start();
  for (const int shelf : {1, 2}) Shelf(shelf).ResetRoundSize();
  Record<ShelfBase::ShelfInfoInitEvent>([](const auto& event) { return "of " + std::to_string(event.TotalCount()); });
  Record<ShelfBase::ShelfInfoUpdateEvent>([](const auto& event) { return std::to_string(event.ReamingCount()); });
  controller->LoadStage();

  std::string shown;
  for (int i = 0; i < 4; ++i) {
    shown += Letters(Shelf(0).AllProducts()) + " ";
    // Tile 8 yields the front product, here A first, and the next one moves up behind it. Two
    // goods go to each common shelf, so no triple forms and all four deliveries can be seen.
    ASSERT_TRUE(Drop(Shelf(0).GetProductWithIndex(8), 1 + i / 2, i % 2));
  }
  EXPECT_EQ(shown, "AB BC CD D ");
  EXPECT_THAT(events, ElementsAre("of 4", "3", "2", "1", "0"));
  EXPECT_TRUE(Shelf(0).Empty());
  EXPECT_FALSE(Drop(At(1, 0), 0, 0));
}

TEST_F(ShelfTest, ASinglePushShelfDeliversReturnedGoodsAgain) {
  Deal({"s."}, "AB");
  for (int i = 0; i < 2; ++i) Shelf(0).AddRoundSize({3});
  Shelf(0).PushProductsAndReFillShelf();
  Note<ShelfBase::ShelfInfoUpdateEvent>("count");
  NoteProduct<ShelfBase::ProductReturnToStashEvent>("stash");

  // Returning goods also gives back their rounds, which is why the next push can deliver A and B
  // again although the plan had been used up.
  Shelf(0).ReturnProductsToStash(Shelf(0).AllProducts(), true);
  EXPECT_THAT(events, ElementsAre("stash A", "count", "count", "stash B", "count", "count"));
  EXPECT_TRUE(Shelf(0).Empty());
  Shelf(0).PushProductsAndReFillShelf();
  EXPECT_EQ(Letters(Shelf(0).AllProducts()), "AB");

  // The front product A steps back and pushes B into the stash, leaving the front empty.
  Single(0).PullProductBack();
  EXPECT_EQ(At(0, 0), nullptr);
  EXPECT_EQ(Letters(Shelf(0).AllProducts()), "A");
  EXPECT_EQ(Letters(Stash().AllProducts()), "B");
}

TEST_F(ShelfTest, ATapOnASinglePushShelfCountsOnlyNearItsProduct) {
  for (int tile = 0; tile < 9; ++tile) {
    Deal({"sA"});  // the landing check finds a dead end
    Shelf(0).HitIndex(tile);
    EXPECT_EQ(game->IsEnd(), tile >= 3 && tile <= 6) << tile;
  }
}

TEST_F(ShelfTest, TheHiddenShelfParksGoodsWithoutCountingThem) {
  Deal({"..."});
  NoPushShelf& hidden = *game->Level().NoPushShelf();
  Product* product = Make(Stash(), 'A');
  hidden.AddProduct(product);
  EXPECT_EQ(product->Shelf(), &hidden);
  EXPECT_FALSE(game->Level().IsFinished());
  EXPECT_EQ(game->TotalProductCount(), 0);
  EXPECT_TRUE(hidden.RemoveProduct(product));
  EXPECT_FALSE(hidden.RemoveProduct(product));

  hidden.AddProduct(product);
  // The hidden shelf empties itself even for an empty list.
  hidden.ReturnProductsToStash({}, true);
  EXPECT_TRUE(hidden.Empty());
}

}  // namespace
}  // namespace puzzle_test
