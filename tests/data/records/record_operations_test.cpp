/*
 * Covers the record operations that do more than store a value: they make a default, skip values
 * that are worse or unchanged, or compute from the clock. Several tests restart in between to tell
 * what was stored from what was only held in memory.
 */
#include "data/ports/sign_in_port.h"
#include "data/records/all_records.h"
#include "data/store/assemble_db.h"
#include "support/player_data_fixture.h"

namespace data {
namespace {

using RecordOperationsTest = testing_support::PlayerDataTest;

// The name takes the last eight digits of the clock's seconds, zeros included: 1700012345 gives
// 00012345. It is stored on first use, so a later clock does not change it.
TEST_F(RecordOperationsTest, TheDefaultNameIsMadeOnceFromTheClock) {
  clock->Set(1'700'012'345'000);
  EXPECT_EQ(DB::Account().GetName(), "Player00012345");
  clock->Advance(60'000);
  Restart();
  EXPECT_EQ(DB::Account().GetName(), "Player00012345");
  DB::Account().SetName("Ann");
  EXPECT_EQ(DB::Account().GetName(), "Ann");
}

// Without a sign-in port nothing is saved. With one, the email equals the stored one and is not
// uploaded again, the empty texts do not erase the name, and the token is set but stays out of the
// uploads.
TEST_F(RecordOperationsTest, RefreshAccountSavesOnlyWhatTheProfileChanges) {
  struct SignedIn : SignInPort {
    std::optional<Authentication::Data> Auth() const override {
      return Authentication::Data{"token", {"a@b.c", "", "", "guest", "u1", "ext"}};
    }
  };
  Account& account = DB::Account();
  account.SetName("Ann");
  account.SetEmail("a@b.c");
  DataManager::I().bLogined = true;
  account.RefreshAccount();
  EXPECT_TRUE(account.Ass()->DataCache().empty());

  engine::Provide<SignInPort>(std::make_unique<SignedIn>());
  account.RefreshAccount();
  EXPECT_EQ(account.Token(), "token");
  EXPECT_EQ(account.Name(), "Ann");
  EXPECT_EQ(
      Json(account.Ass()->DataCache()),
      Json({{"providerid", "guest"}, {"userid", "u1"}, {"uid", "ext"}, {"deviceid", app->GetDevice().UniqueId()}}));
}

// The 50 stars added before a month is set are dropped. Setting an empty month does not end the
// counting for 2024-03, so both later additions land there: 3 + 3 = 6.
TEST_F(RecordOperationsTest, StarsCountForAMonthOnlyWhileItIsKnown) {
  User& user = DB::User();
  user.AddMonthIssueSumStar(50);
  user.SetMonthIssue("2024-03");
  user.AddMonthIssueSumStar(3);
  user.SetMonthIssue("");
  user.AddMonthIssueSumStar(3);
  Restart();
  EXPECT_EQ(DB::User().MonthIssueSumStar_(), (CountByName{{"2024-03", 6}}));
  EXPECT_EQ(DB::User().MonthIssue(), "");
}

TEST_F(RecordOperationsTest, GuardedSettersIgnoreWorseAndRepeatedValues) {
  for (const int level : {8, 5}) DB::User().UpdateMaxChallengedLevel(level);
  EXPECT_EQ(DB::User().MaxChallengedLevel(), 8);
  // Only a positive rank is taken; 0 and -3 leave the 5 in place.
  for (const int rank : {5, 0, -3}) {
    DB::Tmp().SetSelfMonthRank(rank);
    DB::Tmp().SetSelfTotalRank(rank * 2);
  }
  EXPECT_EQ(DB::Tmp().MonthRank(), 5);
  EXPECT_EQ(DB::Tmp().TotalRank(), 10);
  for (const int id : {7, 7}) DB::GiftStalls().AddRecordStoreIndex(id);
  EXPECT_EQ(Store().GetString("GiftStalls.recordStoreIndexData"), "[7]");
}

// From 15:30:00.3 to 15:31:31 are 90.7 seconds, cut to 90. The form with Z is UTC and names the
// same moment, as local time is 5:30 ahead. An end that has passed or is empty gives 0 silently;
// only "soon" logs an error.
TEST_F(RecordOperationsTest, UnlimitedBoosterSecondsLeft) {
  clock->Advance(300);  // 15:30:00.3 local
  const std::pair<const char*, int> cases[] = {{"", 0},
                                               {"3/5/2024 3:29:00 PM", 0},
                                               {"3/5/2024 3:31:31 PM", 90},
                                               {"03/05/2024 15:31:31", 90},
                                               {"2024-03-05 15:31:31", 90},
                                               {"2024-03-05T10:01:31Z", 90},
                                               {"soon", 0}};
  for (const auto& [text, seconds] : cases) {
    DB::BoosterInfo().SetUnlimitedTime(text);
    EXPECT_EQ(DB::BoosterInfo().GetBoosterUnlimitedTime(), seconds) << text;
  }
  EXPECT_EQ(log.Errors().size(), 1u);
}

}  // namespace
}  // namespace data
