/*
 * Holds the console's command table and carries out one command at a time. SetDate is the way in:
 * Run picks the case for the type, which parses the input texts it needs and writes to the records
 * behind DB or calls a game manager, and then kOnSelected goes out with the type's number. Inputs
 * are parsed and checked before anything is written, so a refused one leaves the data as it was.
 * The helpers that can refuse an input return false, and Run turns that into a single error line
 * in the log. The rows are built once, in the constructor, and not altered afterwards.
 */
#include "console/gm_controller.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <optional>

#include "activities/star_league/star_activity_http_manager.h"
#include "activities/common/activity_math.h"
#include "activities/star_league/star_activity_manager.h"
#include "console/gm_user_label_getters.h"
#include "data/db.h"
#include "data/labels/user_label_getters.h"
#include "data/labels/user_label_manager.h"
#include "data/player_manager.h"
#include "data/records/account.h"
#include "data/records/bag.h"
#include "data/records/battle_pass.h"
#include "data/records/gift_stalls.h"
#include "data/records/other.h"
#include "data/records/road_to_riches.h"
#include "data/records/star_activity.h"
#include "data/records/user.h"
#include "data/records/winning_streak_rank.h"
#include "economy/pigbank/pig_bank_manager.h"
#include "engine/log.h"
#include "foundation/events/dispatcher_mgr.h"
#include "foundation/text/parse.h"
#include "play/flow/game_manager.h"
#include "puzzle/difficulty/dynamic_difficulty_manager.h"
#include "screens/settings/account_clear_http_manager.h"
#include "shell/ui/layer_enum.h"
#include "shell/ui/layer_manager.h"
#include "shell/ui/tips/wait_tip.h"
#include "store/purchase/stores_mgr.h"

