/*
 * Exercises the bag's counts from two sides: how a change is announced and how counts survive a
 * restart. The first fixture turns events, dispatcher messages and analytics calls into lines of
 * one list, so tests compare their order as well as their content. The storage tests look at the
 * store's keys, at the entries waiting for upload and at what a restart reads back. Modify
 * announces a change, while SetProp puts a count in place silently.
 */
#include "data/records/bag.h"

#include <gmock/gmock.h>

#include <climits>

#include "data/config/cf_const.h"
#include "data/ports/analytics_port.h"
#include "data/store/assemble_db.h"
#include "foundation/events/dispatcher_mgr.h"
#include "foundation/events/event_subscriber.h"
#include "foundation/text/format.h"
#include "support/player_data_fixture.h"

namespace data {
namespace {

using foundation::DispatcherMgr;
using foundation::Format;
using testing::ElementsAre;
using Lines = std::vector<std::string>;

// Notes every announcement of the bag, with the count that a listener sees at that moment.
class BagTest : public testing_support::PlayerDataTest {
 protected:
  // Shares the fixture's list by reference, so that an analytics call keeps its place in the
  // sequence of announcements.
  struct HintAnalytics : AnalyticsPort {
    explicit HintAnalytics(Lines& lines) : lines(lines) {}
    void FB_Adjust_Hint(int total) override { lines.push_back(Format("hints {0}", total)); }
    Lines& lines;
  };

  BagTest() {
    cf_const::Instance().maxEnergyUpperLimit = 10;
    engine::Provide<AnalyticsPort>(std::make_unique<HintAnalytics>(heard));
    events.Subscribe<Bag::ModifyPropCountEvent>([this](const Bag::ModifyPropCountEvent& e) {
      heard.push_back(Format("event {0} @{1}", e.ChangeValue(), bag.GetProp(e.Type())));
    });
    DispatcherMgr::On("TrackUpdateItem", this, [this](PropID id, int from, int to, const std::string& place) {
      heard.push_back(Format("track {0}>{1} {2} @{3}", from, to, place, bag.GetProp(id)));
    });
    for (const PropID id : {PropID::Money, PropID::Hint, PropID::Energy}) {
      DispatcherMgr::On("Update" + ToString(id), this, [this, id](int from, int to) {
        heard.push_back(Format("update {0}>{1} @{2}", from, to, bag.GetProp(id)));
      });
    }
  }

