/*
 * Checks that layout text becomes shelf markers in a model, and that bad text is refused with a
 * helpful error. Parse either gives a layout that BuildModel can place under a root object, or
 * gives nothing and logs the layout's name with the offending key.
 */
#include "puzzle/building/shelf_layout.h"
#include "puzzle/puzzle_fixture.h"

namespace puzzle_test {
namespace {

using ShelfLayoutTest = PuzzleTest;

TEST_F(ShelfLayoutTest, AMarkerStandsAtItsShelfsEdge) {
  const auto layout = ShelfLayout::Parse(
      R"({"Scale": 2, "Shelves": [{"X": 5, "Y": 1, "Order": 7}, {"Type": "Single", "Size": 3, "ZRandom": 0.5}]})", "L");
  ASSERT_TRUE(layout);
  engine::SceneObject& root = *engine->CreateObject("Model");
  layout->BuildModel(root);
  const auto markers = root.GetComponentsInChildren<ShelfPlaceHolder>();
  ASSERT_EQ(markers.size(), 2u);
  // The second shelf has no Order and still comes before Order 7, so markers follow Order and not
  // the text.
  EXPECT_EQ(markers[0]->Type(), ShelfType::Single);
  EXPECT_EQ(markers[0]->ZRandom(), 0.5f);
  // Scale applies to the edge offset too: x is 2 * (5 - 2.25) = 5.5 and y is 2 * 1 = 2.
  EXPECT_EQ(markers[1]->Object().GetTransform().WorldPosition(), glm::vec3(2 * (5 - 2.25f), 2, 0));
}

TEST_F(ShelfLayoutTest, AFaultNamesTheFileAndTheKey) {
  const std::pair<const char*, const char*> cases[] = {{"{", "parse error"},
                                                       {"[]", "Shelves"},
                                                       {R"({"Shelves": [1]})", "Shelves"},
                                                       {R"({"Shelves": [{"Size": -3}]})", "Size"},
                                                       {R"({"Shelves": [{"X": "left"}]})", "X"},
                                                       {R"({"Shelves": [{"Type": "NoPush"}]})", "Type"}};
  // The log gathers errors from all cases, so only the latest one is examined.
  for (const auto& [text, key] : cases) {
    EXPECT_FALSE(ShelfLayout::Parse(text, "Broken"));
    EXPECT_THAT(log.Errors().back(), testing::AllOf(testing::HasSubstr("Broken"), testing::HasSubstr(key)));
  }
}

}  // namespace
}  // namespace puzzle_test
