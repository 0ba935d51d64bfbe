#pragma once
#include "data/records/winning_streak_ranking_data.h"
#include "data/store/record_macros.h"

namespace data {

#define DATA_WINNING_STREAK_RANK_FIELDS(F) \
  F(OBJECT, data::WinningStreakRankingData, winningStreakRankingData, WinningStreakRankingData, {}, Save, Remote)

DATA_DECLARE_ACCESSOR(IWinningStreakRank, DATA_WINNING_STREAK_RANK_FIELDS);

// The winning-streak medal ranking, saved as one value.
class WinningStreakRank final : public IWinningStreakRank {
 public:
  // The season, read member by member: an unreadable member keeps its first value, the others are kept.
  std::span<const GrantField> GrantFields() const override;
  // Saves the ranking state after changes made in place.
  void SaveData();
  using IWinningStreakRank::SetWinningStreakRankingData;
  // Sets the state's member named `key`, if there is one, and saves.
  void SetWinningStreakRankingData(const std::string& key, const Json& value);
};

}  // namespace data
