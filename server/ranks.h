#pragma once
// The star boards: per player one row for all time (period "") and one per month period ("yyyy-MM"). A weight
// only grows; ties go to the player who reached it first, then to the lower user id.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace server {

class Database;

class Ranks {
 public:
  static constexpr const char* kTotal = "";
  // The rows of a board that the game holds and pages through; a page that starts below them is refused, and one
  // that reaches past them ends there, so that no page reads further down the board.
  static constexpr int kShownRows = 1000;
  static bool StartsInShownRows(int page, int size) { return int64_t{page - 1} * size < kShownRows; }

  struct Upload {
    std::string name, addition;
    int64_t monthWeight = 0, totalWeight = 0;
  };

  // Needs the tables of Accounts.
  explicit Ranks(Database& database);

  // Replies the `UpRankData` of the player's places after the upload.
  nlohmann::json Up(const std::string& userId, const std::string& month, const Upload& upload, int64_t now);
  // `RankMonthData` of the `recent` periods up to `month`, newest first, one page each. Pages start in the shown
  // rows.
  nlohmann::json FindMonth(const std::string& userId, const std::string& month, int recent, int page, int size,
                           int64_t now);
  // `RankTotalData`.
  nlohmann::json FindTotal(const std::string& userId, int page, int size);

 private:
  Database& database_;
};

}  // namespace server
