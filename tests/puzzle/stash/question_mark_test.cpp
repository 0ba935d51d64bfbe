/*
 * Checks which products of a stage turn into question mark blocks and how many may do so. A rule
 * keeps its own progress and is fed products one by one, so Blocks takes it by value and starts
 * from a fresh state.
 */
#include "puzzle/puzzle_fixture.h"

namespace puzzle_test {
namespace {

class QuestionMarkTest : public PuzzleTest {
 protected:
  QuestionMarkTest() {
    constants.IsOpenQuestionMarkBlock = 1;
    constants.OpenQuestionMarkBlockCountRandomRange = {0.1f, 0.2f};
  }

  static OutQuestionMarkBlockRule Rule(int groups, int count, bool allowed = true) {
    LevelData row{};
    row.TotalProductCount = groups;
    row.QuestionMarkBlockCount = count;
    return {37, allowed, row};
  }
  // The positions, from 1, that become blocks; the first `gold` products are gold.
  static std::vector<int> Blocks(OutQuestionMarkBlockRule rule, int products, int gold = 0) {
    std::vector<int> positions;
    for (int i = 1; i <= products; ++i) {
      Product product(Kind('A'), i <= gold ? ProductExtra::Gold : ProductExtra::None);
      // The null call before each product must not upset the spacing.
      rule.BecomeQuestionMarkBlock(nullptr);
      rule.BecomeQuestionMarkBlock(&product);
      if (product.IsQuestionMark()) positions.push_back(i);
    }
    return positions;
  }

  LevelDataConst& constants = EditConfig<LevelDataConst>();
};

TEST_F(QuestionMarkTest, BlocksSpreadOverTheStageUntilTheQuotaIsUsed) {
  // Twenty groups are 60 goods, and six blocks make one in every ten. Offering 200 products shows
  // that the quota ends the series.
  const std::vector<int> positions = Blocks(Rule(20, 6), 200);
  ASSERT_EQ(positions.size(), 6u);
  int previous = 0;
  for (const int position : positions) EXPECT_THAT(position - std::exchange(previous, position), testing::AnyOf(9, 10));
  // Four blocks for three goods leave no room for gaps, so each product becomes a block until the
  // quota is used.
  EXPECT_THAT(Blocks(Rule(1, 4), 6), ElementsAre(1, 2, 3, 4));
}

TEST_F(QuestionMarkTest, ABlockDueOnAGoldProductPassesToTheNextPlainOne) {
  const std::vector<int> positions = Blocks(Rule(20, 6), 100, 12);
  ASSERT_EQ(positions.size(), 6u);
  EXPECT_EQ(positions[0], 13);
}

TEST_F(QuestionMarkTest, TheQuotaFollowsTheLevelAndTheSwitches) {
  // A count of -1 asks for a quota worked out from the percentage range, while 0 means none.
  EXPECT_EQ(Rule(20, -1).QuestionMarkBlockCount(), 7);  // 37 * 48271 mod 11 = 1: 11 % of 60 goods, rounded up
  EXPECT_EQ(Rule(20, 0).QuestionMarkBlockCount(), 0);
  EXPECT_THAT(Blocks(Rule(20, 6, false), 60), IsEmpty());

  constants.OpenQuestionMarkBlockCountRandomRange = {0.1f};
  EXPECT_EQ(Rule(20, -1).QuestionMarkBlockCount(), 0);
  EXPECT_TRUE(log.Contains("OpenQuestionMarkBlockCountRandomRange"));
  constants.IsOpenQuestionMarkBlock = 0;
  EXPECT_THAT(Blocks(Rule(20, 6), 60), IsEmpty());
}

}  // namespace
}  // namespace puzzle_test
