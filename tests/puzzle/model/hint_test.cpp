/*
 * Asks the game for hints on small stages and checks which three goods it picks, where they come
 * from and what taking them changes elsewhere. Goods already in the collector count towards the
 * triple, so a hint may be a single product.
 */
#include "puzzle/model/hint_choice.h"
#include "puzzle/puzzle_fixture.h"

namespace puzzle_test {
namespace {

using HintTest = PuzzleTest;

// 'f', 'b' or 's' for each product: front row, back row or stash.
std::string Origins(const ProductList& products) {
  std::string text;
  // A product without a shelf is still in the stash.
  for (const Product* product : products) text += !product->Shelf() ? 's' : product->Front() ? 'f' : 'b';
  return text;
}

TEST_F(HintTest, ChoosesTheBestKindAndTakesFrontRowsFirst) {
  // In the fourth case the front A is joined by two from the stash, passing over the B between
  // them. In the fifth the collector already holds two A, so one more is enough, although two C
  // stand in front.
  const struct {
    std::vector<std::string> shelves;
    const char* stash;
    const char* collector;
    const char* goods;
    const char* origins;
  } cases[] = {
      {{"B../A..", "AA./BB."}, "", "", "AAA", "ffb"},
      {{"ABB", "AbC"}, "A", "", "AAA", "ffs"},    // a kind that shows a question mark comes last
      {{"aBB", "Ab."}, "A", "", "BBb", "fff"},    // unless all do
      {{"A.."}, "ABA", "", "AAA", "fss"},         // the stash makes up the rest
      {{"C../A..", "CA."}, "", "AAB", "A", "f"},  // the collector's kind is completed
      {{".../AAA"}, "BBB", "", "", ""},           // nothing in front
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shelves[0]);
    Deal(c.shelves, c.stash);
    for (const char letter : std::string_view(c.collector))
      game->Collector().HintCollectProduct(Make(Stash(), letter), false);
    ProductList output;
    EXPECT_EQ(game->GetHintCollectProducts(output), *c.goods != '\0');
    EXPECT_EQ(Letters(output), c.goods);
    EXPECT_EQ(Origins(output), c.origins);
  }
  // Finding nothing in front is a plain refusal without an error, unlike a triple that the stash
  // can't complete.
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(HintTest, AnIncompleteTripleIsRefusedAndLosesNothing) {
  Deal({"A.."}, "A");
  ProductList output;
  // Front row and stash hold only two A together. The one already picked must leave the output
  // again, and the stash must keep its own.
  EXPECT_FALSE(game->GetHintCollectProducts(output));
  EXPECT_THAT(output, IsEmpty());
  EXPECT_EQ(Stash().Count(), 1);
  EXPECT_THAT(log.Errors(), ElementsAre("Get hint product from stash failed!"));
}

TEST_F(HintTest, TakingFromTheStashDropsOneSinglePushDelivery) {
  Deal({"A..", "s."}, "AAB");
  for (int i = 0; i < 3; ++i) Shelf(1).AddRoundSize({3});
  Record<ShelfBase::ShelfInfoUpdateEvent>([](const auto& event) { return std::to_string(event.ReamingCount()); });
  ASSERT_TRUE(controller->UseHint());
  // Two goods leave the stash, but the planned deliveries go down by one only, from three to two.
  EXPECT_THAT(events, ElementsAre("2"));
}

TEST_F(HintTest, AHintedTripleOnOneShelfMergesOnce) {
  Deal({"AAA", "B.."});
  Note<Collector::ProductsMergeEvent>("merge");
  ASSERT_TRUE(controller->UseHint());
  // The hinted goods came from a full row, which this check must not merge a second time.
  game->Level().CheckShelfMerge();
  controller->Settle();
  EXPECT_THAT(events, ElementsAre("merge"));
  EXPECT_TRUE(Shelf(0).Empty());
}

}  // namespace
}  // namespace puzzle_test
