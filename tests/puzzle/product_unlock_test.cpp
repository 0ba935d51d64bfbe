/*
 * Loads a small unlock table and checks which kinds may appear, how progress towards the next
 * unlock is measured and when a win shows new goods. Each answer depends on the level passed in or
 * on the user's highest passed level.
 */
#include "puzzle/product_unlock_manager.h"
#include "puzzle/puzzle_fixture.h"

namespace puzzle_test {
namespace {

class ProductUnlockTest : public PuzzleTest {
 protected:
  ProductUnlockTest() {
    // Level 10 unlocks kinds 7, 99 and 8, level 20 kind 9. No product has the id 99, so it must be
    // skipped later.
    InstallConfig<ProductUnlockConfig>("1,10,7|99|8\n2,20,9\n");
    unlocks.InitData();
  }

  ProductUnlockManager& unlocks = ProductUnlockManager::Instance();
};

TEST_F(ProductUnlockTest, KindsAppearOnceTheirLevelIsWon) {
  // Kind 12 is not in the table and so needs no unlock.
  EXPECT_THAT(unlocks.CheckProductIdsUnlock({7, 9, 12, 7}), ElementsAre(12));
  data::DB::User().SetMaxPassedLevel(10);
  EXPECT_THAT(unlocks.CheckProductIdsUnlock({7, 9, 12, 7}), ElementsAre(7, 12, 7));
}

TEST_F(ProductUnlockTest, ProgressRunsBetweenTheNeighbouringUnlockLevels) {
  // Level 20 itself still belongs to the stretch from 10 to 20; past the last unlock both ends are
  // 20.
  for (const auto& [level, before, later] : {std::tuple{5, 0, 10}, {15, 10, 20}, {20, 10, 20}, {25, 20, 20}}) {
    std::pair<int, int> found;
    unlocks.GetNextUnlockLevel(level, found.first, found.second);
    EXPECT_EQ(found, std::pair(before, later)) << level;
  }
}

TEST_F(ProductUnlockTest, AWinShowsItsGoodsUpToTheLastUnlockLevel) {
  std::vector<const ProductData*> kinds;
  EXPECT_TRUE(unlocks.CheckLevelHaveUnlockProducts(10, kinds));
  EXPECT_THAT(kinds, ElementsAre(Kind('G'), Kind('H')));
  EXPECT_FALSE(unlocks.CheckLevelHaveUnlockProducts(11, kinds));
  // A level without unlocks also clears what the previous call left in the list.
  EXPECT_THAT(kinds, IsEmpty());

  Deal({"..."});
  game->SetCurrentLevel(20);
  data::DB::User().SetMaxPassedLevel(20);
  EXPECT_TRUE(unlocks.HaveUnlock());
  data::DB::User().SetMaxPassedLevel(21);
  EXPECT_TRUE(unlocks.IsUnlockAll());
  EXPECT_FALSE(unlocks.HaveUnlock());
}

}  // namespace
}  // namespace puzzle_test
