/*
 * Checks how a stash with fixed contents is filled from a level row and how goods leave it and
 * come back. Counts in the row are groups of three, and kind ids follow the alphabet, so kind 7
 * shows as G. The order inside a stash is random, hence the sorted text.
 */
#include <set>
#include "puzzle/ports/gold_product_port.h"
#include "puzzle/product_unlock_manager.h"
#include "puzzle/puzzle_fixture.h"

namespace puzzle_test {
namespace {

using CommonStashTest = PuzzleTest;

std::string Sorted(const StashBase& stash) {
  std::string letters = Letters(stash.AllProducts());
  std::ranges::sort(letters);
  return letters;
}

TEST_F(CommonStashTest, FixedGoodsAreToppedUpFromUnlockedSets) {
  InstallConfig<ProductSetConfig>("100,,11|12|13\n101,,13\n102,,5\n");
  InstallConfig<ProductUnlockConfig>("1,10,13\n");
  ProductUnlockManager::Instance().InitData();
  // Kind 13 is locked, so set 100 can give only K and L, and set 101 gives nothing even if the
  // total is missed. In the fifth case one group of E and two from set 100 make three, and the
  // fourth comes from set 102 again. Unknown ids are logged and add no goods.
  const struct {
    data::IntMap fixed, sets;
    int groups;
    const char* goods;
  } cases[] = {
      {{{7, 2}}, {{100, 5}}, 4, "GGGGGGKKKLLL"},
      {{{7, 2}, {13, 1}}, {{100, 5}}, 2, "GGGGGGMMM"},  // fixed goods all stay, locked or not
      {{{7, 1}}, {{101, 5}}, 4, "GGG"},
      {{}, {{102, 1}, {100, 2}}, 1, "EEE"},  // in the order written
      {{}, {{102, 1}, {100, 2}}, 4, "EEEEEEKKKLLL"},
      {{{99, 1}, {1, 0}}, {{999, 1}, {102, 1}}, 2, "EEE"},
  };
  for (const auto& c : cases) {
    LevelData row{};
    row.Products = c.fixed;
    row.ProductSets = c.sets;
    row.TotalProductCount = c.groups;
    EXPECT_EQ(Sorted(*CommonStash::CreateStash(row, 0)), c.goods);
  }
  EXPECT_THAT(log.Errors(), ElementsAre("Can't get row data by key:999 Config:ProductSet",
                                        "Can't get row data by key:99 Config:ProductData"));
}

TEST_F(CommonStashTest, GoldGoodsComeAndGoAsTheActivitySays) {
  struct Activity : GoldProductPort {
    bool CanCreateGoldProduct(int surplus, bool, int stage) override { return surplus == 1 && stage == 2; }
    bool CanPopGoldProduct(bool isInit) override { return !isInit; }
    void AddGoldProduct(Product* product) override { registered += Letter(product); }
    std::string registered;
  };
  const Activity& activity = engine::Provide<GoldProductPort>(std::make_unique<Activity>());
  LevelData& row = AddStage("C");
  row.Products = {{1, 1}, {2, 1}};
  stages[0].Stash = CommonStash::CreateStash(row, 2);
  Start();
  EXPECT_EQ(activity.registered, "AAA");
  EXPECT_EQ(Stash().GetProductCountWithId(1), 0) << "only plain goods count";

  // With room for two tiles no product fits.
  EXPECT_EQ(Stash().PopProduct(&Shelf(0), 2, false), nullptr);
  std::string popped;
  // The four initial pops may not take gold goods, so the three B come out and then nothing,
  // whatever the order in the stash. The later pop gets an A.
  for (const bool initial : {true, true, true, true, false})
    popped += Letter(Stash().PopProduct(&Shelf(0), 3, initial));
  EXPECT_EQ(popped, "BBB.A");
}

TEST_F(CommonStashTest, PoppingByKindMovesWhatThereIs) {
  Deal({"..."}, "ABaA");
  ProductList taken;
  EXPECT_TRUE(Stash().PopProductsWithId(1, 2, taken));
  // One A is left when two are asked for: the call fails but still hands over that one.
  EXPECT_FALSE(Stash().PopProductsWithId(1, 2, taken));
  EXPECT_EQ(Letters(taken), "AaA");
  EXPECT_EQ(Letters(Stash().AllProducts()), "B");
}

TEST_F(CommonStashTest, AProductTakenBackMayComeOutAnywhere) {
  std::set<std::size_t> positions;
  for (int i = 0; i < 50; ++i) {
    CommonStash stash;
    for (const char letter : {'A', 'B', 'X'}) stash.AddProduct(Make(stash, letter));
    positions.insert(Letters(stash.AllProducts()).find('X'));
  }
  EXPECT_THAT(positions, ElementsAre(0, 1, 2));
}

}  // namespace
}  // namespace puzzle_test
