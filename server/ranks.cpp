#include "server/ranks.h"

#include <chrono>
#include <cstdio>

#include "server/database.h"

namespace server {
namespace {

using nlohmann::json;
using Row = Statements::Row;

// The place of the player's row, 0 without one.
int64_t PlaceOf(Statements& statements, const std::string& userId, const std::string& period) {
  const auto own = statements.Run("SELECT weight, reached_at FROM ranks WHERE period = ? AND user_id = ?",
                                  {period, userId});
  if (own.empty()) return 0;
  const int64_t weight = std::stoll(own[0][0]), reached = std::stoll(own[0][1]);
  const auto ahead = statements.Run(
      "SELECT COUNT(*) FROM ranks WHERE period = ? AND (weight > ? OR (weight = ? AND (reached_at < ? OR"
      " (reached_at = ? AND user_id < ?))))",
      {period, weight, weight, reached, reached, userId});
  return std::stoll(ahead[0][0]) + 1;
}

json PageOf(Statements& statements, const std::string& period, int page, int size) {
  json rows = json::array();
  const auto found = statements.Run(
      "SELECT rowid, user_id, name, addition, weight FROM ranks WHERE period = ?"
      " ORDER BY weight DESC, reached_at, user_id LIMIT ? OFFSET ?",
      {period, int64_t{size}, int64_t{page - 1} * size});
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
  if (std::sscanf(month.c_str(), "%d-%d", &year, &number) != 2) return month;
  int index = year * 12 + (number - 1) - back;
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d", index / 12, index % 12 + 1);
  return text;
}

}  // namespace

Ranks::Ranks(Database& database) : database_(database) {
  Transaction transaction(database_);
  transaction.Run(
      "CREATE TABLE IF NOT EXISTS ranks (user_id TEXT NOT NULL REFERENCES users ON DELETE CASCADE,"
      " period TEXT NOT NULL, weight INTEGER NOT NULL, reached_at INTEGER NOT NULL, name TEXT NOT NULL,"
      " addition TEXT NOT NULL, PRIMARY KEY (user_id, period))");
  transaction.Run("CREATE INDEX IF NOT EXISTS ranks_by_place ON ranks (period, weight DESC, reached_at, user_id)");
  transaction.Commit();
}

json Ranks::Up(const std::string& userId, const std::string& month, const Upload& upload, int64_t nowSeconds) {
  // In microseconds, so that two uploads of one second still keep their order.
  const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(
                          std::chrono::system_clock::now().time_since_epoch()).count() % 1'000'000;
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
  for (int back = 0; back < recent; ++back) {
    const std::string period = MonthBefore(month, back);
    const auto users = snapshot.Run("SELECT COUNT(*) FROM ranks WHERE period = ?", {period});
    periods.push_back({{"monthPeriod", period},
                       {"totalMonthUser", std::stoll(users[0][0])},
                       {"selfMonthRank", PlaceOf(snapshot, userId, period)},
                       {"monthList", PageOf(snapshot, period, page, size)},
                       {"weekList", json::array()}});
  }
  return {{"nowTime", now * 1000}, {"list", periods}};
}

json Ranks::FindTotal(const std::string& userId, int page, int size) {
  Snapshot snapshot(database_);
  const auto users = snapshot.Run("SELECT COUNT(*) FROM ranks WHERE period = ?", {std::string(kTotal)});
  return {{"total", std::stoll(users[0][0])},
          {"selfTotalRank", PlaceOf(snapshot, userId, kTotal)},
          {"list", PageOf(snapshot, kTotal, page, size)}};
}

}  // namespace server
