/*
 * Follows a record change from its setter through the stored queue to the HTTP service and back.
 * Setters store changes per player and record, a gather time of a tenth of a second joins them
 * into a batch, and the reply decides whether the batch is removed, retried after ten seconds or
 * kept aside. The first fixture talks straight to a local service; the second goes through a proxy
 * that records requests and can answer in the service's place. Tests step time themselves, and
 * restart the game to see what storage kept.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <nlohmann/json.hpp>

#include "data/data_manager.h"
#include "data/db.h"
#include "data/records/all_records.h"
#include "data/store/assemble_db.h"
#include "data/store/storage_mgr.h"
#include "support/game_service.h"
#include "support/log_capture.h"
#include "support/scripted_server.h"
#include "support/web_wait.h"

namespace data {
namespace {

using namespace testing_support;
using Bodies = std::vector<std::string>;

class DataServiceTest : public testing::Test {
 protected:
  void SignIn(const GameService::Player& who) { DataManager::I().Logined(who.token, who.userId); }
  // What the first loading step does for a stored sign-in.
  void Boot(const std::string& url) {
    // Records are set up before their stored values are read, and the sign-in comes last because
    // the queues are kept under the user's id.
    game.Restart();
    DB::Init();
    DataManager::I().SetUrl(url);
    DataManager::I().LoadLocalData();
    SignIn(player);
  }
  // Steps the timers and then waits for the web traffic they caused. While the service is frozen,
  // tests step the game directly instead, since the reply cannot come.
  void Advance(double seconds) {
    game->Step(seconds);
    SettleWeb();
  }
  // Asks the service directly, so these reads do not show up among the proxy's requests.
  Json Save() { return service.Data("GET", player.token)["data"]; }
  std::string QueueKey(const std::string& record) { return "DispatchQueueStorage." + player.userId + "." + record; }

  // Must stay above the player, whose initializer signs in to it.
  GameService service;
  GameService::Player player = service.SignInGuest("device");
  HeadlessEngine game;
};

TEST_F(DataServiceTest, AProcessKilledRightAfterASetterUploadsAtItsNextStart) {
  // EXPECT_EXIT runs the lambda in a child process, so what the child put in storage is all that
  // the later Boot can find of it. The parent gives up its own engine first.
  game.engine.reset();
  const auto changeAndDie = [&] {
    Boot(service.Url("/data"));
    DB::User().SetMaxPassedLevel(7);
    DB::Bag().SetProp("Money", 350);
    // SIGKILL cannot be caught: no destructor or late flush runs, so the setters must have stored
    // the changes already.
    std::raise(SIGKILL);
  };
  EXPECT_EXIT(changeAndDie(), testing::KilledBySignal(SIGKILL), "");
  // No frame ran in the child, so nothing may have reached the service yet.
  ASSERT_EQ(Save(), Json::object());

  Boot(service.Url("/data"));
  // Starts sending the stored batches, here without a new change to set it off.
  DataManager::I().DequeueEanble();
  SettleWeb();
  EXPECT_EQ(Save(), Json::parse(R"({"User": {"maxPassedLevel": 7}, "Bag": {"prop": {"Money": 350}}})"));
}

TEST_F(DataServiceTest, AProcessKilledWhileRestoringASaveKeepsNoPartOfIt) {
  // Dies at the moment its own record is written, which cuts the restore off midway. The level 12
  // from the same save must then be absent too, leaving 0 after the restart.
  struct Fatal : IChest {
    void WriteLocalData() override { std::raise(SIGKILL); }
  };
  game.engine.reset();
  const auto restoreAndDie = [&] {
    Boot(service.Url("/data"));
    DataManager::I().Create<Fatal>("Fatal");
    DataManager::I().LoadRemoteData(Json::parse(R"({"User": {"maxPassedLevel": 12}, "Fatal": {}})"));
  };
  EXPECT_EXIT(restoreAndDie(), testing::KilledBySignal(SIGKILL), "");
  Boot(service.Url("/data"));
  EXPECT_EQ(DB::User().MaxPassedLevel(), 0);
}

// A service too full for a save to grow refuses the upload: the change stays on the device, queued, and arrives
// once there is room again.
TEST_F(DataServiceTest, AnUploadThatAFullServiceRefusesStaysQueuedUntilThereIsRoom) {
  service.Start({"--storage-mb", "1", "--disk-reserve-mb", "0"});
  const auto hog = service.SignInGuest("hog");
  Json big = Json::object();  // 1.2 MB in values and records within their limits
  for (const char* field : {"Big0.a", "Big0.b", "Big0.c", "Big1.a", "Big1.b", "Big1.c"})
    big[field] = std::string(200'000, 'x');
  // This one request is accepted while there is still room and leaves the service over its limit
  // of 1 MB, so the player's small upload after it finds none.
  ASSERT_EQ(service.Data("POST", hog.token, big.dump())["code"], 1);
  Boot(service.Url("/data"));
  DB::User().SetMaxPassedLevel(7);
  Advance(0.5);
  EXPECT_EQ(Save(), Json::object());
  EXPECT_EQ(DB::User().MaxPassedLevel(), 7);
  ASSERT_EQ(service.Data("DELETE", hog.token)["code"], 1);
  // Long enough to pass the ten-second wait before the refused batch is tried again.
  Advance(10.5);
  EXPECT_EQ(Save(), Json::parse(R"({"User": {"maxPassedLevel": 7}})"));
}

class UploadQueueTest : public DataServiceTest {
 protected:
  // The proxy is a member of this class and so exists before the constructor body runs, which lets
  // Boot take its address here.
  UploadQueueTest() { Boot(proxy.Url("/data")); }

  // Fetches of the save pass through the same proxy, so requests other than POST are left out.
  Bodies Posted() const {
    Bodies bodies;
    for (const auto& request : proxy.Requests())
      if (request.method == "POST") bodies.push_back(request.body);
    return bodies;
  }
  // Leaves {"User.sumStar":1} in flight until the service thaws.
  void HoldAnUpload() {
    // Freezing comes before the change, or the reply could arrive at once. The step of 0.11 s
    // passes the gather time; then the game is stepped until the proxy has seen the request, as
    // waiting for the reply would not end.
    service.SetFrozen(true);
    DB::User().SetSumStar(1);
    game->Step(0.11);
    StepUntil([&] { return Posted().size() == 1; });
  }
  void Thaw() {
    service.SetFrozen(false);
    SettleWeb();
  }
  void RestoreFromService() {
    DataManager::I().LoadData({});
    SettleWeb();
  }

  ScriptedServer proxy{service.Url()};
  LogCapture log;
};

TEST_F(UploadQueueTest, ChangesWithinATenthOfASecondBecomeOneBatch) {
  DB::User().SetSumStar(1);
  // The gather time runs from the first change and later ones do not restart it: two steps of 0.06
  // s make 0.12 s, though the last change is just 0.06 s old. Of the two sumStar values, the later
  // one is sent.
  Advance(0.06);
  DB::User().SetMaxPassedLevel(4);
  DB::User().SetSumStar(2);
  DB::User().SetTotalReviveCount(9);  // never leaves the device
  EXPECT_EQ(Posted(), Bodies{});
  Advance(0.06);

  EXPECT_EQ(Posted(), Bodies{R"({"User.maxPassedLevel":4,"User.sumStar":2})"});
  EXPECT_EQ(Save(), Json::parse(R"({"User": {"maxPassedLevel": 4, "sumStar": 2}})"));
  // An accepted batch leaves an empty list under the key, not a missing key.
  EXPECT_EQ(StorageMgr::GetString(QueueKey("User")), "[]");
  EXPECT_TRUE(proxy.Requests()[0].headers.contains("client-version"));
  EXPECT_FALSE(log.Contains(player.token) || log.Contains("127.0.0.1"));
}

TEST_F(UploadQueueTest, AWholeMapAndItsEntriesArriveInTheOrderTheyChanged) {
  // Two arguments set one entry, a map replaces all of them. The map must wipe entry 1 and come
  // before entry 4; in another order 1 would return or 4 would be lost.
  DB::BattlePass().SetGottenIds(1, 3);
  DB::BattlePass().SetGottenIds({{2, 1}});
  DB::BattlePass().SetGottenIds(4, 2);
  Advance(0.11);
  EXPECT_EQ(Save()["BattlePass"]["gottenIds"], Json::parse(R"({"2": 1, "4": 2})"));
}

TEST_F(UploadQueueTest, ChangesDuringASendGatherInOneBatchBehindIt) {
  HoldAnUpload();
  // Each value has its own gather time, yet both end in the one waiting batch, where 3 replaces 2.
  // The batch in flight is not touched, hence two stored batches.
  for (const int stars : {2, 3}) {
    DB::User().SetSumStar(stars);
    game->Step(0.11);
  }
  EXPECT_EQ(StorageMgr::GetObject(QueueKey("User")).size(), 2u);
  Thaw();
  EXPECT_EQ(Posted(), (Bodies{R"({"User.sumStar":1})", R"({"User.sumStar":3})"}));
}

TEST_F(UploadQueueTest, AFailedBatchIsSentAgainUnchangedEveryTenSeconds) {
  // Three kinds of failure are treated alike: an HTTP error, a body that is not JSON, and a JSON
  // reply with a failing code.
  proxy.ReplyOnce("busy", 503);
  proxy.ReplyOnce("<html>");
  proxy.ReplyOnce(R"({"code": 500, "msg": "fault"})");
  DB::User().SetSumStar(1);
  Advance(0.11);
  DB::User().SetSumStar(2);
  for (std::size_t tries = 1; tries <= 3; ++tries) {
    Advance(9.9);
    EXPECT_EQ(Posted().size(), tries);
    Advance(0.2);
  }
  // Three failed sends and the accepted fourth carry the same body. The 2 set during the wait gets
  // its own batch and follows without a further wait.
  Bodies expected(4, R"({"User.sumStar":1})");
  expected.push_back(R"({"User.sumStar":2})");
  EXPECT_EQ(Posted(), expected);
}

TEST_F(UploadQueueTest, TheRetryWaitsForTheWallClockHoweverFastFramesRun) {
  // Shared, because the backend keeps the lambda beyond the end of this function.
  const auto wall = std::make_shared<double>(0);
  game.backend->SetWallClock([wall] { return *wall; });
  proxy.ReplyOnce("busy", 503);
  DB::User().SetSumStar(1);
  Advance(0.11);
  // A minute of frames passes while the wall clock stands at 0, so no retry is due. At 10 one
  // short step is enough.
  Advance(60);
  EXPECT_EQ(Posted().size(), 1u);
  *wall = 10;
  Advance(0.02);
  EXPECT_EQ(Posted().size(), 2u);
}

TEST_F(UploadQueueTest, AStoredQueueIsSentFirstAfterARestart) {
  // With the service down the send fails, but the proxy still records it. That is why the first
  // body appears twice below.
  service.Stop();
  DB::User().SetSumStar(1);
  Advance(0.11);
  service.Start();
  Boot(proxy.Url("/data"));
  DataManager::I().DequeueEanble();
  DB::User().SetSumStar(2);
  Advance(0.11);
  EXPECT_EQ(Posted(), (Bodies{R"({"User.sumStar":1})", R"({"User.sumStar":1})", R"({"User.sumStar":2})"}));
}

TEST_F(UploadQueueTest, AReplyNeverRemovesTheBatchOfALaterSignIn) {
  const auto other = service.SignInGuest("another device");
  // The other player's waiting batch has id 1, which the batch in flight may share. The late reply
  // must be matched to the queue it was sent from, or this 50 would be removed unsent.
  StorageMgr::SetString("DispatchQueueStorage." + other.userId + ".User", R"([{"id": 1, "data": {"sumStar": 50}}])");
  HoldAnUpload();
  SignIn(other);
  Thaw();
  EXPECT_EQ(service.Data("GET", other.token)["data"]["User"]["sumStar"], 50);
  EXPECT_EQ(Save()["User"]["sumStar"], 1);
}

TEST_F(UploadQueueTest, SigningInAgainDuringASendLosesNoChange) {
  HoldAnUpload();
  // The new sign-in reads the queue from storage while its first batch is still in flight. That
  // batch must neither go out twice nor hold back the change after it.
  SignIn(player);
  DB::User().SetMaxPassedLevel(5);
  game->Step(0.11);
  Thaw();
  EXPECT_EQ(Posted(), (Bodies{R"({"User.sumStar":1})", R"({"User.maxPassedLevel":5})"}));
}

TEST_F(UploadQueueTest, SigningOutLetsTheSendFinishAndKeepsTheRest) {
  HoldAnUpload();
  DB::User().SetSumStar(2);
  DataManager::I().Logout();
  // Changed while signed out, so it belongs to no queue: the 9 is not uploaded even after the next
  // sign-in.
  DB::User().SetMaxPassedLevel(9);
  Thaw();
  Advance(30);
  EXPECT_EQ(Posted().size(), 1u);

  SignIn(player);
  DataManager::I().DequeueEanble();
  SettleWeb();
  EXPECT_EQ(Posted(), (Bodies{R"({"User.sumStar":1})", R"({"User.sumStar":2})"}));
}

TEST_F(UploadQueueTest, ABatchThatCanNeverBeAcceptedIsKeptAside) {
  // The service refuses the first batch for good. It has to leave the queue, or the sound batch
  // behind it would wait forever. Stored batches name members without the record, and an id may be
  // absent.
  StorageMgr::SetString(QueueKey("User"), R"([{"data": {"": 1}}, {"data": {"sumStar": 2}}])");
  SignIn(player);
  DataManager::I().DequeueEanble();
  SettleWeb();
  EXPECT_EQ(Save()["User"]["sumStar"], 2);
  EXPECT_EQ(StorageMgr::GetObject(QueueKey("User") + ".aside")[0]["data"], Json::parse(R"({"": 1})"));
  EXPECT_TRUE(log.Contains("refused a batch of " + QueueKey("User")));
}

TEST_F(UploadQueueTest, AnExpiredTokenStopsTheRetriesUntilTheNextSignIn) {
  // Tokens issued from here on expire at once, while the one the player got earlier stays valid
  // and is used for the last sign-in.
  service.Start({"--token-lifetime", "0"});
  SignIn(service.SignInGuest("device"));
  DB::User().SetSumStar(1);
  Advance(0.11);
  // Another record's queue must hold back as well: 33 seconds later there is still one request.
  DB::Bag().SetProp("Hint", 3);
  for (int i = 0; i < 3; ++i) Advance(11);
  EXPECT_EQ(Posted().size(), 1u);
  EXPECT_TRUE(DataManager::I().TokenExpired());

  SignIn(player);
  Advance(11);
  EXPECT_EQ(Save(), Json::parse(R"({"User": {"sumStar": 1}, "Bag": {"prop": {"Hint": 3}}})"));
}

TEST_F(UploadQueueTest, ARefusedTokenAsksForAGuestSignInButNeverInPlaceOfAPlatformAccount) {
  player.token = "expired";
  SignIn(player);
  EXPECT_FALSE(DataManager::I().NeedsGuestSignIn());
  // The refusal comes with this fetch and still counts after the restart, which signs in with the
  // same token.
  RestoreFromService();
  Boot(proxy.Url("/data"));
  EXPECT_TRUE(DataManager::I().NeedsGuestSignIn());
  DB::Account().SetLoginPlatform("google");
  EXPECT_FALSE(DataManager::I().NeedsGuestSignIn());
}

TEST_F(UploadQueueTest, NothingIsUploadedWhileTheSaveIsBeingFetched) {
  service.SetFrozen(true);
  Json fetched;
  // With the fetch held open, both changes pass their gather times and still merge into one batch.
  // The fetched value starts as null, so comparing it with an empty object also proves that the
  // callback ran.
  DataManager::I().HttpGet([&](const Json* save) { fetched = *save; });
  DB::User().SetSumStar(1);
  game->Step(0.11);
  DB::User().SetSumStar(2);
  game->Step(0.11);
  Thaw();
  EXPECT_EQ(fetched, Json::object());
  EXPECT_EQ(Posted(), Bodies{R"({"User.sumStar":2})"});
}

TEST_F(UploadQueueTest, ADamagedQueueIsKeptAsideAndItsSoundBatchesAreSent) {
  // Text that is not JSON is set aside whole, as a string in a list. In a readable list the bad
  // entries are skipped one by one, and an id that is not a number does not spoil its batch. Three
  // faulty entries give two errors in all.
  StorageMgr::SetString(QueueKey("Bag"), "[{broken");
  StorageMgr::SetString(QueueKey("User"), R"([7, {"id": "x", "data": {"sumStar": 2}}, {"data": []}])");
  SignIn(player);
  DataManager::I().DequeueEanble();
  SettleWeb();
  EXPECT_EQ(Posted(), Bodies{R"({"User.sumStar":2})"});
  EXPECT_EQ(StorageMgr::GetObject(QueueKey("Bag") + ".aside"), Json::array({"[{broken"}));
  EXPECT_EQ(log.Errors().size(), 2u);
}

TEST_F(UploadQueueTest, AClearedQueueIsNotBroughtBackByItsReplyOrItsOpenBatch) {
  HoldAnUpload();
  DB::User().SetSumStar(2);
  // One batch is in flight and another is still gathering. Neither the reply to the first nor the
  // closing of the second may write the key again, and 11 s covers both the gather and the retry
  // time.
  DataManager::I().ClearStoredQueues(player.userId);
  Thaw();
  Advance(11);
  EXPECT_FALSE(StorageMgr::IsHave(QueueKey("User")));
  EXPECT_EQ(Posted().size(), 1u);
}

TEST_F(UploadQueueTest, AReloadDuringASendHandsItsBatchToTheNewRecords) {
  HoldAnUpload();
  DB::User().SetSumStar(2);
  // The records go away with one batch in flight and the change to 2 waiting. The new records must
  // take over the queue, or that change would be lost.
  DataManager::I().ClearRecords();
  DB::Init();
  SignIn(player);
  Thaw();
  DataManager::I().DequeueEanble();
  Advance(0.11);
  EXPECT_EQ(Save()["User"]["sumStar"], 2);
}

TEST_F(UploadQueueTest, ARestoredSaveYieldsToQueuedChangesAndOutlivesARestart) {
  service.Data("POST", player.token,
               R"({"User.maxPassedLevel": 12, "User.sumStar": "many", "Bag.prop": {"Money": 100, "Hint": 4}})");
  // Changes made while signed out are stored on the device but not queued, so sumStar 30 and the
  // chest's 6 have no claim over the save. They survive because the save has no usable value for
  // them.
  DataManager::I().Logout();
  DB::User().SetSumStar(30);
  DB::Chest().SetNum(6);
  SignIn(player);
  // Queued and not yet sent when the save arrives, so 350 beats the save's 100, while Hint comes
  // from the save.
  DB::Bag().SetProp("Money", 350);
  DB::User().SetMonthIssueSumStar_("202412", 8);
  RestoreFromService();

  // The restart shows that the merged values were stored and not just held in memory.
  Boot(proxy.Url("/data"));
  EXPECT_EQ(DB::User().MaxPassedLevel(), 12);
  EXPECT_EQ(DB::User().MonthIssueSumStar_(), (CountByName{{"202412", 8}}));
  EXPECT_EQ(DB::Bag().GetProp(PropID::Money), 350);
  EXPECT_EQ(DB::Bag().GetProp(PropID::Hint), 4);
  EXPECT_EQ(DB::User().SumStar(), 30) << "the copy's member is malformed";
  EXPECT_EQ(DB::Chest().Num(), 6) << "the save lacks the record";
}

TEST_F(UploadQueueTest, AMalformedSaveChangesNothing) {
  // Signed out, the level is not queued. A queued 3 would win over any save and hide a reply that
  // was wrongly applied.
  DataManager::I().Logout();
  DB::User().SetMaxPassedLevel(3);
  SignIn(player);
  for (const char* reply : {"<html>", R"({"code": 1, "data": [1]})", R"({"code": 1, "data": {"User": 5}})",
                            R"({"code": 2, "data": {"User": {}}})"}) {
    proxy.ReplyOnce(reply);
    RestoreFromService();
    EXPECT_EQ(DB::User().MaxPassedLevel(), 3) << reply;
  }
}

}  // namespace
}  // namespace data
