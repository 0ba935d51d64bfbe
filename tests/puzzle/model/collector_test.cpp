/*
 * Puts goods into the collector one by one and compares its bar, the events it sends and the flags
 * of the goods with what each order of letters should give. Most goods go through Collect, which
 * keeps them in `collected` so that a test can look at them after they have left the bar. The
 * merge and its events come later, so tests that need them let the engine's time pass.
 */
#include "puzzle/ports/view_port.h"
#include "puzzle/puzzle_fixture.h"

namespace puzzle_test {
namespace {

class CollectorTest : public PuzzleTest {
 protected:
  CollectorTest() { Deal({"Z..", "..."}); }

  // True when the last one completed a triple.
  bool Collect(std::string_view letters) {
    bool completed = false;
    for (const char letter : letters) {
      collected.push_back(Make(Stash(), letter));
      game->Level().NoPushShelf()->AddProduct(collected.back());
      completed = game->Collector().HintCollectProduct(collected.back(), false);
    }
    return completed;
  }
  std::string Bar() const { return Letters(game->Collector().Products()); }

  ProductList collected;
};

TEST_F(CollectorTest, GoodsJoinTheRunOfTheirKindAndLeaveInThrees) {
  Record<Collector::ProductCollectedEvent>([](const auto& event) { return std::to_string(event.IndexInCollector()); });
  // In ABCB the second B goes in at index 2, right behind the first, and moves C back, which gives
  // ABBC. In AABA the third A also goes in at 2, in front of B, and the triple then leaves B
  // alone.
  const struct {
    const char* letters;
    const char* lastIndex;
    const char* bar;
  } cases[] = {{"A", "0", "A"}, {"ABC", "2", "ABC"}, {"ABCB", "2", "ABBC"}, {"AABA", "2", "B"}, {"BAAA", "3", "B"}};
  for (const auto& c : cases) {
    Deal({"..."});
    // Only the two cases that complete a triple end with a lone B, so the expected bar also tells
    // the expected result.
    EXPECT_EQ(Collect(c.letters), std::string_view(c.bar) == "B") << c.letters;
    EXPECT_EQ(events.back(), c.lastIndex) << c.letters;
    EXPECT_EQ(Bar(), c.bar) << c.letters;
  }
}

TEST_F(CollectorTest, ATripleIsRevealedAtOnceAndMergesAfterItsFlight) {
  struct Views : ViewPort {
    // The letter is read during the call: a small one proves that the view is told before the
    // product loses its question mark.
    void FromQuestionMarkBlockToNone(Product* product) override { revealed += Letter(product); }
    std::string revealed;
  };
  const Views& views = engine::Provide<ViewPort>(std::make_unique<Views>());
  Record<Collector::ProductsDestroyedEvent>([&](const auto& event) {
    EXPECT_THAT(event.GetDestroyedProducts(), ElementsAre(collected[2], collected[1], collected[0]));
    return event.UsingHint() ? "destroyed by hint" : "destroyed";
  });
  Record<Collector::ProductsMergeEvent>([](const auto& event) { return event.UseHint() ? "hint merge" : "merge"; });

  Collect("AaA");
  EXPECT_EQ(views.revealed, "a");
  EXPECT_EQ(Letters(collected), "AAA");
  EXPECT_TRUE(collected[0]->Collected() && collected[0]->Destroyed());
  // No event after 0.45 seconds and both after 0.55: the merge waits for the collecting time,
  // although the goods count as destroyed at once.
  Wait(kCollectingTime + 0.05);
  EXPECT_THAT(events, IsEmpty());
  Wait(0.1);
  EXPECT_THAT(events, ElementsAre("destroyed by hint", "hint merge"));
  EXPECT_EQ(game->ComboCount(), 1);
}

TEST_F(CollectorTest, OnlyLockedShelvesTakeGoodsBack) {
  Record<Collector::ProductReturnedToShelf>([](const auto& event) {
    return Letter(event.ReturnedProduct()) + std::to_string(event.ReturnedProduct()->Index());
  });
  Collect("ABCD");
  game->ReturnCollectedProduct(2);
  EXPECT_EQ(Bar(), "ABCD");

  Shelf(1).SetLockStateAndCondition(true, 1);
  game->ReturnCollectedProduct(3);
  EXPECT_EQ(Bar(), "A");
  // The last collected goes back first, and the tile indices 0, 3 and 6 are the locked shelf's
  // three places.
  EXPECT_THAT(events, ElementsAre("D0", "C3", "B6"));
  EXPECT_EQ(Letters(Stash().AllProducts()), "DCB");
}

TEST_F(CollectorTest, AProductGivenBackFreesItsPlaceAndCanStillMerge) {
  Deal({"AAA", "...", "..."});
  game->Collector().HintCollectProduct(At(0, 2), false);
  Shelf(1).SetLockStateAndCondition(true, 1);
  game->ReturnCollectedProduct(1);
  EXPECT_EQ(Text(0), "AA./...");

  // The level's only goods are the three A's, so the one this refill brings is the one given back.
  // Dropped on its old place, it completes the triple.
  Shelf(2).PushProductsAndReFillShelf();
  ASSERT_EQ(Shelf(2).FrontProductCount(), 1);
  ASSERT_TRUE(Drop(Shelf(2).FrontProducts()[0], 0, 2));
  controller->Settle();
  EXPECT_EQ(controller->Won(), true);
}

}  // namespace
}  // namespace puzzle_test
