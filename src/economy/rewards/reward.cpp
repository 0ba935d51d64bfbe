/*
 * Converts reward lists from text and maps, and tags into text. Parsing keeps a count's sign,
 * which only Amount removes. Both ToString functions use NameOf, which takes a value's distance
 * from the first enum value as an index, so each name array must follow the order of its enum.
 */
#include "economy/rewards/reward.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>

#include "foundation/helpers/string_extend.h"
#include "foundation/text/strings.h"

namespace economy {
namespace {

template <class Enum, std::size_t N>
std::string NameOf(Enum value, Enum first, const std::array<const char*, N>& names) {
  // A value below `first` wraps to a huge unsigned index, so one comparison covers both ends.
  // Revive is 4 and BuyEnergy 3, which gives index 1; a value outside the names comes back as its
  // number.
  const auto index = static_cast<std::size_t>(value) - static_cast<std::size_t>(first);
  return index < N ? names[index] : std::to_string(static_cast<int>(value));
}

}  // namespace

// The lowest int has no positive counterpart, so it is raised by one before std::abs: -5 gives 5,
// and the lowest int gives the highest.
int Reward::Amount() const { return std::abs(std::max(value, -std::numeric_limits<int>::max())); }

std::optional<Rewards> ParseRewards(std::string_view text) {
  Rewards rewards;
  try {
    for (const std::string& pair : foundation::Split(text, '|')) {
      const std::vector<int> fields = foundation::StringExtend::ToInt(pair, ':');
      // Fields after the second are ignored, so "10:2:7" counts as "10:2".
      if (fields.size() < 2) return std::nullopt;
      rewards.push_back({static_cast<data::PropID>(fields[0]), fields[1]});
    }
  } catch (const foundation::FormatError&) {
    // The caller gets an empty optional, not the exception, and pairs already read are dropped.
    return std::nullopt;
  }
  return rewards;
}

Rewards ToRewards(const data::IntMap& map) {
  Rewards rewards;
  for (const auto& [id, count] : map) rewards.push_back({static_cast<data::PropID>(id), count});
  return rewards;
}

std::string ToString(RewardType type) {
  return NameOf(
      type, RewardType::None,
      std::array{"None", "Chest", "Novice", "VictoriesActivity", "StarActivity", "Mail", "CardSet", "AdRewardBox"});
}

std::string ToString(RewardPlaceEnum place) {
  return NameOf(place, RewardPlaceEnum::BuyEnergy,
                std::array{"BuyEnergy",
                           "Revive",
                           "Stores",
                           "FreeGold",
                           "Model",
                           "Level",
                           "BuyProp",
                           "Time",
                           "Victories",
                           "Game",
                           "Ads",
                           "Gold",
                           "GoldPig",
                           "Team",
                           "NoviceGift",
                           "GoldenCollectReward",
                           "PassFreeReward",
                           "PassBuyReward",
                           "StarRankReward",
                           "NameCustom"});
}

}  // namespace economy
