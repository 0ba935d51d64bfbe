#pragma once
// Rewards: lists of a prop and a count, and the tags and looks that go with a grant.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/cells.h"
#include "data/prop_id.h"

namespace economy {

struct Reward {
  data::PropID propId{};
  int value = 0;  // minutes for EnergyTime

  // What is granted and shown: a negative count stands for its absolute value.
  int Amount() const;
  bool operator==(const Reward&) const = default;
};

// In written order; a prop may appear more than once.
using Rewards = std::vector<Reward>;

// "0:100|10:2". One malformed pair, or an empty text, makes the whole text invalid.
std::optional<Rewards> ParseRewards(std::string_view text);
Rewards ToRewards(const data::IntMap& map);

// The looks of the rewards dialog.
enum class RewardType { None, Chest, Novice, VictoriesActivity, StarActivity, Mail, CardSet, AdRewardBox };
std::string ToString(RewardType type);

// The source tags of bag changes; the bag gets their names.
enum class RewardPlaceEnum {
  BuyEnergy = 3,
  Revive,
  Stores,
  FreeGold,
  Model,
  Level,
  BuyProp,
  Time,
  Victories,
  Game,
  Ads,
  Gold,
  GoldPig,
  Team,
  NoviceGift,
  GoldenCollectReward,
  PassFreeReward,
  PassBuyReward,
  StarRankReward,
  NameCustom,
};
std::string ToString(RewardPlaceEnum place);

}  // namespace economy
