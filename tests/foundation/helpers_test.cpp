/*
 * Checks the small helpers for parsing, lookup, geometry and local files, and the buffer that
 * collects changes to a record. The fixture supplies an engine with its own folders and a captured
 * log. Bad input is answered in two ways, by an exception or by a log entry with a fallback value,
 * and the tests fix which helper does which.
 */
#include <gmock/gmock.h>

#include "clock_fixture.h"
#include "engine/app_version.h"
#include "foundation/helpers/data_buffer_pool.h"
#include "foundation/helpers/dictionaries.h"
#include "foundation/helpers/g_utils.h"
#include "foundation/helpers/helper.h"
#include "foundation/helpers/intersection.h"
#include "foundation/helpers/list_extend.h"
#include "foundation/helpers/local_file.h"
#include "foundation/helpers/loose_value.h"
#include "foundation/helpers/string_extend.h"

namespace foundation {
namespace {

using testing::ElementsAre;
using Util::Helper;
using Helpers = ClockFixture;

enum class Fruit { Pear = 5, Apple = 2 };
// The unnamed argument only selects this overload by its type. The entries are deliberately not in
// order of value, while _values returns them sorted as 2, 5.
EnumEntries<Fruit> EntriesOf(Fruit) { return {{Fruit::Pear, "Pear"}, {Fruit::Apple, "Apple"}}; }

struct Purse {
  int gold = 10;
  std::vector<int> keys{1, 2};
};
struct Player {
  Purse purse;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Purse, gold, keys)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Player, purse)

TEST_F(Helpers, GridsIgnoreExtraPartsAndFailOnMissingOnes) {
  // The third part, 'x', lies beyond the width of 2 and is ignored although it isn't a number.
  EXPECT_THAT(StringExtend::ToInt("1:2:x| 3:-4", 2, '|', ':'), ElementsAre(ElementsAre(1, 2), ElementsAre(3, -4)));
  EXPECT_THAT(StringExtend::ToVector2("(1.5,2)|3,4", '|'), ElementsAre(glm::vec2(1.5, 2), glm::vec2(3, 4)));
  for (const char* text : {"1:2|", "1|3:4", "1:|3:4", "1:b", ""})
    EXPECT_THROW(StringExtend::ToInt(text, 2, '|', ':'), FormatError) << text;
  // Parsing stops at the 'x': the result keeps its three places, but the 6 is not read and stays
  // 0.
  EXPECT_THAT(GUtils::strSplit2Int("4,x,6", ','), ElementsAre(4, 0, 0));
  EXPECT_THAT(log.Errors(), ElementsAre("[strSplit2Int] invalid str:4,x,6"));
}

TEST_F(Helpers, TextConversionsRejectWhatDoesNotFit) {
  EXPECT_EQ(Helper::ColorFromHex("#ff0033"), engine::Color::Hex(0xFF0033));
  // Eight digits carry the alpha in the last two, here 0.
  EXPECT_EQ(Helper::ColorFromHex("FF003300"), engine::Color::Hex(0xFF0033, 0));
  for (const char* text : {"#", "ff00", "ff00g0"}) EXPECT_THROW(Helper::ColorFromHex(text), FormatError) << text;
  // The first eight bytes are read with the lowest first, so 'A', 0x41, ends up as the last byte
  // of the number. The ninth is ignored, and fewer than eight are refused.
  EXPECT_EQ(Helper::BitConvert("ABCDEFGHI"), 0x4847464544434241);
  EXPECT_THROW(Helper::BitConvert("short"), FormatError);
  // A character that doesn't fit whole is left out rather than cut.
  EXPECT_EQ(Helper::LimitLength(" aé时b ", 5), "aé");
  EXPECT_EQ(Helper::LimitLength(" aé时b ", 6), "aé时");
  EXPECT_EQ(Helper::StringToEnum<Fruit>("Pear"), Fruit::Pear);
  EXPECT_THROW(Helper::StringToEnum<Fruit>("pear"), FormatError);
  EXPECT_THAT(EnumExtend::_values(Fruit{}), ElementsAre(2, 5));
  EXPECT_FALSE(Util::Object::AsBool({}));
  EXPECT_THROW(Util::Object::AsString(1), std::bad_any_cast);
}

TEST_F(Helpers, LookupsAddNothing) {
  const std::vector<int> steps{10, 20, 30};
  EXPECT_EQ(MMath::ConditionIndex(steps, 20), 1);
  // A value beyond the last step gives the last index, and an empty list gives -1.
  EXPECT_EQ(MMath::ConditionIndex(steps, 35), 2);
  EXPECT_EQ(MMath::ConditionIndex({}, 1), -1);
  MultiKeyDictionary<int, int, int> grid;
  grid[1][2] = 3;
  EXPECT_TRUE(grid.ContainsKey(1, 2));
  EXPECT_FALSE(grid.ContainsKey(2, 1));
  // The failed lookup of key 2 must not have created an entry for it.
  EXPECT_EQ(grid.size(), 1u);
}

TEST_F(Helpers, PointsFollowClosedLinesAndCircles) {
  const std::vector<glm::vec3> line{{0, 0, 0}, {4, 0, 0}};
  // The line closes back to its first point, 8 long in total. 0.875 * 8 = 7 is 3 into the way back
  // from 4, which is 1.
  EXPECT_EQ(MMath::Lerp(line, 0.875f), glm::vec3(1, 0, 0));
  glm::vec2 point(3, 1);
  MMath::CircleAnglePosition(point, {1, 1}, 90);
  EXPECT_LT(glm::distance(point, glm::vec2(1, 3)), 1e-5);
}

TEST_F(Helpers, ARectangleMeetsAPolygonByCrossingOrContainment) {
  const std::vector<glm::vec2> triangle{{0, 0}, {10, 0}, {0, 10}};
  // Crosses the triangle although no corner of either shape lies inside the other. The next two
  // cases are containment without any crossing edges, one each way.
  EXPECT_TRUE(Util::Intersection::RectPolygon({-1, 4, 20, 1}, triangle));
  EXPECT_TRUE(Util::Intersection::RectPolygon({-1, -1, 20, 20}, triangle));
  EXPECT_TRUE(Util::Intersection::RectPolygon({1, 1, 1, 1}, triangle));
  EXPECT_TRUE(Util::Intersection::RectPolygon({5, 5, 1, 1}, triangle)) << "touching counts";
  // The slanted side is x + y = 10, and the nearest corner here gives 12.
  EXPECT_FALSE(Util::Intersection::RectPolygon({6, 6, 1, 1}, triangle));
}

TEST_F(Helpers, LocalFilesLiveInTheVersionsFolder) {
  const std::string path = Util::File::GetPath("a/b.json");
  EXPECT_EQ(path, engine->GetFolders().persistentData / engine::kAppVersion / "a/b.json");
  EXPECT_THROW(Util::File::ReadLocalText("a/b.json"), std::runtime_error);
  EXPECT_TRUE(Helper::LoadJson(path).is_null());
  Helper::WriteJson(path, {{"k", 1}});
  EXPECT_EQ(Helper::LoadJson(path)["k"], 1);
  Util::File::WriteLocalText("a/b.json", "{");
  // A missing file and a malformed one both load as null; the malformed one is also logged with
  // its path.
  EXPECT_TRUE(Helper::LoadJson(path).is_null());
  EXPECT_TRUE(log.Contains(path));
}

TEST_F(Helpers, TheWriteBufferChangesItsRecordOnSave) {
  Player player;
  std::vector<std::string> calls;
  DataBufferPool<Player> buffer("Player");
  buffer.SetRoot(&player);
  buffer.callback_add = [&](const std::string& field, const auto& whole, const std::string& alias, const auto&) {
    calls.push_back(field + "=" + whole.dump() + " " + alias);
  };
  buffer.callback_send = [&] { calls.push_back("send"); };
  buffer.ModifyInt("purse.gold", 5);
  buffer.ModifyInt("purse.gold", -1);
  // The last part of the path addresses element 1 of the list, so 2 + 7 gives 9. The alias "key"
  // replaces the default one, made of the buffer's name and the path.
  buffer.ModifyInt("purse.keys.|List<int>-1", 7, "key");
  // A change with its own callback calls that instead of callback_add. The field doesn't exist in
  // the record, which stays as it is.
  buffer.Add("purse.missing", 1, [&] { calls.push_back("own"); });
  EXPECT_EQ(player.purse.gold, 10);
  buffer.Save();
  buffer.Save();
  EXPECT_EQ(player.purse.gold, 14);
  // The two changes of gold, 10 + 5 - 1, are reported once with the final value, and the send
  // follows after the fields. The second Save finds nothing left and adds no calls.
  EXPECT_THAT(calls, ElementsAre("purse.gold=14 Player.purse.gold", "purse.keys=[1,9] key", "own", "send"));
}

}  // namespace
}  // namespace foundation
