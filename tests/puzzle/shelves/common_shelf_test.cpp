/*
 * Deals small boards written as text and checks how shelves take drops, merge triples, bring the
 * back row forward and refill from the stash. A letter is a product, a dot a free place, and a
 * slash parts the front row from the back row. A product fills three tiles, so tile arguments run
 * from 0 to 8 on a three-place shelf, while At counts places. The recording helpers append to the
 * shared events list, which therefore checks the order of events too.
 */
#include <set>
#include "puzzle/puzzle_fixture.h"

namespace puzzle_test {
namespace {

using CommonShelfTest = PuzzleTest;

TEST_F(CommonShelfTest, ADropTakesTheFreePlaceNearestToTheFinger) {
  // Place p covers tiles 3p to 3p + 2, and distance is measured in tiles. With B in the middle,
  // tile 4 is as far from tile 2 as from tile 6 and the tie goes left, while tile 5 is nearer to
  // tile 6. A full shelf refuses and the source stays as it was.
  const struct {
    const char* before;
    int tile;
    const char* after;
  } cases[] = {{"...", 5, ".X./..."}, {"...", 2, "X../..."}, {"...", 8, "..X/..."}, {".B.", 4, "XB./..."},
               {".B.", 5, ".BX/..."}, {"AB.", 0, "ABX/..."}, {"ABC", 4, "ABC/..."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.before) + " at " + std::to_string(c.tile));
    Deal({c.before, "XY."});
    const bool accepted = Shelf(0).InputProductWithIndex(c.tile, At(1, 0));
    EXPECT_EQ(Text(0), c.after);
    EXPECT_EQ(accepted, Text(0).find('X') != std::string::npos);
    EXPECT_EQ(Text(1), accepted ? ".Y./..." : "XY./...");
  }
}

TEST_F(CommonShelfTest, ADropOnItsOwnShelfFreesTheOldPlaceAndPushesNothing) {
  Deal({"A../BC."});
  EXPECT_TRUE(Shelf(0).InputProductWithIndex(1, At(0, 0)));
  EXPECT_EQ(Text(0), ".A./BC.");
}

TEST_F(CommonShelfTest, ADropRefillsItsSourceAtOnceAndMergesAfterTheLanding) {
  Deal({"AA.", "A../B.C", "..."}, "DEF");
  Shelf(1).AddRoundSize({3, 3, 3});
  NoteProduct<ShelfBase::ProductPushedFrontEvent>("push");
  Note<ShelfBase::ShelfPushedProductsFrontEvent>("pushed");
  NoteProduct<ShelfBase::ProductAddedToShelfEvent>("add");
  NoteProduct<ShelfBase::ProductMoveToShelfEvent>("move");

  // Taking A empties the front row of shelf 1, so B and C come forward and the planned round of
  // three draws D, E and F, all before the move of A is announced.
  ASSERT_TRUE(Drop(At(1, 0), 0, 2));
  EXPECT_THAT(events, ElementsAre("push B", "push C", "pushed", "add D", "add E", "add F", "move A"));
  EXPECT_EQ(Text(1), "B.C/DEF");
  Wait(kLandingTime - 0.1);
  EXPECT_EQ(Text(0), "AAA/...");
  Wait(0.2);
  EXPECT_EQ(Text(0), ".../...");
}

TEST_F(CommonShelfTest, TheScanMergesTheLeftmostThreeSideBySide) {
  // One scan removes a single triple, so AAABBB keeps its BBB. A gap or a change of row breaks a
  // run, and the small a counts as the same kind as A.
  const std::pair<const char*, const char*> cases[] = {{"AAA", "..."},       {"ABA", "ABA"},       {"AA./..A", "AA."},
                                                       {"AAABBB", "...BBB"}, {"AA.AAB", "AA.AAB"}, {"AAAA", "...A"},
                                                       {"BAAA", "B..."},     {"AaA", "..."}};
  for (const auto& [before, after] : cases) {
    Deal({before});
    const bool merged = Shelf(0).CheckMergeProducts();
    EXPECT_THAT(Text(0), testing::StartsWith(after)) << before;
    EXPECT_EQ(merged, !std::string_view(before).starts_with(after)) << before;
  }
}

TEST_F(CommonShelfTest, AMergeAnnouncesTheTripleFromLeftToRight) {
  Deal({"BBB"});
  const ProductList triple = Shelf(0).FrontProducts();
  Record<Collector::ProductsDestroyedEvent>([&](const auto& event) {
    EXPECT_THAT(event.GetDestroyedProducts(), testing::ElementsAreArray(triple));
    EXPECT_FALSE(event.UsingHint());
    EXPECT_TRUE(triple[0]->Collected());
    EXPECT_FALSE(Shelf(0).RemoveProduct(triple[0]));
    return "destroyed";
  });
  Record<Collector::ProductsMergeEvent>([](const auto& event) { return "merge " + Letters(event.Products()); });
  Shelf(0).HitIndex(4);
  EXPECT_THAT(events, ElementsAre("destroyed", "merge BBB"));
}

TEST_F(CommonShelfTest, ACollectedProductKeepsItsTilesButCountsAsGone) {
  Deal({"AAA/B..", "C.."});
  At(0, 1)->SetCollected(true);
  EXPECT_FALSE(Shelf(0).CheckMergeProducts());
  EXPECT_EQ(Shelf(0).FrontEmpty(), 1);
  EXPECT_FALSE(Shelf(0).Full());
  EXPECT_EQ(Letters(Shelf(0).AllProducts()), "AAB");
  EXPECT_EQ(Shelf(0).AllProductCount(), 3);
  // The collected A still holds tiles 3 to 5, so the drop finds no place although FrontEmpty
  // reports one.
  EXPECT_FALSE(Shelf(0).InputProductWithIndex(4, At(1, 0)));

  At(1, 0)->SetCollected(true);
  EXPECT_FALSE(Shelf(1).Empty());
  EXPECT_EQ(Shelf(1).FrontEmpty(), 3);
}

TEST_F(CommonShelfTest, OnlyAnEmptyFrontRowTakesTheBackRow) {
  const struct {
    const char* before;
    bool isRevive;
    const char* after;
  } cases[] = {{".../B.C", false, "B.C/..."},
               {"A../.BC", false, "A../.BC"},
               {".../...", false, ".../..."},
               {".../BBB", false, ".../..."},
               {".../BBB", true, "BBB/..."}};
  for (const auto& c : cases) {
    Deal({c.before});
    // The result is true even when nothing moved, so it does not tell whether a push happened.
    // After a plain push BBB merges at once; a revive push leaves it standing.
    EXPECT_TRUE(Shelf(0).PushProducts(c.isRevive));
    EXPECT_EQ(Text(0), c.after) << c.before;
  }
}

TEST_F(CommonShelfTest, RefillsFollowThePlanRoundByRound) {
  Deal({"...", "..."}, "ABCDEF");
  Shelf(0).AddRoundSize({3, 3, 3});
  Shelf(0).AddRoundSize({});  // an empty round is never reached
  Shelf(0).AddRoundSize({3});
  Shelf(1).AddRoundSize({3, 3});

  EXPECT_TRUE(Shelf(0).RefillShelf());
  EXPECT_FALSE(Shelf(0).RefillShelf());
  EXPECT_EQ(Text(0), ".../ABC");
  Shelf(0).PushProductsAndReFillShelf();
  EXPECT_EQ(Letters(Shelf(0).AllProducts()), "ABCD");

  Shelf(0).ReturnProductsToStash({Shelf(0).AllProducts().back()}, false);
  ProductList taken;
  // Id 4 is D. Without it the stash holds E and F, just the two goods that the plan of shelf 1
  // asks for.
  ASSERT_TRUE(Stash().PopProductsWithId(4, 1, taken));
  EXPECT_FALSE(Shelf(0).RefillShelf()) << "the rest belongs to the other shelf's plan";
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(CommonShelfTest, FillPlacesAreRandomAndAscending) {
  Deal({"...", "."});
  std::set<std::vector<int>> seen;
  // A hundred draws make it practically certain that each of the three pairs turns up.
  for (int i = 0; i < 100; ++i) seen.insert(Common(0).GetAddProductIndices(2));
  EXPECT_EQ(seen, (std::set<std::vector<int>>{{0, 3}, {0, 6}, {3, 6}}));
  EXPECT_THAT(Common(1).GetAddProductIndices(2), ElementsAre(0));
  EXPECT_THAT(Common(0).GetAddProductIndices(0), IsEmpty());
  EXPECT_THAT(CommonShelf(game->Level(), 2, 0).GetAddProductIndices(2), IsEmpty());
}

TEST_F(CommonShelfTest, PullingBackSendsTheProductBehindToTheStash) {
  Deal({"AB./CD."});
  NoteProduct<ShelfBase::ProductReturnToStashEvent>("stash");
  NoteProduct<ShelfBase::ProductPulledBackEvent>("pull");
  Common(0).PullProductBack(At(0, 1));
  EXPECT_EQ(Text(0), "A../CB.");
  EXPECT_EQ(Letters(Stash().AllProducts()), "D");
  EXPECT_THAT(events, ElementsAre("stash D", "pull B"));
}

TEST_F(CommonShelfTest, AShrunkProductGivesUpItsOtherTiles) {
  Deal({"ABC"});
  ProductData narrow = *Kind('B');
  narrow.Size = 1;
  Product* product = At(0, 1);
  product->ChangeConfig(&narrow);
  // B keeps tile 3 and frees tiles 4 and 5. Two tiles are too few for a three-tile product, so the
  // shelf still counts as full.
  Shelf(0).RefreshProductSize(product, 3);
  EXPECT_EQ(Letters(Common(0).GetProducts(true)), "AAAB..CCC");
  EXPECT_TRUE(Shelf(0).Full());
  EXPECT_EQ(Common(0).FirstFreePlace(), -1);
}

}  // namespace
}  // namespace puzzle_test
