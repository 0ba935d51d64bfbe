/*
 * Makes the random helpers predictable by replacing their source with a scripted one. A test
 * queues draws, calls a helper and compares both the result and the upper bounds the helper asked
 * for. This fixes details that a statistical test would miss, such as which element a boundary
 * draw selects and how many draws a shuffle takes.
 */
#include <gmock/gmock.h>

#include <deque>

#include "foundation/helpers/list_extend.h"
#include "support/headless_engine.h"

namespace foundation {
namespace {

using testing::ElementsAre;

// Answers the given draws and records the upper bounds asked for.
struct Scripted : RandomSource {
  // An empty queue answers 0, so a helper may draw more often than the test has scripted.
  int Next(int /*min*/, int max) override {
    bounds.push_back(max);
    if (draws.empty()) return 0;
    const int draw = draws.front();
    draws.pop_front();
    return draw;
  }
  std::deque<int> draws;
  std::vector<int> bounds;
};

class RandomHelpers : public testing::Test {
 protected:
  RandomHelpers() {
    auto source = std::make_unique<Scripted>();
    // Ownership moves to MMath on the next line; this pointer is good only as long as MMath keeps
    // the source.
    random = source.get();
    MMath::SetSource(std::move(source));
  }

  // The index picked by each possible draw.
  std::string Picks(const std::function<int()>& pick) {
    // A trial run just to learn the upper bound, so pick must draw at least once.
    pick();
    std::string picks;
    for (int draw = 0, bound = random->bounds.back(); draw < bound; ++draw) {
      random->draws = {draw};
      picks += std::to_string(pick());
    }
    return picks;
  }

  testing_support::HeadlessEngine engine;
  Scripted* random;
};

TEST_F(RandomHelpers, WeightedPicksKeepTheirBoundaryRules) {
  const std::vector<int> zeroFirst{0, 5, 5}, even{1, 1}, uneven{3, 1}, wide{9, 2, 1, 9};
  // Weight takes the first index whose running sum reaches the draw: sums 0, 5, 10 give draw 0 to
  // index 0 despite its zero weight, 1 to 5 to index 1 and 6 to 9 to index 2.
  EXPECT_EQ(Picks([&] { return ListExtend::Weight(zeroFirst, [](int weight) { return weight; }); }), "0111112222");
  EXPECT_EQ(Picks([&] { return ListExtend::_weight(even); }), "00");
  // RandomWeight needs the sum to exceed the draw and also draws the total itself: with sums 3 and
  // 4, draws 0 to 2 pick index 0, 3 picks 1, and 4 falls through to 0.
  EXPECT_EQ(Picks([&] { return MMath::RandomWeight(uneven); }), "00010");
  // The range covers indexes 1 and 2 with weights 2 and 1. The draw 3 equals their total and gives
  // 0.
  EXPECT_EQ(Picks([&] { return MMath::RandomWeight(wide, 1, 3); }), "1120");
  EXPECT_EQ(ListExtend::_weight({}), 0);
  EXPECT_EQ(MMath::RandomWeight({}), 0);
}

TEST_F(RandomHelpers, ShufflesSwapFromTheEndAndDifferByTheLastDraw) {
  std::vector<char> list{'a', 'b', 'c'};
  // Swapping index 2 with 0 gives c, b, a; swapping index 1 with 0 then gives b, c, a.
  random->draws = {0, 0};
  ListExt::Shuffle(list, *random);
  EXPECT_THAT(list, ElementsAre('b', 'c', 'a'));
  EXPECT_THAT(std::exchange(random->bounds, {}), ElementsAre(3, 2));
  ListExtend::SortR(list);
  // SortR makes one more draw, with a bound of 1, which shifts the stream for whatever draws next.
  EXPECT_THAT(random->bounds, ElementsAre(3, 2, 1));
}

TEST_F(RandomHelpers, PopsRemoveTheDrawnElementAndFailOnAnEmptyList) {
  std::vector<int> list{1, 2, 3, 4, 5}, empty;
  // PopR takes index 1 and keeps the order: 1, 3, 4, 5. PopRFast takes index 0 and moves the last
  // element into the gap: 5, 3, 4. Random reads index 2 and removes nothing.
  random->draws = {1, 0, 2};
  EXPECT_EQ(ListExtend::PopR(list), 2);
  EXPECT_EQ(ListExtend::PopRFast(list), 1);
  EXPECT_EQ(ListExtend::Random(list), 4);
  EXPECT_THAT(list, ElementsAre(5, 3, 4));
  EXPECT_THROW(ListExtend::PopR(empty), std::out_of_range);
  EXPECT_THROW(ListExtend::PopRFast(empty), std::out_of_range);
  EXPECT_THROW(ListExtend::Random(empty), std::out_of_range);
  EXPECT_THROW(ListExtend::Last(empty), std::out_of_range);
}

TEST_F(RandomHelpers, ASeedFixesEachStreamWhateverTheOthersDraw) {
  engine.Restart(5);
  const int first = MMath::Random(1 << 30);
  engine.Restart(5);
  // Draws from the other streams come between the restart and the repeated draw, which must still
  // equal first.
  engine->SharedRandom().NextUInt();
  EXPECT_NE(ListExt::Source().Next(0, 1 << 30), first);
  EXPECT_EQ(MMath::Random(1 << 30), first);
}

}  // namespace
}  // namespace foundation
