/*
 * Keeps the boards in SQLite: Up() raises a player's two rows and replies their places, and the
 * Find methods put together sizes, places and pages. Triggers keep three tables of counts in step
 * with `ranks`, so that PlaceOf() and PlayersOf() read counts and not every row above the player.
 * Up() writes and reads in one transaction, so its places already include the upload. Each Find
 * method takes all its reads through one Snapshot. PlaceOf() and PageOf() must order players
 * alike, or a place would not match the row's position on its page.
 */
#include "server/ranks.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "server/database.h"

namespace server {
namespace {

using nlohmann::json;
using Row = Statements::Row;

// Weights kept in bands of this width as well, so that a place sums a few hundred counts at most (the
// triggers below write it out).
constexpr int64_t kBandWidth = 256;

// The place of the player's row, 0 without one.
int64_t PlaceOf(Statements& statements, const std::string& userId, const std::string& period) {
  const auto own = statements.Run("SELECT weight, reached_at FROM ranks WHERE period = ? AND user_id = ?",
                                  {period, userId});
  if (own.empty()) return 0;
  const int64_t weight = std::stoll(own[0][0]), reached = std::stoll(own[0][1]);
  // The players above: whole bands of weights, then the weights of the player's band, then the ties. The
  // band's top is its start plus its width less one, which stays inside the range for the highest weights.
  const int64_t band = weight / kBandWidth;
  // Weight 300 is in band 1, whose top is 511: the sums take the bands from 2 up and the weights
  // 301 to 511.
  const int64_t bandTop = band * kBandWidth + (kBandWidth - 1);
  // SUM over no rows is NULL, so COALESCE makes it the 0 that the addition and std::stoll need.
  const auto above = statements.Run(
      "SELECT (SELECT COALESCE(SUM(players), 0) FROM rank_bands WHERE period = ?1 AND band > ?2) +"
      " (SELECT COALESCE(SUM(players), 0) FROM rank_weights WHERE period = ?1 AND weight > ?3 AND weight <= ?4)",
      {period, band, weight, bandTop});
  // Equal weights go by the earlier time, then by the lower user id, as in the ORDER BY of
  // PageOf().
  const auto tied = statements.Run(
      "SELECT COUNT(*) FROM ranks WHERE period = ? AND weight = ? AND (reached_at < ? OR (reached_at = ? AND"
      " user_id < ?))",
      {period, weight, reached, reached, userId});
  return std::stoll(above[0][0]) + std::stoll(tied[0][0]) + 1;
}

// A period has no row here until its first player is added, which reads as 0 players.
int64_t PlayersOf(Statements& statements, const std::string& period) {
  const auto rows = statements.Run("SELECT players FROM rank_periods WHERE period = ?", {period});
  return rows.empty() ? 0 : std::stoll(rows[0][0]);
}

json PageOf(Statements& statements, const std::string& period, int page, int size) {
  json rows = json::array();
  // Pages count from 1: page 3 of 20 rows starts at offset 40. Widened before the multiplication,
  // so that a large page number does not overflow an int.
  const int64_t first = int64_t{page - 1} * size;
  // The last page is cut at the shown rows: page 34 of 30 rows starts at 990 and gets 10. A start
  // at or past 1000 leaves no count and gives an empty list.
  const int64_t count = std::min<int64_t>(size, Ranks::kShownRows - first);
  if (count <= 0) return rows;
  // The cast to BLOB makes length() count bytes where it would count characters of text. An
  // addition over 256 bytes is sent as an empty string, while the stored one stays whole.
  const auto found = statements.Run(
      "SELECT rowid, user_id, substr(name, 1, 32), CASE WHEN length(CAST(addition AS BLOB)) <= 256 THEN addition"
      " ELSE '' END, weight FROM ranks WHERE period = ? ORDER BY weight DESC, reached_at, user_id LIMIT ? OFFSET ?",
      {period, count, first});
  for (const Row& row : found)
    rows.push_back({{"addition", row[3]},
                    {"head", nullptr},
                    {"id", std::stoll(row[0])},
                    {"name", row[2]},
                    {"period", period},
                    {"uid", row[1]},
                    {"weight", std::stoll(row[4])}});
  return rows;
}

void Raise(Statements& statements, const std::string& userId, const std::string& period, const Ranks::Upload& upload,
           int64_t weight, int64_t now) {
  // Bare column names mean the stored row and `excluded` the new one, and every expression sees
  // the row as it was, so the time is compared with the old weight although the weight is set too.
  // With 50 stored, an upload of 40 keeps the 50 and its time but still replaces the name and the
  // addition.
  statements.Run(
      "INSERT INTO ranks (user_id, period, weight, reached_at, name, addition) VALUES (?, ?, ?, ?, ?, ?)"
      " ON CONFLICT (user_id, period) DO UPDATE SET name = excluded.name, addition = excluded.addition,"
      " reached_at = CASE WHEN excluded.weight > weight THEN excluded.reached_at ELSE reached_at END,"
      " weight = MAX(weight, excluded.weight)",
      {userId, period, weight, now, upload.name, upload.addition});
}

// The month `back` months before "yyyy-MM".
std::string MonthBefore(const std::string& month, int back) {
  int year = 0, number = 0;
  // Text that does not read as two numbers comes back unchanged, whatever `back` is.
  if (std::sscanf(month.c_str(), "%d-%d", &year, &number) != 2) return month;
  // Months are counted from 0 in one running number, so that going back crosses years: "2024-01"
  // less 1 is 24287, which is year 2023, remainder 11, so "2023-12".
  int index = year * 12 + (number - 1) - back;
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d", index / 12, index % 12 + 1);
  return text;
}

}  // namespace

Ranks::Ranks(Database& database) : database_(database) {
  // Tables and triggers are made in one transaction: the counts cover only rows written while the
  // triggers exist, so `ranks` must not be there without them.
  Transaction transaction(database_);
  transaction.Run(
      "CREATE TABLE IF NOT EXISTS ranks (user_id TEXT NOT NULL REFERENCES users ON DELETE CASCADE,"
      " period TEXT NOT NULL, weight INTEGER NOT NULL, reached_at INTEGER NOT NULL, name TEXT NOT NULL,"
      " addition TEXT NOT NULL, PRIMARY KEY (user_id, period))");
  // In the order of a board, so that a page is read from the index without sorting.
  transaction.Run("CREATE INDEX IF NOT EXISTS ranks_by_place ON ranks (period, weight DESC, reached_at, user_id)");
  // The players of each period, kept by triggers so that a page need not count them.
  transaction.Run("CREATE TABLE IF NOT EXISTS rank_periods (period TEXT PRIMARY KEY, players INTEGER NOT NULL)");
  // And the players of each weight, so that a place sums weights instead of counting players.
  transaction.Run(
      "CREATE TABLE IF NOT EXISTS rank_weights (period TEXT NOT NULL, weight INTEGER NOT NULL,"
      " players INTEGER NOT NULL, PRIMARY KEY (period, weight)) WITHOUT ROWID");
  transaction.Run(
      "CREATE TABLE IF NOT EXISTS rank_bands (period TEXT NOT NULL, band INTEGER NOT NULL,"
      " players INTEGER NOT NULL, PRIMARY KEY (period, band)) WITHOUT ROWID");
  // An upsert that finds its row already there fires the update trigger and not this one, so a
  // player is counted once in each period. The 256 must equal kBandWidth, and a database that
  // already has the triggers keeps its old ones, whatever is written here.
  transaction.Run(
      "CREATE TRIGGER IF NOT EXISTS ranks_added AFTER INSERT ON ranks BEGIN"
      " INSERT INTO rank_periods (period, players) VALUES (NEW.period, 1)"
      " ON CONFLICT (period) DO UPDATE SET players = players + 1;"
      " INSERT INTO rank_weights (period, weight, players) VALUES (NEW.period, NEW.weight, 1)"
      " ON CONFLICT (period, weight) DO UPDATE SET players = players + 1;"
      " INSERT INTO rank_bands (period, band, players) VALUES (NEW.period, NEW.weight / 256, 1)"
      " ON CONFLICT (period, band) DO UPDATE SET players = players + 1; END");
  // Moves one player between counts; the period's own count stays. From 250 to 260 the player
  // leaves band 0 for band 1, while from 10 to 20 the band loses one and gains it back. Rows that
  // fall to 0 remain and add nothing to the sums.
  transaction.Run(
      "CREATE TRIGGER IF NOT EXISTS ranks_moved AFTER UPDATE OF weight ON ranks WHEN OLD.weight <> NEW.weight BEGIN"
      " UPDATE rank_weights SET players = players - 1 WHERE period = OLD.period AND weight = OLD.weight;"
      " UPDATE rank_bands SET players = players - 1 WHERE period = OLD.period AND band = OLD.weight / 256;"
      " INSERT INTO rank_weights (period, weight, players) VALUES (NEW.period, NEW.weight, 1)"
      " ON CONFLICT (period, weight) DO UPDATE SET players = players + 1;"
      " INSERT INTO rank_bands (period, band, players) VALUES (NEW.period, NEW.weight / 256, 1)"
      " ON CONFLICT (period, band) DO UPDATE SET players = players + 1; END");
  // Rows that go by the cascade from `users` fire this as well, so deleting an account also lowers
  // the counts.
  transaction.Run(
      "CREATE TRIGGER IF NOT EXISTS ranks_removed AFTER DELETE ON ranks BEGIN"
      " UPDATE rank_periods SET players = players - 1 WHERE period = OLD.period;"
      " UPDATE rank_weights SET players = players - 1 WHERE period = OLD.period AND weight = OLD.weight;"
      " UPDATE rank_bands SET players = players - 1 WHERE period = OLD.period AND band = OLD.weight / 256; END");
  transaction.Commit();
}

json Ranks::Up(const std::string& userId, const std::string& month, const Upload& upload, int64_t nowSeconds) {
  // In microseconds, so that two uploads of one second still keep their order.
  const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(
                          std::chrono::system_clock::now().time_since_epoch()).count() % 1'000'000;
  // The caller's seconds with the clock's fraction: 1700000000 and 250000 microseconds give
  // 1700000000250000. Both rows of the upload get this same time.
  const int64_t now = nowSeconds * 1'000'000 + micros;
  Transaction transaction(database_);
  Raise(transaction, userId, kTotal, upload, upload.totalWeight, now);
  Raise(transaction, userId, month, upload, upload.monthWeight, now);
  const json reply = {{"selfTotalRank", PlaceOf(transaction, userId, kTotal)},
                      {"selfWeekRank", 0},
                      {"selfMonthRank", PlaceOf(transaction, userId, month)}};
  transaction.Commit();
  return reply;
}

json Ranks::FindMonth(const std::string& userId, const std::string& month, int recent, int page, int size,
                      int64_t now) {
  Snapshot snapshot(database_);
  json periods = json::array();
  // Three periods from "2024-02" are 2024-02, 2024-01 and 2023-12. A period without players still
  // gets its entry, with zeros and an empty list.
  for (int back = 0; back < recent; ++back) {
    const std::string period = MonthBefore(month, back);
    periods.push_back({{"monthPeriod", period},
                       {"totalMonthUser", PlayersOf(snapshot, period)},
                       {"selfMonthRank", PlaceOf(snapshot, userId, period)},
                       {"monthList", PageOf(snapshot, period, page, size)},
                       {"weekList", json::array()}});
  }
  return {{"nowTime", now * 1000}, {"list", periods}};
}

json Ranks::FindTotal(const std::string& userId, int page, int size) {
  Snapshot snapshot(database_);
  return {{"total", PlayersOf(snapshot, kTotal)},
          {"selfTotalRank", PlaceOf(snapshot, userId, kTotal)},
          {"list", PageOf(snapshot, kTotal, page, size)}};
}

}  // namespace server
