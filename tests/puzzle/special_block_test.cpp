/*
 * Checks the conversion of three plain products of one kind into a special kind, first on the data
 * alone and then with a view attached. SpecialBlockCreate is a shared instance, so the fixture
 * gives it the special kind Z for each test. Every effect built from the registered templates is
 * kept as a handle, which turns false once its object is destroyed.
 */
#include "engine/resources.h"
#include "levelbot/invariants.h"
#include "puzzle/ports/view_port.h"
#include "puzzle/puzzle_fixture.h"
#include "puzzle/special/special_block_create.h"

namespace puzzle_test {
namespace {

class SpecialBlockTest : public PuzzleTest {
 protected:
  SpecialBlockTest() {
    blocks.InitData(Kind('Z'));
    for (const char* path : {SpecialBlockCreate::kCreateEffect, SpecialBlockCreate::kLoopShowEffect}) {
      engine::Service<engine::Resources>().RegisterTemplate(
          path, [this](engine::SceneObject& root) { effects.emplace_back(&root); });
    }
  }

  SpecialBlockCreate& blocks = SpecialBlockCreate::Instance();
  std::vector<engine::Handle<engine::SceneObject>> effects;
};

TEST_F(SpecialBlockTest, ConvertsExactlyThreeOfTheKindThatLacksTheFewest) {
  // In the second case A has two products on the shelves and needs one from the stash, while B
  // would need two, so A is converted. In the third the small a cannot be used, so A has no full
  // triple and B is taken instead. When no kind has three plain products, nothing changes.
  const struct {
    std::vector<std::string> shelves;
    const char* stash;
    const char* after;
  } cases[] = {
      {{"AAB/AAB", "BCC"}, "AAC", "AAZ/AAZ ZCC/... AAC"}, {{"BA.", "A.."}, "BBA", "BZ./... Z../... BBZ"},
      {{"BA.", "A.."}, "BBa", "ZA./... A../... ZZa"},  // the third A is not plain
      {{"AAA/AAA", "..."}, "", "ZZZ/AAA .../... "},       {{"aaa", "B.."}, "bb", "aaa/... B../... bb"},
  };
  for (const auto& c : cases) {
    Deal(c.shelves, c.stash);
    const bool converted = blocks.CreateAssimilation();
    EXPECT_EQ(Text(0) + " " + Text(1) + " " + Letters(Stash().AllProducts()), c.after);
    const auto special =
        std::ranges::count(Stash().MadeProducts(), ProductExtra::SpecialReward, &Product::ProductExtra);
    EXPECT_EQ(special, converted ? 3 : 0) << c.after;
    EXPECT_EQ(levelbot::FindBrokenInvariant(*game, {}), std::nullopt) << c.after;
  }
}

TEST_F(SpecialBlockTest, NeedsALevelInPlayAndASpecialKind) {
  EXPECT_FALSE(blocks.CreateAssimilation());
  Deal({"AA.", "A.."});
  game->End(false);
  EXPECT_FALSE(blocks.CreateAssimilation());
  Deal({"AA.", "A.."});
  blocks.InitData(nullptr);
  EXPECT_FALSE(blocks.CreateAssimilation());
}

TEST_F(SpecialBlockTest, AShownProductIsRebuiltAndMarkedWithEffects) {
  struct Views : ViewPort {
    bool HasProductView(Product* product) override { return product->Shelf() != nullptr; }
    bool DestroyProductObject(Product* product) override { return (calls += Letter(product)), true; }
    void UpdateProductObject(Product* product, bool isShow) override {
      calls += isShow ? Letter(product) : '-';
      SpecialBlockCreate::Instance().GetLoopShowEffect(product, nullptr);
    }
    void ReenterState(Product*) override { calls += '!'; }
    glm::vec3 WorldPosition(Product*) override { return {1, 2, 3}; }
    std::string calls;
  };
  const Views& views = engine::Provide<ViewPort>(std::make_unique<Views>());
  Deal({"A.."}, "AA");
  ASSERT_TRUE(blocks.CreateAssimilation());
  // The old object is destroyed while the product is still A, and the new one is built after the
  // change to Z. Goods in the stash have no view here, so they cause no calls.
  EXPECT_EQ(views.calls, "AZ!");

  ASSERT_EQ(effects.size(), 2u);
  // The loop effect comes first because it is requested while the view is being updated; the flash
  // follows.
  const auto &loop = effects[0], &flash = effects[1];
  EXPECT_EQ(flash->GetTransform().WorldPosition(), glm::vec3(1, 2, 3));
  Wait(1.1);
  EXPECT_FALSE(flash);
  EXPECT_TRUE(loop);
  blocks.OnSpecialBlockDestroy(At(0, 0));
  // The handle is checked after one more update, not right after the call.
  Wait(0);
  EXPECT_FALSE(loop);
}

}  // namespace
}  // namespace puzzle_test
