/*
 * Checks the wheel's rules without any dialog: when a wheel is due, how many video spins are left,
 * how a spin picks its sector, and when the wheel is replaced. The manager is a singleton that
 * keeps its progress in the stored Turntable record, so tests set that record or the config tables
 * and then read both back. Tables have to be installed before InitData; the constants can be
 * edited later and take effect at the next question. Areas passed to or returned by the manager
 * count from 1, while item lists are indexed from 0.
 */
#include "activities/turntable/turntable_manager.h"

#include <gmock/gmock.h>

#include "data/prop_id.h"
#include "data/records/bag.h"
#include "data/records/turntable.h"
#include "data/records/user.h"
#include "engine/engine.h"
#include "support/config_fixture.h"
#include "support/player_data_fixture.h"

namespace activities {
namespace {

using data::DB;
using testing_support::EditConfig;
using testing_support::InstallConfig;
using Items = std::vector<TurntableManager::TurntableItemInfo>;

// A row holds its id, its group, the prop and count, two weights and a flag that fixes the weight.
// Rows 1 to 6 form wheel 1 and rows 7 to 12 wheel 2. Row 3 pays 100 Money, and row 11 is the one
// with a fixed weight.
constexpr char kWheels[] =
    "1,1,0|50,50,50,0\n2,1,10|1,10,10,0\n3,1,0|100,10,10,0\n4,1,11|1,10,10,0\n5,1,0|300,10,10,0\n6,1,12|1,10,10,0\n"
    "7,2,0|60,50,50,0\n8,2,13|1,10,10,0\n9,2,0|120,10,10,0\n10,2,14|1,10,10,0\n11,2,0|400,10,10,1\n12,2,10|2,10,10,0\n";

class TurntableTest : public testing_support::PlayerDataTest {
 protected:
  TurntableTest() {
    // Each row is an id and the levels to pass before that wheel, counted from the previous
    // opening.
    InstallConfig<LevelTurntableConfig>("1,5\n2,10\n3,10\n4,15\n");
    InstallConfig<LevelTurntableRewardConfig>(kWheels);
    Const().TurntableFreeTimesOnce = 1;
    Const().TurntableADTimesOnce = 2;
    Const().TurntableADTimesOneDay = 3;
    Const().TurntableFixId = 3;
    Const().TurntableMaxUseTimes = 3;
    Manager().InitData();
  }
  static TurntableManager& Manager() { return TurntableManager::Instance(); }
  static LevelTurntableConst& Const() { return EditConfig<LevelTurntableConst>(); }
  static void Group(int id) { DB::Turntable().SetCurrentGroupId(id); }
};

TEST_F(TurntableTest, WheelsComeAfterEachRowsLevelsThenRowsFromTheFixIdAtRandom) {
  std::vector<int> opened;
  for (int level = 1; level <= 60; ++level) {
    // Walks the levels one by one as a player would, since a due wheel is counted from the level
    // of the last opening.
    DB::User().SetMaxPassedLevel(level);
    if (!Manager().CheckLevelProgressComplete()) continue;
    opened.push_back(level);
    // Records the opening. Without it level 5 would stay the open stretch and each later level
    // would count as due.
    Manager().OnTurntableShow();
  }
  // Three openings follow the rows in order: 5, 5 + 10, 15 + 10. After that rows 3 and 4 are
  // drawn, and even with the longer gap of 15 there are openings at 40 and 55, so the loop below
  // has something to check.
  ASSERT_GE(opened.size(), 4u);
  EXPECT_THAT(std::vector(opened.begin(), opened.begin() + 3), testing::ElementsAre(5, 15, 25));
  for (std::size_t i = 3; i < opened.size(); ++i) EXPECT_THAT(opened[i] - opened[i - 1], testing::AnyOf(10, 15));
}

TEST_F(TurntableTest, ATableWithoutRowsPastTheFixIdOpensNoWheel) {
  InstallConfig<LevelTurntableConfig>("1,5\n2,10\n");
  Manager().InitData();
  // Far past both rows, so a missing row and not missing progress must be what stops the wheel.
  DB::User().SetMaxPassedLevel(100);
  ASSERT_TRUE(Manager().CheckLevelProgressComplete());
  Manager().OnTurntableShow();
  Manager().OnTurntableShow();
  EXPECT_FALSE(Manager().CheckLevelProgressComplete());
  EXPECT_TRUE(log.Contains("no row at or past TurntableFixId"));
}

TEST_F(TurntableTest, VideoSpinsKeepToTheDailyCapAndNeverGoBelowNothing) {
  // The answer is the smaller of 2 per opening and what is left of 3 a day: 2 at first, 3 - 2 = 1
  // after two videos, 0 after three.
  EXPECT_EQ(Manager().AdTimes(), 2);
  Manager().AddWatchedVideo();
  Manager().AddWatchedVideo();
  EXPECT_EQ(Manager().AdTimes(), 1);
  Manager().AddWatchedVideo();
  EXPECT_EQ(Manager().AdTimes(), 0);
  // 1 - 3 would be -2, and the answer must stop at 0.
  Const().TurntableADTimesOneDay = 1;  // lowered below what was watched
  EXPECT_EQ(Manager().AdTimes(), 0);
  Const().TurntableADTimesOneDay = -1;
  EXPECT_EQ(Manager().AdTimes(), 2) << "no daily cap";
}

TEST_F(TurntableTest, TheDayStartsAtLocalMidnightInEachZone) {
  for (const char* zone : {"America/New_York", "Asia/Tokyo"}) {
    const testing_support::ScopedTimeZone local{zone};
    // New York is 5 hours behind UTC on these dates, as summer time began there on 10 March 2024.
    const int64_t offset = std::string(zone) == "Asia/Tokyo" ? 9 * 3600 : -5 * 3600;
    DB::Turntable().SetDailyInitTime(0);  // each zone from a fresh count
    const auto atLocal = [&](int day, int hour, int minute) {
      // Takes the wall time as if it were UTC and removes the zone's offset: 00:01 in Tokyo is
      // 15:01 UTC on the day before. The clock takes milliseconds.
      clock->Set((foundation::TimeUtils::TotalSeconds({2024, 3, day, hour, minute}) - offset) * 1000);
      Manager().CheckSameDay();
    };
    atLocal(5, 0, 1);
    DB::Turntable().SetWatchAdTimesOneDay(2);
    // Almost 24 hours later but still the same local day, so the count stays; one minute more
    // clears it.
    atLocal(5, 23, 59);
    EXPECT_EQ(DB::Turntable().WatchAdTimesOneDay(), 2) << zone;
    atLocal(6, 0, 0);
    EXPECT_EQ(DB::Turntable().WatchAdTimesOneDay(), 0) << zone;
  }
}

TEST_F(TurntableTest, AWonSectorsWeightIsSharedAmongTheUnfixedOthers) {
  Group(1);
  Items items = Manager().MakeItemInfos();
  ASSERT_EQ(items.size(), 6u);
  Manager().SetRewardItemSelect(0, items);
  // The won sector's 50 is split among five others, 10 each, on top of their own 10.
  for (std::size_t i = 1; i < 6; ++i) EXPECT_EQ(items[i].freeWeight, 20) << "10 + 50 / 5";
  EXPECT_THAT(DB::Turntable().CurrentGetRewardIds().Get(), testing::ElementsAre(1));

  Group(2);
  DB::Turntable().CurrentGetRewardIds().Set({});
  items = Manager().MakeItemInfos();
  Manager().SetRewardItemSelect(0, items);
  EXPECT_EQ(items[4].freeWeight, 10) << "fixed";
  // The fixed sector takes no share, so four remain; 50 / 4 is cut to 12, which gives 22.
  EXPECT_EQ(items[1].freeWeight, 22) << "10 + 50 / 4";
}

TEST_F(TurntableTest, SpinsDrawInProportionAndWeightZeroNeverWins) {
  Group(1);
  Items items = Manager().MakeItemInfos();
  for (auto& item : items) item.freeWeight = 0;
  items[1].freeWeight = 1;
  items[3].freeWeight = 1;
  items[3].isSelect = false;
  // A fixed seed makes the draws repeat. For 2000 even draws the standard deviation is about 22,
  // so a margin of 100 is wide.
  engine::Engine::Current().SharedRandom().Seed(7);
  int second = 0, fourth = 0;
  for (int i = 0; i < 2000; ++i) {
    const int area = Manager().RandomAreaByRule(false, items);
    ASSERT_THAT(area, testing::AnyOf(2, 4));
    (area == 2 ? second : fourth)++;
  }
  EXPECT_NEAR(second, 1000, 100) << "1:1 is even";
  // Sector 2 is won and sector 4 now weighs 0, so no open sector has weight and the draw falls
  // back to the first open one.
  items[1].isSelect = true;
  items[3].freeWeight = 0;
  EXPECT_EQ(Manager().RandomAreaByRule(false, items), 1) << "all 0: the first open sector";
  EXPECT_TRUE(log.Contains("every open sector weighs 0"));
}

TEST_F(TurntableTest, APrizeGoesToTheBagAndTheLastSectorResetsTheWheel) {
  Group(1);
  DB::Turntable().SetCurrentSkinId(0);
  Items items = Manager().MakeItemInfos();
  const int money = DB::Bag().GetProp(data::PropID::Money);
  // GrantArea returns the count from before the grant, which lets a display count up from it.
  EXPECT_EQ(Manager().GrantArea(3, items), money);
  EXPECT_EQ(DB::Bag().GetProp(data::PropID::Money), money + 100);
  // Returns true when the last open sector is won, and that same call moves on to the other skin
  // and group and clears the won ids.
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(Manager().SetRewardItemSelect(i, items));
  EXPECT_TRUE(Manager().SetRewardItemSelect(5, items));
  EXPECT_EQ(DB::Turntable().CurrentSkinId(), 1);
  EXPECT_EQ(DB::Turntable().CurrentGroupId(), 2) << "the other group";
  EXPECT_EQ(DB::Turntable().CurrentGetRewardIds().Count(), 0);
}

TEST_F(TurntableTest, TheFourthOpeningResetsTheWheelBeforeItShows) {
  Group(1);
  DB::Turntable().CurrentGetRewardIds().Add(2);
  for (int i = 0; i < 3; ++i) Manager().OnTurntableShow();
  EXPECT_EQ(DB::Turntable().ShowTimes(), 3);
  EXPECT_EQ(DB::Turntable().CurrentGetRewardIds().Count(), 1);
  // Three openings are allowed per wheel. The fourth replaces the wheel first and then counts as
  // the new one's first, hence 1 and not 4 or 0.
  Manager().OnTurntableShow();
  EXPECT_EQ(DB::Turntable().ShowTimes(), 1);
  EXPECT_EQ(DB::Turntable().CurrentGetRewardIds().Count(), 0);
  EXPECT_EQ(DB::Turntable().CurrentGroupId(), 2);
}

}  // namespace
}  // namespace activities

