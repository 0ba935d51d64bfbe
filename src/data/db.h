#pragma once
// The player's persistent records. Include data/records/<name>.h for the ones you use.

// Every record, in the order of the whole-store operations.
#define DATA_RECORDS(X)  \
  X(Team)                \
  X(AdRewardBox)         \
  X(Track)               \
  X(Turntable)           \
  X(GiftCombination)     \
  X(StarActivity)        \
  X(StarRankingActivity) \
  X(User)                \
  X(Account)             \
  X(Bag)                 \
  X(Tmp)                 \
  X(RoadToRiches)        \
  X(HardDifficulty)      \
  X(SpecialBlockData)    \
  X(UserLevel)           \
  X(Other)               \
  X(Chest)               \
  X(VictoriesActivity)   \
  X(EndlessTreasureData) \
  X(AdsData)             \
  X(BattlePass)          \
  X(GiftStalls)          \
  X(BoosterInfo)         \
  X(Settings)            \
  X(WinningStreakRank)   \
  X(GoldBlock)           \
  X(FacebookLogEvent)

namespace data {

class Team;
class AdRewardBox;
class Track;
class Turntable;
class GiftCombination;
class StarActivity;
class StarRankingActivity;
class User;
class Account;
class Bag;
class Tmp;
class RoadToRiches;
class HardDifficulty;
class SpecialBlockData;
class Other;
class Chest;
class VictoriesActivity;
class EndlessTreasureData;
class AdsData;
class BattlePass;
class GiftStalls;
class BoosterInfo;
class Settings;
class WinningStreakRank;
class GoldBlock;
class FacebookLogEvent;
class IUserLevel;
using UserLevel = IUserLevel;

class DB {
 public:
  // Creates the records with their initial values and registers them with the DataManager; does
  // nothing while its registry is filled. A record that is asked for before the first Init makes all
  // of them and loads the local save, so that initial values never overwrite it.
  static void Init();

  // DB::User(), DB::Bag(), ...: valid until the Init that follows a game reload.
#define DATA_RECORD_GETTER(Name) static data::Name& Name();
  DATA_RECORDS(DATA_RECORD_GETTER)
#undef DATA_RECORD_GETTER
};

}  // namespace data
