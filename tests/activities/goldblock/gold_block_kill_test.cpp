// The gold-block row of the audit, with a real kill: a level-40 player, row 5 at 7 of 12 blocks, 10 pending, opens
// home; the game dies inside the grant of the row the bar completes. The save keeps row 5 with its reward unpaid,
// or row 6 with it paid; unpaid, the next start pays it once.
#include <gtest/gtest.h>

#include <string>

#include "data/db.h"
#include "data/prop_id.h"
#include "data/records/bag.h"
#include "data/records/gold_block.h"
#include "support/child_process.h"
#include "support/headless_engine.h"

namespace activities {
namespace {

using data::DB;
using testing_support::BuiltProgram;
using testing_support::ChildProcess;

struct Save {
  int row, inRow, pending, gold, hints;
  bool operator==(const Save&) const = default;
};

void PrintTo(const Save& save, std::ostream* out) {
  *out << "row " << save.row << " at " << save.inRow << ", " << save.pending << " pending, " << save.gold
       << " gold, " << save.hints << " hints";
}

// Runs the player over the folder to its end; its last line.
std::string Play(const std::filesystem::path& data, int killAt) {
  ChildProcess player({BuiltProgram("gold_row_player").string(), data.string(), std::to_string(killAt)});
  std::string last;
  while (const auto line = player.ReadLine()) last = *line;
  player.Wait();
  return last;
}

// What a start finds: a new store on the file, the records read from it.
Save Stored(const std::filesystem::path& data) {
  testing_support::HeadlessEngine reopened(1, data);
  const data::GoldBlock& record = DB::GoldBlock();
  return {record.GoldBlockActivityLevel(), record.GoldBlockCountInActivity(), record.GoldBlockCount(),
          DB::Bag().GetProp(data::PropID::Money), DB::Bag().GetProp(data::PropID::Hint)};
}

class GoldRowKill : public testing::TestWithParam<int> {};

TEST_P(GoldRowKill, LeavesTheRowUnpaidOrPaidAndTheNextStartPaysItOnce) {
  testing_support::TempDir whole, killed;
  ASSERT_EQ(Play(whole.Path(), 0), "done");
  const Save paid = Stored(whole.Path());
  ASSERT_EQ(paid.row, 6);
  const Save unpaid{5, 7, 10, paid.gold - 100, paid.hints - 1};

  ASSERT_EQ(Play(killed.Path(), GetParam()), "phase grant");
  const Save afterKill = Stored(killed.Path());
  ASSERT_TRUE(afterKill == unpaid || afterKill == paid) << testing::PrintToString(afterKill);
  if (afterKill == paid) return;
  ASSERT_EQ(Play(killed.Path(), -1), "done");
  EXPECT_EQ(Stored(killed.Path()), paid);
}

// Killed as the bag takes the row's gold, and as it takes its hint.
INSTANTIATE_TEST_SUITE_P(InsideTheGrant, GoldRowKill, testing::Values(1, 2),
                         [](const testing::TestParamInfo<int>& info) { return info.param == 1 ? "AtItsGold" : "AtItsHint"; });

}  // namespace
}  // namespace activities