namespace activities {
namespace {

// Two sectors of wheel 1 won, then one of them damaged in the store: which one is unknown, so the wheel is not
// spun on again but resets at its next opening, as a used-up wheel does.
TEST_F(TurntableTest, ADamagedWonSectorResetsTheWheelAtItsNextOpening) {
  Group(1);
  DB::Turntable().CurrentGetRewardIds().Set({1, 3});
  // Written past the record, straight to the store, and then read back as at a start, so the
  // loading code meets the damaged entry.
  Store().SetString("Turntable.currentGetRewardIds", R"([1,"three"])");
  ReadAsAtStart(DB::Turntable());
  // The readable id survives alone, so the list by itself looks like a wheel with one win.
  EXPECT_EQ(DB::Turntable().CurrentGetRewardIds().Get(), (std::vector<int>{1}));
  const int skin = DB::Turntable().CurrentSkinId();
  Manager().OnTurntableShow();
  EXPECT_EQ(DB::Turntable().CurrentGroupId(), 2);
  EXPECT_TRUE(DB::Turntable().CurrentGetRewardIds().Get().empty());
  EXPECT_NE(DB::Turntable().CurrentSkinId(), skin);
  EXPECT_EQ(DB::Turntable().ShowTimes(), 1);
  for (const auto& item : Manager().MakeItemInfos()) EXPECT_FALSE(item.isSelect);
}

}  // namespace
}  // namespace activities
