/*
 * Runs the game against a local service that publishes one notice from a JSON file, and checks
 * when the notice dialog opens. The tests write that file beside the service's database, start the
 * service with its path, and give the game the address, token and project id in the prepare
 * callback. With two levels passed the dialog has to open on the home screen; on a first start,
 * which goes into a level, the notice has to stay held until the return home.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/settings.h"
#include "online/notice/notice_http_mgr.h"
#include "play/flow/game_manager.h"
#include "shell/ui/layer_enum.h"
#include "support/game_service.h"
#include "support/running_game.h"
#include "support/ui_layers.h"
#include "support/web_wait.h"

namespace {

using namespace testing_support;

TEST(NoticeRoad, APublishedNoticeOpensOnTheHomeScreenOnceTheClockSyncs) {
  GameService service;
  const auto notices = service.DatabaseFile().parent_path() / "notices.json";
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the service starts with its path.
  std::ofstream(notices) << R"([{"id": 2, "title": "Hello", "content": "Welcome back!", "system": "android"}])";
  service.Start({"--notices", notices.string()});
  RunningGame game({.passedLevel = 2, .prepare = [&] {
                      service.ApplySettings();
                      auto& settings = engine::Service<engine::Settings>();
                      settings.Set("NoticeToken", GameService::kNoticeToken);
                      settings.Set("NoticeProjectId", GameService::kNoticeProjectId);
                    }});
  StepUntil([] { return ContentOn(shell::LayerEnum::Popup) == "NoticeDialog"; });
  ASSERT_TRUE(online::NoticeHttpMgr::Instance().HeldNotice());
  EXPECT_EQ(online::NoticeHttpMgr::Instance().HeldNotice()->id, 2);
  // The manager still holds the notice once its dialog is open; only the readiness has gone, which
  // tells a shown notice from a waiting one.
  EXPECT_FALSE(online::NoticeHttpMgr::Instance().ReadyToShow());
}

}  // namespace

namespace {

using namespace testing_support;

// The first start goes straight into level 1; the notice that arrives meanwhile waits for the home screen.
TEST(NoticeRoad, ANoticeThatArrivesDuringTheFirstLevelWaitsForTheHomeScreen) {
  GameService service;
  const auto notices = service.DatabaseFile().parent_path() / "notices.json";
  std::ofstream(notices) << R"([{"id": 3, "title": "Hi", "content": "Welcome!", "system": "android"}])";
  service.Start({"--notices", notices.string()});
  RunningGame game({.prepare = [&] {
    service.ApplySettings();
    auto& settings = engine::Service<engine::Settings>();
    settings.Set("NoticeToken", GameService::kNoticeToken);
    settings.Set("NoticeProjectId", GameService::kNoticeProjectId);
  }});
  game.AwaitPlay();
  StepUntil([] { return online::NoticeHttpMgr::Instance().HeldNotice().has_value(); });
  // The notice is already held here, so these two seconds give a dialog that wrongly ignores the
  // level time to appear.
  game.Seconds(2);
  EXPECT_NE(ContentOn(shell::LayerEnum::Popup), "NoticeDialog") << "not over level 1";
  EXPECT_TRUE(online::NoticeHttpMgr::Instance().ReadyToShow());
  EXPECT_TRUE(play::GameManager::Instance().Playing());
  play::GameManager::Instance().ReturnToHome();
  game.Seconds(1);
  EXPECT_EQ(ContentOn(shell::LayerEnum::Popup), "NoticeDialog") << "first on the home screen";
}

}  // namespace
