// The field tables and initial values of all records.
#include "data/records/all_records.h"
#include "engine/engine.h"

namespace data {
namespace {

// The field lists are macros, so a helper named as an initial value in one is looked up where the
// list is expanded. Helpers for the definitions below therefore have to stand above them.
int64_t NowUtcSeconds() { return engine::Engine::Current().Clock().UtcSeconds(); }

// Gives each prop in kPropNames an explicit count of 0, leaving out AdFree and EnergyTime. If the
// table held ten props including those two, the result would have eight entries. A prop added to
// the table gets its entry here without further change.
CountByName InitialProps() {
  CountByName props;
  for (const auto& [id, name] : kPropNames) {
    if (id != PropID::AdFree && id != PropID::EnergyTime) props.emplace(name, 0);
  }
  return props;
}

}  // namespace

// Each line ties an interface to its record name and field list, and the list must be the one its
// header passes to DATA_DECLARE_ACCESSOR. The quoted name is separate from the C++ class name, so
// renaming a class leaves the string as it was.
DATA_DEFINE_ACCESSOR(ITeam, "Team", DATA_TEAM_FIELDS)
DATA_DEFINE_ACCESSOR(IAdRewardBox, "AdRewardBox", DATA_AD_REWARD_BOX_FIELDS)
DATA_DEFINE_ACCESSOR(ITrack, "Track", DATA_TRACK_FIELDS)
DATA_DEFINE_ACCESSOR(ITurntable, "Turntable", DATA_TURNTABLE_FIELDS)
DATA_DEFINE_ACCESSOR(IGiftCombination, "GiftCombination", DATA_GIFT_COMBINATION_FIELDS)
DATA_DEFINE_ACCESSOR(IStarActivity, "StarActivity", DATA_STAR_ACTIVITY_FIELDS)
DATA_DEFINE_ACCESSOR(IStarRankingActivity, "StarRankingActivity", DATA_STAR_RANKING_ACTIVITY_FIELDS)
DATA_DEFINE_ACCESSOR(IUser, "User", DATA_USER_FIELDS)
DATA_DEFINE_ACCESSOR(IAccount, "Account", DATA_ACCOUNT_FIELDS)
DATA_DEFINE_ACCESSOR(IBag, "Bag", DATA_BAG_FIELDS)
DATA_DEFINE_ACCESSOR(ITmp, "Tmp", DATA_TMP_FIELDS)
DATA_DEFINE_ACCESSOR(IRoadToRiches, "RoadToRiches", DATA_ROAD_TO_RICHES_FIELDS)
DATA_DEFINE_ACCESSOR(IHardDifficulty, "HardDifficulty", DATA_HARD_DIFFICULTY_FIELDS)
DATA_DEFINE_ACCESSOR(ISpecialBlockData, "SpecialBlockData", DATA_SPECIAL_BLOCK_DATA_FIELDS)
DATA_DEFINE_ACCESSOR(IUserLevel, "UserLevel", DATA_USER_LEVEL_FIELDS)
DATA_DEFINE_ACCESSOR(IOther, "Other", DATA_OTHER_FIELDS)
DATA_DEFINE_ACCESSOR(IChest, "Chest", DATA_CHEST_FIELDS)
DATA_DEFINE_ACCESSOR(IVictoriesActivity, "VictoriesActivity", DATA_VICTORIES_ACTIVITY_FIELDS)
DATA_DEFINE_ACCESSOR(IEndlessTreasureData, "EndlessTreasureData", DATA_ENDLESS_TREASURE_DATA_FIELDS)
DATA_DEFINE_ACCESSOR(IAdsData, "AdsData", DATA_ADS_DATA_FIELDS)
DATA_DEFINE_ACCESSOR(IBattlePass, "BattlePass", DATA_BATTLE_PASS_FIELDS)
DATA_DEFINE_ACCESSOR(IGiftStalls, "GiftStalls", DATA_GIFT_STALLS_FIELDS)
DATA_DEFINE_ACCESSOR(IBoosterInfo, "BoosterInfo", DATA_BOOSTER_INFO_FIELDS)
DATA_DEFINE_ACCESSOR(ISettings, "Settings", DATA_SETTINGS_FIELDS)
DATA_DEFINE_ACCESSOR(IWinningStreakRank, "WinningStreakRank", DATA_WINNING_STREAK_RANK_FIELDS)
DATA_DEFINE_ACCESSOR(IGoldBlock, "GoldBlock", DATA_GOLD_BLOCK_FIELDS)
DATA_DEFINE_ACCESSOR(IFacebookLogEvent, "FacebookLogEvent", DATA_FACEBOOK_LOG_EVENT_FIELDS)

}  // namespace data