namespace console {
namespace {

using activities::SaturatingAdd;
using data::DB;
using data::PropID;

constexpr const char* kBlank = " ";
constexpr int kUnlimitedEnergyEnd = 23;  // the Prop id that ends unlimited energy
constexpr int kLowestCostGear = 1, kHighestCostGear = 6;
constexpr float kClearWaitSeconds = 5;
// Lies below the 32-bit limit of 2147483647, so a clock up to this value still fits an int when it
// is cut to whole seconds.
constexpr double kLongestClock = 1e9;  // seconds

// An integer written with digits only, whether or not it fits.
bool LooksLikeInteger(const std::string& text) {
  // Blanks at both ends are skipped and one sign is allowed: " -12 " passes, while "1.5" and "12a"
  // do not. A text of blanks alone has no first character to look at and is refused here.
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return false;
  const auto last = text.find_last_not_of(" \t");
  std::size_t at = first;
  if (text[at] == '+' || text[at] == '-') ++at;
  // A sign with nothing behind it: for "-" the sign moves `at` to 1 while `last` is 0.
  if (at > last) return false;
  // The characters reach isdigit as unsigned char because a negative value other than EOF is
  // undefined there, and bytes of non-ASCII text can be negative as plain char.
  return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(at),
                     text.begin() + static_cast<std::ptrdiff_t>(last) + 1,
                     [](unsigned char c) { return std::isdigit(c) != 0; });
}

// The input as an integer, else nothing: a bad input.
std::optional<int> Required(const std::string& text) { return foundation::TryParseInt(text); }

// The input as an integer, `fallback` for a text that is no number, nothing for a number beyond 32 bits.
std::optional<int> Lenient(const std::string& text, int fallback) {
  if (const auto number = foundation::TryParseInt(text)) return number;
  // Parsing has failed by now, so digits here mean a number too large to hold. With a fallback of
  // 0, "3000000000" gives nothing and the command is refused, while "abc" gives 0.
  if (LooksLikeInteger(text)) return std::nullopt;
  return fallback;
}

bool IsProp(int id) {
  // Searches the table of known prop names. RunProp relies on it before casting a typed number to
  // PropID, so that only listed ids reach the bag.
  return std::any_of(data::kPropNames.begin(), data::kPropNames.end(),
                     [id](const auto& entry) { return static_cast<int>(entry.first) == id; });
}

void CloseDialogs() {
  // The console's own dialog lives on the Popup layer too, so it is among those closed.
  if (auto* controller = shell::LayerManager::Instance().GetLayerController(shell::LayerEnum::Popup))
    controller->CloseAll();
}

// False for a bad input.
bool RunProp(const std::string& input1, const std::string& input2) {
  // Both texts must parse, even for the id that ends unlimited energy, where the count is then not
  // used.
  const auto id = Required(input1), count = Required(input2);
  if (!id || !count) return false;
  // Tested ahead of IsProp, so this id works whether or not the name table lists it. It sets a
  // time in the bag and not an amount.
  if (*id == kUnlimitedEnergyEnd) {
    DB::Bag().SetEnergyUnlimitedUTCTime(0);
  } else {
    if (!IsProp(*id)) return false;
    const auto prop = static_cast<PropID>(*id);
    // The star sum follows only a change the bag accepts.
    const bool accepted = DB::Bag().CanModify(prop, *count);
    // CanModify has to be asked before this call, since the bag's amount may be different
    // afterwards. With a star sum of 100, an accepted count of 5 makes it 105; a refused one
    // leaves it at 100.
    DB::Bag().Modify(prop, *count, "GM", true, "");
    if (prop == PropID::Star && accepted) DB::User().SetSumStar(SaturatingAdd(DB::User().SumStar(), *count));
  }
  // Sent after the writes, so that listeners reading the records find the new values.
  foundation::DispatcherMgr::Emit("Update_Account");
  return true;
}

bool RunLevel(const std::string& input1) {
  const auto level = Required(input1);
  // IsPassedLevel decides which numbers are acceptable; the short circuit keeps an empty optional
  // from being read.
  if (!level || !data::User::IsPassedLevel(*level)) return false;
  auto& user = DB::User();
  // The highest passed and the highest challenged level are set to the same number, and the fail
  // count starts again from zero, so no failures counted earlier carry over to the new position.
  user.SetMaxPassedLevel(*level);
  user.SetMaxChallengedLevel(*level);
  user.SetLevelFailCount(0);
  return true;
}

// The clock is counted in whole seconds (the HUD, the stars for the time left): one that would go beyond
// kLongestClock is refused, as is a number beyond 32 bits.
bool RunTime(const std::string& input1) {
  const auto seconds = Required(input1);
  play::GameManager& game = play::GameManager::Instance();
  // The sum is made in double, where a float clock plus a 32-bit number neither overflows nor
  // loses whole seconds. With 600 on the clock, 1000000000 would give 1000000600 and is refused. A
  // negative number takes time off.
  if (!seconds || static_cast<double>(game.Timer()) + *seconds > kLongestClock) return false;
  game.AddTime(static_cast<float>(*seconds), false);
  return true;
}

// The pig bank holds from nothing to its largest amount.
bool RunPigBank(const std::string& input1) {
  const auto gold = Required(input1);
  // The largest amount is asked of the manager at each run, and both 0 and that amount are
  // accepted.
  if (!gold || *gold < 0 || *gold > economy::PigBankManager::Instance().MaxGoldReward()) return false;
  DB::Other().SetPigBankGold(*gold);
  return true;
}

bool RunDifficulty(const std::string& input1) {
  const auto level = Required(input1);
  const auto& difficulty = puzzle::DynamicDifficultyManager::Instance();
  // Both limits come from the difficulty manager and are themselves allowed.
  if (!level || *level < difficulty.DifficultyLevelMin() || *level > difficulty.DifficultyLevelMax()) return false;
  DB::User().SetDifficultyLevel(*level);
  return true;
}

void RunClearAccount() {
  // An account without a token is cleared through PlayerManager alone. With a token the clearing
  // goes through the HTTP manager, and the waiting tip is put up before that request starts.
  if (DB::Account().Token().empty()) {
    data::PlayerManager::Instance().ClearAccountData();
  } else {
    shell::TipsWaitController::Instance().ShowWaitingTips(kClearWaitSeconds);
    screens::AccountClearHttpManager::Instance().ClearAccountInfo(nullptr);
  }
  CloseDialogs();
}

// Sets one whole-number field; false for a bad input.
template <class Set>
bool RunSetter(const std::string& input1, Set set) {
  // Every number that parses is handed to `set`; commands with a range to keep check it
  // themselves, as RunPigBank does.
  const auto value = Required(input1);
  if (!value) return false;
  set(*value);
  return true;
}

bool RunRank(const std::string& input1, const std::string& input2) {
  // Both texts are judged before either rank is written, so one oversized number stops the whole
  // command.
  const auto big = Lenient(input1, 0), small = Lenient(input2, 0);
  if (!big || !small) return false;
  auto& league = DB::StarActivity();
  // Zero means "leave this rank alone", and a text that is no number counts as zero: "3" with
  // "abc" changes the big rank to 3 and keeps the small one. UpdateRankConfig runs after both
  // writes so that it sees the final pair.
  if (*big != 0) league.SetRankLevelBig(*big);
  if (*small != 0) league.SetRankLevelSmall(*small);
  activities::StarActivityManager::Instance().UpdateRankConfig();
  return true;
}

std::vector<GMInfo> MakeRows() {
  // Builds one row. An empty second input title matters beyond its text, because GMDialog hides
  // the second input for such a row.
  const auto row = [](GMType type, std::string title, std::string des, std::string input1 = "",
                      std::string input2 = "") {
    GMInfo info;
    info.gMType = type;
    info.Title = std::move(title);
    info.Des = std::move(des);
    info.InputTitle1 = std::move(input1);
    info.InputTitle2 = std::move(input2);
    return info;
  };
  // The order here is the order of the list; commands are found by type, so rows can be moved
  // freely. The user label text is fetched once, when the controller is built, and stays as it was
  // then.
  return {
      row(GMType::Prop, "道具",
          "改变道具数量, Money = 0, Star = 1, Energy = 2, Hint = 10, Back = 14, AdFree = 20, EnergyTime = 21, ", "ID",
          "Count"),
      row(GMType::BattlePassUnlockLevel, "BattlePass等级", "改变BattlePass等级", "UnlockLevel"),
      row(GMType::Level, "等级", "设置等级", "Level"),
      // The command counts seconds, and says so.
      row(GMType::Time, "局内时间设置", "改变局内时间,输入数字为seconds，正数为加，负数为减", "Second"),
      row(GMType::Ad, "广告开关", "输入0屏蔽广告，输入其他，开启广告", "AdSwitch"),
      row(GMType::CostGear, "消费档位", "可输入消费档位（1～6）,进行调整 ", "CostGear"),
      row(GMType::DynamicDifficulty, "动态难度修改", "输入数值，修改动态难度 "),
      row(GMType::ClearAccount, "清除数据", "", "ClearAccount"),
      row(GMType::GoldBlockCount, "黄金块数量", "", "AddGoldBlockCount"),
      row(GMType::SetUserLabel, "设置用户标签", GMUserLabelGetters::GetUserLabelsString(), "Label", "Value"),
      row(GMType::ClearSetUserLabel, "清除设置的用户标签", ""),
      row(GMType::ModifyGiftPopCondition, "修改礼包弹出条件", kBlank),
      row(GMType::Gift, "礼包", kBlank),
      row(GMType::StarActivityChangePlayerRank, "修改星星联赛  玩家段位", kBlank, "大段位", "小段位"),
      row(GMType::StarActivityChangePlayerPoint, "修改星星联赛 玩家分数", kBlank, "分数"),
      row(GMType::StarActivityAIAddPoint, "星星联赛AI加分", kBlank),
      row(GMType::ClearStarActivityRankList, "星星联赛 清除排行榜信息", kBlank),
      row(GMType::OpenNewActivity, "开启新的一期星星联赛", kBlank),
      row(GMType::ResetStarActivityData, "重置星星联赛数据", kBlank),
      row(GMType::PigBankCount, "设置金猪数量", kBlank),
      row(GMType::PigBankIsFullShowed, "设置金猪是否可以第一次弹出", "输入1 , 如果充满会自动弹出"),
      row(GMType::RoadToRichesCount, "设置财富之路等级", kBlank),
      row(GMType::WinningStreak, "设置保持连胜分数", kBlank),
  };
}

}  // namespace

