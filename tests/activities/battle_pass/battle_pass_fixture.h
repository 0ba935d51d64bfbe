/*
 * Gives the pass tests a common start: the services installed, small config tables in place, and a
 * local server that answers the request for the time. A test moves the device's clock and the
 * service's clock together or apart, starts an issue at a chosen second, then drives the manager
 * and checks the stored record. The manager is a singleton that reads its tables in InitData, so a
 * table has to be installed first and InitData run again after it changes.
 */
#pragma once
// The battle pass over small tables, with the game service's clock answered by a scripted server.
#include <gtest/gtest.h>

#include <string>

#include "activities/battle_pass/battle_pass_controller.h"
#include "activities/battle_pass/battle_pass_manager.h"
#include "activities/install.h"
#include "data/config/common_const.h"
#include "data/db.h"
#include "data/records/battle_pass.h"
#include "data/records/user.h"
#include "economy/install.h"
#include "engine/services.h"
#include "engine/settings.h"
#include "foundation/time/date_time.h"
#include "foundation/time/time_manager.h"
#include "foundation/time/time_utils.h"
#include "shell/install.h"
#include "support/config_fixture.h"
#include "support/player_data_fixture.h"
#include "support/scripted_server.h"
#include "support/ui_layers.h"
#include "support/web_wait.h"

namespace activities::testing_pass {

using data::DB;
using foundation::DateTime;
using foundation::DateTimeKind;

constexpr int64_t kDay = 86400;
// 2026-12-01 00:00 UTC.
constexpr int64_t kDay0 = 1'796'083'200;

// Two tiers of `Condition` 1 and 3 after the first, then the ultimate row, in pool 1; pool 2 is another issue's.
inline constexpr const char* kRewards =
    "1,0,1,1,0:10,,,\n"
    "2,1,1,1,0:20,,10:1,\n"
    "3,2,1,3,0:30,,11:2,blue\n"
    "4,3,1,0,,,0:500,\n"
    "5,0,2,1,0:11,,,\n"
    "6,1,2,2,0:21,,10:2,\n";

class BattlePassTest : public testing_support::PlayerDataTest {
 protected:
  BattlePassTest() {
    testing_support::OpenShippedBundles();
    shell::Install();
    economy::Install();
    activities::Install();
    testing_support::SetUpLayers();
    engine::Service<engine::Settings>().Set("ServiceUrl", server.Url("/"));
    data::CommonConst& common = testing_support::EditConfig<data::CommonConst>();
    common.IsBattlePassOpen = 1;
    common.BattlePassUnLockLevel = 16;
    common.VendraPassBannerShowTimeLimit = 3600;
    common.BattlePassHitPointTime = 900;
    // A row holds id, start date, days open, days of pause and rewards pool. Issue 1 is open for
    // seven days from 1 December and pauses for one, so issue 2 follows it directly on the 9th.
    Issues("1,20261201,7,1,1\n2,20261209,7,1,2\n");
    testing_support::InstallConfig<ShortBattlePassRewardConfig>(kRewards);
    DB::User().SetMaxPassedLevel(20);
    Device(kDay0 + 10 * 3600);
    // Issues has already run InitData, but before the rewards table was installed, so the tables
    // have to be read again.
    pass.InitData();
  }

  static void Issues(const std::string& rows) {
    testing_support::InstallConfig<ShortBattlePassConfig>(rows);
    BattlePassManager::Instance().InitData();
  }
  void Device(int64_t utc) { clock->Set(utc * 1000); }
  // The service's clock answers `utc`.
  void Server(int64_t utc) {
    // The wait below ends as soon as ServerNow reads `utc`, so with the clock already there it
    // would not take a single step for the reply; nothing is requested then.
    if (foundation::TimeManager::Instance().IsServerTimeSynced() && BattlePassManager::ServerNow() == utc) return;
    const DateTime time(foundation::TimeUtils::ZeroUTC.Ticks() + utc * foundation::TimeSpan::TicksPerSecond,
                        DateTimeKind::Utc);
    server.ReplyOnce(R"({"code": 1, "data": ")" + time.ToString("yyyyMMddHHmmss") + R"("})", 200, "/common/time");
    foundation::TimeManager::Instance().GetServerTime();
    for (int i = 0; i < 50 && BattlePassManager::ServerNow() != utc; ++i) {
      app->Step(0);
      testing_support::SettleWeb();
    }
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(BattlePassManager::ServerNow(), utc);
  }
  // Both clocks at `utc`.
  void At(int64_t utc) {
    Device(utc);
    Server(utc);
  }
  void StartIssue(int64_t utc) {
    At(utc);
    ASSERT_TRUE(pass.TrySetNewIssue());
  }
  static data::BattlePass& Record() { return DB::BattlePass(); }

  testing_support::ScriptedServer server;
  BattlePassManager& pass = BattlePassManager::Instance();
  BattlePassController& controller = BattlePassController::Instance();
};

}  // namespace activities::testing_pass
