#pragma once
#include <utility>
#include <vector>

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
  // What a damaged season lost that its manager rebuilds once the configuration is there: the player's medals,
  // the rivals whose medals could not be read (by id), and whether some rivals' ids could not be.
  struct Lost {
    bool medals = false;
    std::vector<int> rivals;
    bool unnamedRivals = false;
    bool Any() const { return medals || !rivals.empty() || unnamedRivals; }
  };
  Lost TakeLost() { return std::exchange(lost_, {}); }
  // Saves the ranking state after changes made in place.
  void SaveData();
  using IWinningStreakRank::SetWinningStreakRankingData;
  // Sets the state's member named `key`, if there is one, and saves.
  void SetWinningStreakRankingData(const std::string& key, const Json& value);

 protected:
  void ClaimUnreadable(std::string_view field, const std::vector<std::string>& entries) override;

 private:
  Lost lost_;
};

}  // namespace data