GMController::GMController() : gameInfo_(MakeRows()) {}

const GMInfo* GMController::Find(GMType type) const {
  // The pointer refers into gameInfo_, which does not change after construction, so GMDialog can
  // keep it as its selection. If a type had two rows, the first would be found.
  const auto found =
      std::find_if(gameInfo_.begin(), gameInfo_.end(), [type](const GMInfo& info) { return info.gMType == type; });
  return found == gameInfo_.end() ? nullptr : &*found;
}

void GMController::SetDate(GMType gMType, const std::string& input1, const std::string& input2) {
  // The command runs first because the event makes an open GMDialog rebuild its description from
  // the records. The event also follows a refused input.
  Run(gMType, input1, input2);
  foundation::DispatcherMgr::Emit(kOnSelected, static_cast<int>(gMType));
}

void GMController::Run(GMType type, const std::string& input1, const std::string& input2) {
  // Stays true for the cases that take no input and for a type without a case, so these log
  // nothing.
  bool good = true;
  switch (type) {
    case GMType::Prop:
      good = RunProp(input1, input2);
      break;
    case GMType::Level:
      good = RunLevel(input1);
      break;
    case GMType::Time:
      good = RunTime(input1);
      break;
    case GMType::Ad:
      // An empty optional does not equal 0, so only a text that parses to 0 turns ads off; "1" and
      // "abc" both turn them on.
      store::StoresMgr::Instance().SetAdFree(foundation::TryParseInt(input1) == 0);
      break;
    case GMType::CostGear: {
      // Written as it is: no clamping to the tier limits, no tier event.
      const auto gear = Required(input1);
      good = gear && *gear >= kLowestCostGear && *gear <= kHighestCostGear;
      if (good) DB::GiftStalls().SetCurrentStall(*gear);
      break;
    }
    case GMType::DynamicDifficulty:
      good = RunDifficulty(input1);
      break;
    case GMType::ClearAccount:
      RunClearAccount();
      break;
    case GMType::BattlePassUnlockLevel: {
      // The pass steps its level by one: the highest number leaves it no next level.
      const auto level = Required(input1);
      good = level && *level < std::numeric_limits<int>::max();
      if (good) DB::BattlePass().SetUnlockLevel(*level);
      break;
    }
    case GMType::GoldBlockCount:
    case GMType::SetUserLabel:
    case GMType::ModifyGiftPopCondition:
    case GMType::Gift:
      break;  // the editors do these
    case GMType::ClearSetUserLabel:
      // The set labels are cleared before the refresh, so the refresh works from the cleared
      // state.
      GMUserLabelGetters::ClearGmUserLabel();
      GMUserLabelGetters::RefreshLabels();
      break;
    case GMType::StarActivityChangePlayerRank:
      good = RunRank(input1, input2);
      break;
    case GMType::StarActivityChangePlayerPoint:
      // A text that is no number sets the points to 0; a number beyond 32 bits is refused.
      if (const auto points = Lenient(input1, 0))
        DB::StarActivity().SetStarCount(*points);
      else
        good = false;
      break;
    case GMType::OpenNewActivity:
      // With no league configuration the command does nothing and logs no error.
      if (const auto* league = activities::StarActivityManager::Instance().Const())
        activities::StarActivityHttpManager::Instance().ApplyRandomName(league->StarActivityPlayerNumber - 1);
      break;
    case GMType::StarActivityAIAddPoint:
      // Adds at least a step of 1 when no useful number is typed: "abc" and "0" both add 1, "25"
      // adds 25, and negative numbers pass unchanged.
      if (const auto points = Lenient(input1, 1))
        activities::StarActivityManager::Instance().AddAIPoint(*points == 0 ? 1 : *points);
      else
        good = false;
      break;
    case GMType::ClearStarActivityRankList:
      // The stored list is emptied first, then the manager drops its players and spawns them
      // again.
      DB::StarActivity().Players().Set({});
      activities::StarActivityManager::Instance().ClearPlayer();
      activities::StarActivityManager::Instance().SpawnPlayer();
      break;
    case GMType::ResetStarActivityData:
      activities::StarActivityManager::Instance().StartNewIssues();
      break;
    case GMType::PigBankCount:
      good = RunPigBank(input1);
      break;
    case GMType::PigBankIsFullShowed:
      good = RunSetter(input1, [](int shown) { DB::Other().SetPigBankIsFullShowed(shown); });
      break;
    case GMType::RoadToRichesCount:
      good = RunSetter(input1, [](int progress) { DB::RoadToRiches().SetPlayProgress(progress); });
      break;
    case GMType::WinningStreak:
      good = RunSetter(input1, [](int medals) {
        auto& rank = DB::WinningStreakRank();
        // The medals are changed in place through the reference, so SaveData is needed as a
        // separate step.
        rank.WinningStreakRankingData().Medals = medals;
        rank.SaveData();
      });
      break;
  }
  if (!good) engine::Log::Error(kBadInput);
}

}  // namespace console
