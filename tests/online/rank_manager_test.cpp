/*
 * Checks how star-rank requests are signed, how the rows of a reply are read, and how an upload
 * and the board queries travel through a running game. The signature and row tests work on fixed
 * inputs and need no game. The client tests run a game against the fixture's GameService: a
 * request is started, SettleWeb lets the web traffic come to rest, and a few frames pass before
 * results are read from the DB records or the callbacks. The clock tests move the game's clock
 * past 2038 and check which time a request would carry.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <nlohmann/json.hpp>

#include "data/db.h"
#include "data/records/account.h"
#include "data/records/tmp.h"
#include "data/records/user.h"
#include "engine/services.h"
#include "foundation/time/time_manager.h"
#include "online/rank/rank_manager.h"
#include "online/rank/rank_signature.h"
#include "play/ports/progress_port.h"
#include "support/game_service.h"
#include "support/log_capture.h"
#include "support/running_game.h"
#include "support/web_wait.h"

namespace online {
namespace {

using data::DB;
using testing_support::GameService;
using testing_support::RunningGame;

constexpr const char* kSecret = "0123456789abcdef0123456789abcdef0123";
constexpr const char* kRequestId = "00112233445566778899aabbccddeeff";
constexpr int64_t kTimestamp = 1767000000;

// The digests were made apart from this code, with another SHA-256 implementation.
TEST(RankSignature, MatchesTheGoldenVectors) {
  // The name holds the bar that also separates the fields, and letters outside ASCII, so the
  // expected text proves that values are joined raw, without escaping.
  RankUpload upload{.addition = R"({"isBoughtBattlePass":true})",
                    .head = "",
                    .monthWeight = 12,
                    .name = "Ana | Ñandú",
                    .needRank = 1,
                    .totalWeight = 345,
                    .uid = "u-1",
                    .weekWeight = 0};
  const std::string uploadText = UploadSignText(kSecret, upload, kRequestId, kTimestamp);
  // The empty head leaves neither a value nor a separator behind, so the month weight 12 directly
  // follows the constant part. A zero is still written: the text ends with the week weight's 0.
  EXPECT_EQ(uploadText, std::string(kSecret) + R"(|trovix3d|{"isBoughtBattlePass":true}|trovix3d|12|Ana | Ñandú|1|)" +
                            kRequestId + "|1767000000|345|u-1|0");
  EXPECT_EQ(Sha256Hex(uploadText), "c6d4992faa7473371aba14c420649cda6c9f4861bb882ebc79ae73c39a0422c0");

  const RankQuery month{.needSelfRank = true, .page = 1, .recent = 1, .size = 20, .uid = "u-1"};
  EXPECT_EQ(Sha256Hex(MonthSignText(kSecret, month, kRequestId, kTimestamp)),
            "a21519d28a969b26138e9243fade25eabe5f19ddc1ef2b6b1c27129305f2ebcc");
  const RankQuery total{.needSelfRank = true, .page = 49, .recent = 0, .size = 20, .uid = "u-1"};
  EXPECT_EQ(Sha256Hex(TotalSignText(kSecret, total, kRequestId, kTimestamp)),
            "10a687a21d7d21710d37175a6a3e94844a09e13c5254f8dc4c8346bf6c65b82d");

  // A head that is not empty takes its place between the constant part and the month weight.
  upload.head = "pic";
  EXPECT_NE(UploadSignText(kSecret, upload, kRequestId, kTimestamp).find("|trovix3d|pic|12|"), std::string::npos);
  // The id has the length of kRequestId above, and two calls in a row must not give the same one.
  const std::string id = NewRequestId();
  EXPECT_EQ(id.size(), 32u);
  EXPECT_NE(id, NewRequestId());
}

TEST(RankRows, RowsOfTheWrongShapeAreSkipped) {
  // A wrong field costs the field, not the row: the bare 7 is dropped, while the object with a
  // text as weight stays and reads as 0. Two of three rows remain.
  const auto rows = ReadRankRows(nlohmann::json::parse(
      R"([{"uid":"a","name":"A","weight":5,"addition":"{}"}, 7, {"uid":"b","weight":"x"}])"));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].weight, 5);
  EXPECT_EQ(rows[1].uid, "b");
  EXPECT_EQ(rows[1].weight, 0);
  EXPECT_TRUE(ReadRankRows(nlohmann::json("text")).empty());
}

// What the game can show of a row: stars a player can earn, as 64-bit numbers, and names of a name's length.
TEST(RankRows, WeightsNoPlayerCanEarnAreSkippedAndLongNamesCut) {
  // Weights from 0 to 2'147'483'647 are kept. 4'294'967'296 and 1 << 40 would both turn into 0 if
  // they were cut to 32 bits, so the range has to be checked before the value is narrowed.
  const std::pair<nlohmann::json, bool> weights[] = {
      {int64_t{9'223'372'036'854'775'807}, false}, {int64_t{1'000'000'000'000'000}, false},
      {int64_t{1} << 40, false},                   {int64_t{4'294'967'296}, false},
      {-5, false},                                 {int64_t{2'147'483'647}, true},
      {0, true},                                   {12, true}};
  nlohmann::json list = nlohmann::json::array();
  // The uid is the weight's own text, so the uids that survive tell which weights came through.
  for (const auto& [weight, kept] : weights) list.push_back({{"uid", weight.dump()}, {"name", "N"}, {"weight", weight}});
  list.push_back({{"uid", "long"}, {"name", std::string(1'900'000, 'n') + "ü"}, {"weight", 3}});
  // This name has 33 characters in 35 UTF-8 bytes. Cut to 32 characters it keeps one whole "ü"; a
  // cut at 32 bytes would split that letter.
  list.push_back({{"uid", "wide"}, {"name", std::string(31, 'a') + "üü"}, {"weight", 3}});
  // Capturing starts before the rows are read, because the skip and the cut are also checked by
  // their log lines.
  testing_support::LogCapture log;
  const auto rows = ReadRankRows(list);
  std::vector<std::string> uids;
  for (const RankData& row : rows) uids.push_back(row.uid);
  EXPECT_EQ(uids, (std::vector<std::string>{"2147483647", "0", "12", "long", "wide"}));
  EXPECT_EQ(rows[0].weight, 2'147'483'647);
  EXPECT_EQ(rows[3].name, std::string(32, 'n'));
  EXPECT_EQ(rows[4].name, std::string(31, 'a') + "ü");
  EXPECT_TRUE(log.Contains("is skipped"));
  EXPECT_TRUE(log.Contains("cut to 32 characters"));
}

// Gives each client test its own service. The fixture outlives the game declared in the test body,
// so the settings lambda may capture this.
class RankClient : public testing::Test {
 protected:
  GameService service;
};

TEST_F(RankClient, AnUploadAfterAWinStoresThePlayersPlaces) {
  RunningGame game({.passedLevel = 3, .prepare = [this] { service.ApplySettings(); }});
  // The month is fetched and asserted before any stars are booked, since the month board's checks
  // below depend on it.
  RankManager::I().RequestMonthIssue();
  testing_support::SettleWeb();
  game.Frames(2);
  char month[16];
  const std::time_t now = std::time(nullptr);
  std::strftime(month, sizeof month, "%Y-%m", std::gmtime(&now));
  ASSERT_EQ(DB::User().MonthIssue(), month);
  // Different amounts, 9 in all and 4 for the month, so a mix-up of the two boards would show in
  // the weights below.
  DB::User().SetSumStar(9);
  DB::User().AddMonthIssueSumStar(4);

  engine::Service<play::ProgressPort>().UploadStarRank();
  testing_support::SettleWeb();
  game.Frames(2);
  EXPECT_EQ(DB::Tmp().TotalRank(), 1);
  EXPECT_EQ(DB::Tmp().MonthRank(), 1);

  // A quick second query aborts the first, which still calls back.
  std::vector<std::pair<bool, engine::WebRequestState>> answers;
  // Rows can be empty as a whole, which is what the aborted query delivers; that is not the same
  // as a list without rows.
  RankManager::Rows totalRows, monthRows;
  RankManager::I().GetStarTotalRank(1, 20, [&](bool ok, engine::WebRequestState state, RankManager::Rows rows) {
    answers.emplace_back(ok, state);
    totalRows = std::move(rows);
  });
  RankManager::I().GetStarMonthRank(1, 20, 1, [&](bool ok, engine::WebRequestState state, RankManager::Rows rows) {
    answers.emplace_back(ok, state);
    monthRows = std::move(rows);
  });
  // The callbacks write to locals by reference, so both must have run before the test goes on.
  testing_support::SettleWeb();
  game.Frames(3);
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0], std::pair(false, engine::WebRequestState::Aborted));
  EXPECT_EQ(answers[1], std::pair(true, engine::WebRequestState::Finished));
  EXPECT_FALSE(totalRows);
  ASSERT_TRUE(monthRows);
  ASSERT_EQ(monthRows->size(), 1u);
  EXPECT_EQ(monthRows->front().uid, DB::Account().Userid());
  EXPECT_EQ(monthRows->front().weight, 4);

  // The same query alone now gets through, so the earlier abort came from the overlap and not from
  // the query.
  RankManager::I().GetStarTotalRank(1, 20, [&](bool ok, engine::WebRequestState, RankManager::Rows rows) {
    EXPECT_TRUE(ok);
    totalRows = std::move(rows);
  });
  testing_support::SettleWeb();
  game.Frames(3);
  ASSERT_TRUE(totalRows);
  ASSERT_EQ(totalRows->size(), 1u);
  EXPECT_EQ(totalRows->front().weight, 9);
}

// Gives the current month in UTC as text like "2026-01", the form MonthIssue holds. It reads the
// machine's clock and not the game's, so it stays right while the game's clock is skewed.
std::string UtcMonthNow() {
  char month[16];
  const std::time_t now = std::time(nullptr);
  std::strftime(month, sizeof month, "%Y-%m", std::gmtime(&now));
  return month;
}

// A device clock years ahead of the service's, past 2038.
constexpr int64_t kSkewedMillis = 2244110400LL * 1000;  // 2041-02-10 12:00 UTC

TEST_F(RankClient, ASkewedDeviceClockSignsWithTheServiceTimeAndLosesTheMonth) {
  RunningGame game({.passedLevel = 3, .prepare = [this] { service.ApplySettings(); }});
  // The clock is set before the restart, so the new start already runs in 2041.
  game.clock->Set(kSkewedMillis);
  game.Restart();  // a day's first start, whose month is the device's local one
  game.RunUntil([] { return foundation::TimeManager::Instance().IsServerTimeSynced(); });
  testing_support::SettleWeb();
  game.Frames(3);
  EXPECT_EQ(DB::User().MonthIssue(), UtcMonthNow());
  // Five minutes of tolerance cover a slow run, while the skewed clock would miss by years.
  EXPECT_LE(std::abs(RankManager::Timestamp() - static_cast<int64_t>(std::time(nullptr))), 300);

  DB::User().SetSumStar(7);
  engine::Service<play::ProgressPort>().UploadStarRank();
  testing_support::SettleWeb();
  game.Frames(2);
  EXPECT_EQ(DB::Tmp().TotalRank(), 1);  // the service accepted the request's time
}

// No service is set up here, so nothing syncs the time. The expected 2244110400 seconds exceed the
// 32-bit limit of 2147483647, so the result also proves that the timestamp is not narrowed.
TEST(RankTimestamp, BeforeTheServiceClockSyncsTheDeviceClockCountsPast2038) {
  RunningGame game({.passedLevel = 3});
  game.clock->Set(kSkewedMillis);
  ASSERT_FALSE(foundation::TimeManager::Instance().IsServerTimeSynced());
  EXPECT_EQ(RankManager::Timestamp(), kSkewedMillis / 1000);
}

}  // namespace
}  // namespace online