  Bag& bag = DB::Bag();
  Lines heard;
  foundation::EventSubscriber events;
};

// Modify returns the count held before and announces in a fixed order: the event, the track if a
// place is given, the update if asked for, then the analytics of a spent hint. The first two still
// see the old count. The event carries the change asked for, the others the count reached: 8
// energy plus 5 under a cap of 10 gives "event 5" but "track 8>10". A spend beyond the held count
// is refused without an announcement, except that energy may go below zero.
TEST_F(BagTest, Modify) {
  const struct {
    const char* what;
    PropID id;
    int held, change;
    const char* place;
    bool update;
    // A spend counts once however many props it takes: three hints given up together make 1.
    int stored, spends;
    Lines heard;
  } cases[] = {
      {"grant",
       PropID::Money,
       5,
       100,
       "Stores",
       true,
       105,
       0,
       {"event 100 @5", "track 5>105 Stores @5", "update 5>105 @105"}},
      {"quiet grant", PropID::Money, 5, 100, "Stores", false, 105, 0, {"event 100 @5", "track 5>105 Stores @5"}},
      {"no change or source", PropID::Money, 5, 0, "", true, 5, 0, {"event 0 @5", "update 5>5 @5"}},
      {"spend of all", PropID::Hint, 3, -3, "", true, 0, 1, {"event -3 @3", "update 3>0 @0", "hints 1"}},
      {"gold overspent", PropID::Money, 5, -6, "Revive", true, 5, 0, {}},
      {"prop overspent", PropID::Hint, 0, -1, "Game", true, 0, 0, {}},
      {"grant to a debt", PropID::Money, -5, 2, "", false, -3, 0, {"event 2 @-5"}},
      {"overflow", PropID::Money, INT_MAX - 1, 5, "", false, INT_MAX, 0, {"event 5 @2147483646"}},
      {"energy capped",
       PropID::Energy,
       8,
       5,
       "Time",
       true,
       10,
       0,
       {"event 5 @8", "track 8>10 Time @8", "update 8>10 @10"}},
      {"energy above the cap", PropID::Energy, 12, -1, "", false, 10, 0, {"event -1 @12"}},
      {"energy may be owed", PropID::Energy, 1, -2, "", false, -1, 0, {"event -2 @1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    heard.clear();
    // Clears the spends of earlier rows too; the two Hint rows expect 1 and then 0.
    bag.InitData();
    bag.SetProp(ToString(c.id), c.held);
    EXPECT_EQ(bag.Modify(c.id, c.change, c.place, c.update), c.held);
    EXPECT_EQ(Store().GetInt("Bag.prop." + ToString(c.id)), c.stored);
    EXPECT_EQ(bag.GetUseNum(c.id), c.spends);
    EXPECT_EQ(bag.GetUseNumTotal(c.id), c.spends);
    EXPECT_EQ(heard, c.heard);
  }
  EXPECT_THAT(log.Errors(), ElementsAre(testing::HasSubstr("Money"), testing::HasSubstr("Hint")));
}

// A cap of 0 must not be applied, or 30 - 1 would be cut to 0.
TEST_F(BagTest, ConstantsThatFailedToLoadCostNoEnergy) {
  cf_const::Instance().maxEnergyUpperLimit = 0;
  bag.SetProp("Energy", 30);
  bag.ModifyEnergy(-1, "Game");
  EXPECT_EQ(bag.GetProp(PropID::Energy), 29);
}

// A literal converts to bool in preference to std::string, so without an overload that fits it,
// "order-7" would be taken for the update flag and the id lost.
TEST_F(BagTest, ALiteralDealIdReachesTheAnalyticsEvent) {
  std::string deal;
  events.Subscribe<TrackUpdateItemEvent>([&](const TrackUpdateItemEvent& e) { deal = e.dillId(); });
  bag.Modify(PropID::Money, 1, "Stores", "order-7");
  EXPECT_EQ(deal, "order-7");
}

// Modify must work from the count left by its handlers. Of 100 held, an inner -80 during the event
// or track leaves 20, so the outer -50 is refused. During the update 50 is already stored, so the
// inner -80 is refused instead.
TEST_F(BagTest, ChangesMadeByHandlersAreNeitherLostNorOverspent) {
  enum When { OnEvent, OnTrack, OnUpdate };
  const struct {
    When when;
    int inner, stored;
  } cases[] = {{OnEvent, 7, 57},   {OnTrack, 7, 57},   {OnUpdate, 7, 57},
               {OnEvent, -80, 20}, {OnTrack, -80, 20}, {OnUpdate, -80, 50}};
  for (const auto& c : cases) {
    SCOPED_TRACE(Format("handler {0} changes by {1}", c.when, c.inner));
    bool pending = true;
    const auto reenter = [&](When when) {
      // The inner Modify announces as well and would enter these handlers again; the exchange lets
      // it start once for each row.
      if (when == c.when && std::exchange(pending, false)) bag.Modify(PropID::Money, c.inner, "Inner");
    };
    foundation::EventSubscriber handlers;
    handlers.Subscribe<Bag::ModifyPropCountEvent>([&] { reenter(OnEvent); });
    handlers.Subscribe<TrackUpdateItemEvent>([&] { reenter(OnTrack); });
    DispatcherMgr::On("UpdateMoney", &handlers, [&](int, int) { reenter(OnUpdate); });
    bag.SetProp("Money", 100);
    bag.Modify(PropID::Money, -50, "Outer");
    // The handlers capture locals of this row, so they must be gone before the next row calls
    // Modify.
    DispatcherMgr::OffAll(&handlers);
    EXPECT_EQ(Store().GetInt("Bag.prop.Money"), c.stored);
  }
}

// The returned sum is not capped, 8 + 5 = 13, but the announced one is, and the real count stays
// 4.
TEST_F(BagTest, ModifyShowOnlyAnnounces) {
  bag.SetProp("Energy", 4);
  EXPECT_EQ(bag.ModifyShow(PropID::Energy, 8, 5), 13);
  bag.ModifyShow(PropID::Energy);
  EXPECT_THAT(heard, ElementsAre("update 8>10 @4", "update 4>4 @4"));
}

using BagStorageTest = testing_support::PlayerDataTest;

TEST_F(BagStorageTest, CountsHaveKeysOfTheirOwnAndAttemptCountersStayInMemory) {
  DataManager::I().bLogined = true;
  DB::Bag().SetProp("Freeze", 3);
  DB::Bag().Modify(PropID::Freeze, -1, "Game");
  // Both changes share one key, so only the later value waits: 3 - 1 = 2. The attempt counter is
  // missing here and is back at 0 after the restart.
  EXPECT_EQ(Json(DB::Bag().Ass()->DataCache()), Json({{"prop.Freeze", 2}, {"useNumTotal.Freeze", 1}}));
  EXPECT_FALSE(Store().HasKey("Bag.prop"));

  Restart();
  EXPECT_EQ(DB::Bag().GetProp(PropID::Freeze), 2);
  EXPECT_EQ(DB::Bag().GetUseNum(PropID::Freeze), 0);
  EXPECT_EQ(DB::Bag().GetUseNumTotal(PropID::Freeze), 1);
  DB::Bag().Ass()->DelLocalData();
  EXPECT_FALSE(Store().HasKey("Bag.prop.Freeze"));
}

// Writing the server's copy must also remove the keys of props it lacks, or the next start would
// read the 9 hints again.
TEST_F(BagStorageTest, APropThatTheServerCopyLacksDoesNotComeBackAfterARestart) {
  DB::Bag().SetProp("Hint", 9);
  Bag server;
  ASSERT_TRUE(server.FromJson({{"prop", {{"Money", 350}}}}));
  DB::Bag().Ass()->SetData(server);
  DB::Bag().Ass()->WriteLocalData();
  Restart();
  EXPECT_EQ(DB::Bag().GetProp(PropID::Money), 350);
  EXPECT_EQ(DB::Bag().GetProp(PropID::Hint), 0);
}

// As each count has its own key, names outside the known ids can be found again only through the
// list in Bag.propKeys.
TEST_F(BagStorageTest, CountsUnderAnyNameAreReadBackAfterARestart) {
  DB::Bag().Modify(static_cast<PropID>(25), 4, "Stores");  // an id without a name counts under its number
  DB::Bag().SetProp("AdFree", 1);
  DB::Bag().SetProp("Money", 70);
  Restart();
  EXPECT_EQ(DB::Bag().GetProp(static_cast<PropID>(25)), 4);
  EXPECT_EQ(DB::Bag().GetProp(PropID::AdFree), 1);
  EXPECT_EQ(DB::Bag().GetProp(PropID::Money), 70);

  // Written again in full, as after taking the server's copy, and wiped.
  DB::Bag().Ass()->WriteLocalData();
  Restart();
  EXPECT_EQ(DB::Bag().GetProp(static_cast<PropID>(25)), 4);
  DB::Bag().Ass()->DelLocalData();
  for (const char* key : {"Bag.prop.25", "Bag.prop.AdFree", "Bag.prop.Money", "Bag.propKeys"})
    EXPECT_FALSE(Store().HasKey(key)) << key;
}

// Money loads without the list. The count under "25" needs it: the third text still holds that
// name and gives 4, the first two give 0 but must leave the count's key stored for the third
// start.
TEST_F(BagStorageTest, ADamagedListOfNamesIsLoggedAndTheKnownCountsStillLoad) {
  DB::Bag().SetProp("Money", 70);
  DB::Bag().SetProp("25", 4);
  for (const char* damaged : {"{not json", R"({"a": 1})", R"(["25", 7])"}) {
    Store().SetString("Bag.propKeys", damaged);
    const int logged = log.Count("'Bag.propKeys'");
    Restart();
    EXPECT_EQ(DB::Bag().GetProp(PropID::Money), 70) << damaged;
    EXPECT_EQ(DB::Bag().GetProp(static_cast<PropID>(25)), std::string(damaged).starts_with("[") ? 4 : 0) << damaged;
    EXPECT_EQ(log.Count("'Bag.propKeys'"), logged + 1) << damaged;
  }
}

TEST(BagText, UnlimitedEnergy) {
  const std::pair<int, const char*> cases[] = {{-5, ""}, {0, ""}, {59, "59m"}, {60, "1h"}, {125, "2h 5m"}};
  for (const auto& [minutes, text] : cases) EXPECT_EQ(Bag::FormatEnergyUnlimitText(minutes), text);
}

}  // namespace
}  // namespace data
