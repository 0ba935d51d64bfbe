/*
 * Saves the season whole, or changes one member by passing the record through its JSON form.
 */
#include "data/records/winning_streak_rank.h"

#include "data/store/assemble_db.h"

namespace data {
namespace {

constexpr const char* kField = "winningStreakRankingData";

}  // namespace

void WinningStreakRank::SaveData() { SaveField(kField); }

void WinningStreakRank::SetWinningStreakRankingData(const std::string& key, const Json& value) {
  Json record = ToJson();
  record[kField][key] = value;
  // Stores the whole season but uploads one member, such as winningStreakRankingData.Medals.
  if (FromJson(record) && Ass()) Ass()->Save(kField + ("." + key), value);
}

}  // namespace data
