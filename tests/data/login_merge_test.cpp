/*
 * Runs the sign-in of a device that already has records against a server save and checks which
 * values survive. StartDevice writes the device's records, the server's save arrives either over
 * HTTP from the game service or directly through the LoginFinishReadData event, and the merge then
 * changes the records and notifies the surroundings. Those write each notification into one
 * string, so its order can be compared. ExpectStored restarts the engine and reads the records
 * again, so only what was really saved counts.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/data_manager.h"
#include "data/db.h"
#include "data/ports/account_sync_port.h"
#include "data/ports/sign_in_port.h"
#include "data/records/all_records.h"
#include "data/store/assemble_db.h"
#include "data/sync/guest_login_state.h"
#include "data/sync/install_sync.h"
#include "foundation/events/dispatcher_mgr.h"
#include "support/game_service.h"
#include "support/log_capture.h"
#include "support/web_wait.h"

namespace data {
namespace {

using foundation::DispatcherMgr;
using namespace testing_support;

// Stands for the screens and features around the merge and writes down what they are told.
struct Surroundings : AccountSyncPort {
  struct Features : MergedFeaturesPort {
    explicit Features(std::string& trace) : calls(trace) {}
    void RefreshStarLeague() override { calls += "league "; }
    void RebuildAdRewardBoxes() override { calls += "boxes "; }
    // Refers to the string of the enclosing object, so calls to both ports and the events end up
    // in a single sequence.
    std::string& calls;
  };

  Surroundings() {
    engine::Provide<MergedFeaturesPort>(std::make_unique<Features>(calls));
    DispatcherMgr::On("AccountDataSynced", this, [this] { calls += "synced "; });
    DispatcherMgr::On("Update_UserData", this, [this] { calls += "update "; });
    // Anything but Success leaves a question mark, which matches none of the expected sequences.
    DispatcherMgr::On("Guest_Login", this, [this](GuestLoginState state) {
      calls += state == GuestLoginState::Success ? "success " : "? ";
    });
  }
  void CloseWaiting() override { calls += "close "; }
  void ShowTip(const std::string& key) override { calls += key + " "; }
  void OpenComparison(const Side& server, const Side& device, std::function<void(bool)> callback) override {
    calls += std::to_string(server.user.MaxPassedLevel()) + "vs" + std::to_string(device.user.MaxPassedLevel()) + " ";
    // Kept instead of answered at once, so that a test can accept, refuse or leave the question
    // open.
    choose = std::move(callback);
  }

  std::string calls;
  std::function<void(bool)> choose;
};

class LoginMergeTest : public testing::Test {
 protected:
  // A fresh engine whose records hold `device`, not yet signed in.
  void StartDevice(const Json& device, const std::string& platform = "guest") {
    game.reset();
    game.emplace();
    InstallSync();
    // Provided anew for each engine, so the recorded calls start empty. The pointer is replaced
    // here and must not be kept from an earlier StartDevice.
    around = &engine::Provide<AccountSyncPort>(std::make_unique<Surroundings>());
    DB::Account().SetLoginPlatform(platform);
    for (const auto& [name, fields] : device.items()) {
      ASSERT_TRUE(DataManager::I().Find(name)->GetData().FromJson(fields));
      // Saved at once, so that the device's values would also be there after a restart if the
      // merge wrote nothing.
      DataManager::I().Find(name)->WriteLocalData();
    }
  }
  // Checks the named fields as the next start will read them.
  void ExpectStored(const Json& expected) {
    // Ends the running session, so everything that concerns it, such as the recorded calls, is
    // checked before this is called.
    game->Restart();
    DB::User();
    for (const auto& [name, fields] : expected.items()) {
      const Json stored = DataManager::I().Find(name)->GetData().ToJson();
      for (const auto& [field, value] : fields.items()) {
        // Starts as a copy of the stored value. Where only some members are compared, the expected
        // ones are laid over the copy, which then equals the original only if those members
        // already had these values.
        Json patched = stored.at(field);
        // Of the bag's many counts and the ranking's many members only the named ones are compared.
        const bool partly = field == "prop" || field == "winningStreakRankingData";
        // Both branches have to be void for the conditional to compile; update already is, and the
        // assignment is cast.
        partly ? patched.update(value) : void(patched = value);
        EXPECT_EQ(stored.at(field), patched) << name << "." << field;
      }
    }
  }

  std::optional<HeadlessEngine> game;
  Surroundings* around = nullptr;
};

// A device at level 0 takes the server's save whole, and a server without a save receives the
// device's records. When both have progress, a guest gets a merge, while the other platforms
// listed ask the player first.
TEST_F(LoginMergeTest, ChoosesTheOutcomeByProgressAndPlatform) {
  GameService service;
  const struct {
    const char* platform;
    int deviceLevel;
    int serverLevel;  // 0: no save
    // Empty where no answer is given. In the facebook case the question then stays open and both
    // sides keep their own level, 50 and 40.
    std::optional<bool> takeServer;
    const char* calls;
    // In the guest merge of 50 against 40, the level comes from the device and the 99 stars from
    // the server, the higher of each. After a choice, the values come from one side only: 40 with
    // 99, or 50 with 10.
    int level, stars, serverLevelAfter;
  } cases[] = {
      {"guest", 50, 0, {}, "update close success ", 50, 10, 50},
      {"guest", 0, 40, {}, "synced update synced Language839 close success ", 40, 99, 40},
      {"google", 0, 40, {}, "synced update synced Language839 close success ", 40, 99, 40},
      {"guest", 50, 40, {}, "league boxes synced update synced Language839 close success ", 50, 99, 50},
      {"facebook", 50, 40, {}, "40vs50 close success ", 50, 10, 40},
      {"apple", 50, 40, true, "40vs50 close success synced update synced Language839 ", 40, 99, 40},
      {"google", 50, 40, false, "40vs50 close success update close Language839 ", 50, 10, 50},
  };
  int device = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.calls);
    // A new device id for each case gives a new player, so no save is left over from the case
    // before.
    const auto player = service.SignInGuest(std::to_string(++device));
    if (c.serverLevel > 0)
      service.Data("POST", player.token, Json{{"User.maxPassedLevel", c.serverLevel}, {"User.sumStar", 99}}.dump());
    StartDevice({{"User", {{"maxPassedLevel", c.deviceLevel}, {"sumStar", 10}, {"totalReviveCount", 3}}}}, c.platform);
    DataManager::I().SetUrl(service.Url("/data"));
    DataManager::I().Logined(player.token, player.userId);
    DataManager::I().HttpGet([](const Json* save) { DispatcherMgr::Emit("LoginFinishReadData", *save); });
    SettleWeb();
    // The comparison is opened while the web settles, so the callback exists only from here on.
    if (c.takeServer) around->choose(*c.takeServer);
    game->Seconds(0.2);
    // Settled a second time before the server is read, because serverLevelAfter depends on what
    // the device has sent back.
    SettleWeb();

    EXPECT_EQ(around->calls, c.calls);
    const Json save = service.Data("GET", player.token)["data"];
    EXPECT_EQ(save["User"]["maxPassedLevel"], c.serverLevelAfter);
    // With no save to begin with, the upload must cover each store. One the server does not list
    // counts as an empty object and must have nothing to send.
    if (c.serverLevel == 0) {
      for (const auto& store : DataManager::I().DictCls())
        EXPECT_EQ(save.value(store->sDBName, Json::object()), store->GetData().RemoteToJson()) << store->sDBName;
    }
    // totalReviveCount stays 3 even where the server's save, which does not name it, was taken.
    ExpectStored({{"User", {{"maxPassedLevel", c.level}, {"sumStar", c.stars}, {"totalReviveCount", 3}}}});
  }
}

// Each case gives one record on both sides and the result to be stored. Many numbers take the
// higher value: Money 500 and 800 give 800, Hint 9 and 1 give 9, and MonthIssueSumStar is compared
// key by key. Two negative star sums, -5 and -2, end at 0.
TEST_F(LoginMergeTest, AGuestsRecordsAreMergedFieldByField) {
  // Some of these records are replaced whole instead of merged. Track shows what that means:
  // lastTaskID is missing on the server and falls back to -1, although the device had 3. Tmp, in
  // contrast, keeps playingLevel from the device.
  constexpr const char* kOnline = nullptr;  // the server's values win
  // For BattlePass the issue decides. Within issue 5 a purchase on either side counts and the
  // claims are joined, so 2 and 1 for the same id give 3. When the server is at issue 6, a device
  // that has bought issue 5 keeps its own record, and one that has not takes the server's.
  const struct {
    // StarActivity takes its rank as a pair from the side with the higher rankLevelBig. With 3 on
    // the device and 2 on the server, rankLevelSmall is the device's 1 and not the server's 3.
    // Mixing them would produce a rank neither side had reached.
    const char *record, *device, *server, *expected;
  } cases[] = {
      {"Tmp", R"({"renameCount": 5, "playingLevel": true})", R"({"renameCount": 2})",
       R"({"renameCount": 2, "playingLevel": true})"},
      {"Track", R"({"buyNum": 5, "lastTaskID": 3})", R"({"buyNum": 2})", R"({"buyNum": 2, "lastTaskID": -1})"},
      {"Turntable", R"({"showTimes": 5})", R"({"showTimes": 2})", kOnline},
      {"UserLevel", R"({"userScore": 5})", R"({"userScore": 2})", kOnline},
      {"SpecialBlockData", R"({"rewardCount": 5})", R"({"rewardCount": 2})", kOnline},
      {"VictoriesActivity", R"({"highestVictoryNum": 5})", R"({"highestVictoryNum": 2})", kOnline},
      {"Bag", R"({"prop": {"Money": 500, "Hint": 9}})",
       R"({"prop": {"Money": 800, "Hint": 1, "Freeze": 2}, "energyUnlimitedUTCTime": 70, "isGetNoviceProp": true})",
       R"({"prop": {"Money": 800, "Hint": 9, "Freeze": 2}, "energyUnlimitedUTCTime": 70, "isGetNoviceProp": true})"},
      {"Bag", R"({"energyUnlimitedUTCTime": 5})", R"({"energyUnlimitedUTCTime": 70})",
       R"({"energyUnlimitedUTCTime": 5})"},
      {"Account", R"({"name": "Ann"})", R"({"name": "Bob"})", kOnline},
      {"Account", R"({"name": "Ann"})", R"({"name": "", "isEditorName": true})",
       R"({"name": "Ann", "isEditorName": false})"},
      {"RoadToRiches", R"({"playProgress": 9})",
       R"({"playProgress": 1, "issue": 2, "startTimestamp": 3, "endTimestamp": 4})", kOnline},
      {"EndlessTreasureData", R"({"currentUnlockStep": 9})",
       R"({"currentStartTime": 1, "currentEndTime": 2, "currentRewardGroupId": 3, "currentUnlockStep": 4,
           "isAutoEjected": true, "currentIssues": 5})",
       kOnline},
      {"Chest", R"({"id": 3, "num": 1, "idLv": 4})", R"({"id": 2, "num": 8, "idLv": 5, "isReceived": true})",
       R"({"id": 3, "num": 8, "idLv": 5, "isReceived": false})"},
      {"Other", R"({"pigBankGold": 40, "pigBankBuyCount": 1})", R"({"pigBankGold": 30, "pigBankBuyCount": 2})",
       R"({"pigBankGold": 40, "pigBankBuyCount": 2})"},
      {"User",
       R"({"isPayingUsers": true, "firstConsumeLv": 7, "totalConsume": 1.5, "difficultyLevel": 2,
           "difficultyStage": 6, "sumStar": 120, "MonthIssueSumStar": {"a": 5, "b": 5}})",
       R"({"adFree": true, "firstConsumeLv": 3, "totalConsume": 2.5, "difficultyLevel": 4, "difficultyStage": 1,
           "sumStar": 90, "maxPassedLevel": 8, "MonthIssueSumStar": {"a": 1, "b": 9, "c": 2}})",
       R"({"adFree": true, "isPayingUsers": true, "firstConsumeLv": 7, "totalConsume": 2.5, "difficultyLevel": 4,
           "difficultyStage": 6, "sumStar": 120, "maxPassedLevel": 8, "MonthIssueSumStar": {"a": 5, "b": 9, "c": 2}})"},
      {"User", R"({"sumStar": -5})", R"({"sumStar": -2})", R"({"sumStar": 0})"},
      {"BattlePass", "{}",
       R"({"unlockLevel": 3, "keyCount": 2, "gottenIds": {"1": 1}, "openTime": 900, "sendTeamReward": true,
           "isBought": true, "isBeenGuided": true, "isGetUltimateReward": true, "rewardsPool": 4, "shortIssue": 5})",
       kOnline},
      {"BattlePass", R"({"shortIssue": 5, "isBought": true, "unlockLevel": 2, "keyCount": 9, "gottenIds": {"1": 2}})",
       R"({"shortIssue": 5, "unlockLevel": 3, "keyCount": 1, "gottenIds": {"1": 1, "2": 1}})",
       R"({"isBought": true, "unlockLevel": 3, "keyCount": 1, "gottenIds": {"1": 3, "2": 1}})"},
      {"BattlePass", R"({"shortIssue": 5, "openTime": 100, "isBought": true, "unlockLevel": 2})",
       R"({"shortIssue": 6, "openTime": 200, "unlockLevel": 7})",
       R"({"shortIssue": 5, "openTime": 100, "isBought": true, "unlockLevel": 2})"},
      {"BattlePass", R"({"shortIssue": 5, "openTime": 100, "unlockLevel": 9})",
       R"({"shortIssue": 6, "openTime": 200, "unlockLevel": 1})", kOnline},
      {"StarActivity", R"({"currentIssues": 3, "starCount": 500})",
       R"({"starCount": 4, "isAutoEjectedDialog": true, "currentIssues": 4, "rankLevelBig": 2, "rankLevelSmall": 3,
           "isGetReward": false, "isGetJoinReward": false, "addPointTime": 8})",
       kOnline},
      {"StarActivity", R"({"currentIssues": 4, "starCount": 500, "rankLevelBig": 3, "addPointTime": 9})",
       R"({"currentIssues": 4, "starCount": 4, "rankLevelBig": 2, "rankLevelSmall": 3})",
       R"({"starCount": 500, "rankLevelBig": 3, "rankLevelSmall": 1, "addPointTime": 9})"},
      {"AdRewardBox", R"({"idList": [1, 2, 3]})", R"({"timeStamp": 5, "openLevel": 6, "idList": [7]})", kOnline},
      {"BoosterInfo", R"({"victoryPoint": 9})",
       R"({"currentIndex": 1, "isShowGuide": 1, "unlimitedTime": "x", "extraTimeIsUsing": true, "victoryPoint": 2,
           "shoppingCartIsUsing": true, "starDoubleIsUsing": true})",
       kOnline},
      {"WinningStreakRank", "{}", R"({"winningStreakRankingData": {"Medals": 4}})", kOnline},
      {"HardDifficulty", R"({"passFixedLevel": 1})", R"({"passFixedLevel": 6})", R"({"passFixedLevel": 1})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.server);
    Json device = {{c.record, Json::parse(c.device)}};
    // Level 0 would count as a device without progress and the server's save would be taken whole,
    // so no merge would take place.
    device["User"]["maxPassedLevel"] = 1;
    StartDevice(device);
    DispatcherMgr::Emit("LoginFinishReadData", Json{{c.record, Json::parse(c.server)}});
    // The reward boxes are rebuilt exactly when the server's save brings none of its own.
    EXPECT_EQ(around->calls.find("boxes") == std::string::npos, c.record == std::string("AdRewardBox"));
    ExpectStored({{c.record, Json::parse(c.expected ? c.expected : c.server)}});
  }
}

// The device has no level, so the server's copy replaces its records, and Chest, which that copy
// lacks, goes from 6 back to 0. The flag sent as true is stored as the number 0, not as the
// device's 2.
TEST_F(LoginMergeTest, TheServersCopyIsReadWithOldFlagsUpgradedAndQueuedChangesOnTop) {
  StartDevice({{"Other", {{"pigBankIsFullShowed", 2}}}, {"Chest", {{"num", 6}}}});
  DataManager::I().Logined("token", "player");
  // Changed after the sign-in and still queued when the save arrives, so 350 is put over the
  // server's 100. Hint has no queued change and becomes the server's 2.
  DB::Bag().SetProp("Money", 350);
  DispatcherMgr::Emit("LoginFinishReadData", Json::parse(R"({"Bag": {"prop": {"Money": 100, "Hint": 2}},
      "Other": {"pigBankIsFullShowed": true, "pigBankGold": 7}})"));
  ExpectStored(Json::parse(R"({"Bag": {"prop": {"Money": 350, "Hint": 2}},
      "Other": {"pigBankIsFullShowed": 0, "pigBankGold": 7}, "Chest": {"num": 0}})"));
}

// Text or a fraction in a whole-number field, a key that is no number and a null entry are each
// left out and logged by their full path. Their neighbours in the same record or map are still
// read.
TEST_F(LoginMergeTest, AMemberOfTheServersCopyThatDoesNotFitCostsOnlyItself) {
  GameService service;
  const auto player = service.SignInGuest("device");
  service.Data("POST", player.token,
               R"({"Bag.prop.Money": 200, "Bag.prop.Star": 2149, "Bag.prop.Hint": "lots", "Bag.prop.Freeze": 1.5,
                   "User.currentLevelFailCount": {"4": 2, "x": 1, "5": null}, "User.sumStar": 2149})");
  LogCapture log;
  // The same save goes through both ways of applying it, LoadRemoteData directly and the login
  // event, and must give the same records.
  for (const bool atStartUp : {true, false}) {
    SCOPED_TRACE(atStartUp ? "start-up restore" : "sign-in during play");
    StartDevice(Json::object());
    DataManager::I().SetUrl(service.Url("/data"));
    DataManager::I().Logined(player.token, player.userId);
    DataManager::I().HttpGet([atStartUp](const Json* save) {
      ASSERT_TRUE(save);
      if (atStartUp)
        DataManager::I().LoadRemoteData(*save);
      else
        DispatcherMgr::Emit("LoginFinishReadData", *save);
    });
    SettleWeb();
    EXPECT_EQ(DB::Bag().GetProp(PropID::Money), 200);
    EXPECT_EQ(DB::Bag().GetProp(PropID::Star), 2149);
    EXPECT_EQ(DB::Bag().GetProp(PropID::Hint), 0);
    EXPECT_EQ(DB::User().CurrentLevelFailCount(), (CountById{{4, 2}}));
    EXPECT_EQ(DB::User().SumStar(), 2149);
    for (const char* key : {"Bag.prop.Hint", "Bag.prop.Freeze", "User.currentLevelFailCount.x",
                            "User.currentLevelFailCount.5"})
      EXPECT_TRUE(log.Contains(std::string("JSON member ") + key + " does not fit its field")) << key;
    // The message has to name the member inside the bag; rejecting prop as a whole would also have
    // cost Money and Star.
    EXPECT_FALSE(log.Contains("JSON member Bag.prop does not fit"));
  }
}

// Here an unreadable entry is not dropped as in the test above, since a missing claim would make
// its reward look unclaimed. It gets the fully claimed value instead.
TEST_F(LoginMergeTest, AClaimOfTheServersCopyThatDoesNotFitCountsAsClaimed) {
  GameService service;
  const auto player = service.SignInGuest("device");
  service.Data("POST", player.token,
               R"({"BattlePass.unlockLevel": 3, "BattlePass.gottenIds": {"0": 3, "2": 1, "3": "x"},
                   "VictoriesActivity.receivedChests": [1, "?", 0]})");
  StartDevice(Json::object());
  DataManager::I().SetUrl(service.Url("/data"));
  DataManager::I().Logined(player.token, player.userId);
  DataManager::I().HttpGet([](const Json* save) {
    ASSERT_TRUE(save);
    DataManager::I().LoadRemoteData(*save);
  });
  SettleWeb();
  // The "x" under id 3 becomes 3, the same value as the readable entry under id 0.
  EXPECT_EQ(DB::BattlePass().GottenIds(), (CountById{{0, 3}, {2, 1}, {3, 3}}));
  // The middle entry becomes 1 and keeps its place, so the chest after it is not shifted onto the
  // wrong index.
  EXPECT_EQ(DB::VictoriesActivity().ReceivedChests().Get(), (std::vector<int>{1, 1, 0}));
  // The replaced value is also what gets saved, so the reward is still claimed after a restart.
  ExpectStored({{"BattlePass", {{"gottenIds", {{"0", 3}, {"2", 1}, {"3", 3}}}}}});
}

}  // namespace
}  // namespace data
