// A session against the local service leaves no secret and no save in any log, output or event file.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/db.h"
#include "data/records/account.h"
#include "data/records/user_level.h"
#include "engine/engine.h"
#include "engine/files.h"
#include "foundation/http/service_code.h"
#include "support/game_service.h"
#include "support/running_game.h"
#include "support/web_wait.h"

namespace {

using namespace testing_support;
using data::DB;
namespace fs = std::filesystem;

// Every file of the data folder but the player's own databases and device id, which hold the token and the id
// by design.
std::string WrittenTexts(const fs::path& folder) {
  std::string texts;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    const std::string text = engine::files::Read(entry.path()).value_or("");
    const std::string name = entry.path().filename();
    if (text.starts_with("SQLite format 3") || name.ends_with("-wal") || name.ends_with("-shm") || name == "device-id")
      continue;
    texts += entry.path().string() + "\n" + text + "\n";
  }
  return texts;
}

TEST(SecretsInLogs, ASessionWritesNoSecretTokenDeviceIdOrSaveBody) {
  constexpr int kScore = 73519046;  // stands for the save's contents
  GameService service;
  service.CaptureOutput();
  RunningGame game({.passedLevel = 2, .prepare = [&] { service.ApplySettings(); }});
  const std::string token = DB::Account().Token();
  const std::string deviceId = engine::Engine::Current().GetDevice().UniqueId();
  ASSERT_FALSE(token.empty());

  DB::UserLevel().SetUserScore(kScore);
  game.Seconds(0.5);
  SettleWeb();
  EXPECT_EQ(service.Data("GET", token)["data"]["UserLevel"]["userScore"], kScore);
  // Failed requests: a refused upload, a wrong secret, and an upload while the service is down.
  EXPECT_EQ(service.Data("POST", token, R"({"UserLevel": 1, "x": ")" + std::to_string(kScore) + "\"}")["code"],
            foundation::service_code::kBadRequest);
  EXPECT_NE(service.RequestToken({{"client_secret", "wrong"}, {"external_token", deviceId}})["code"],
            foundation::service_code::kSuccess);
  service.Stop();
  DB::UserLevel().SetUserScore(kScore + 1);
  game.Seconds(0.5);
  SettleWeb();
  service.Start();
  game.Restart();
  game.Seconds(11);
  SettleWeb();
  EXPECT_EQ(service.Data("GET", token)["data"]["UserLevel"]["userScore"], kScore + 1);

  const std::string written = WrittenTexts(engine::Engine::Current().GetFolders().persistentData) +
                              engine::files::Read(service.OutputFile()).value_or("");
  ASSERT_NE(written.find(".log"), std::string::npos) << "a log file was written";
  for (const std::string& secret : {std::string(GameService::kClientSecret), std::string(GameService::kServiceToken),
                                    token, deviceId, std::to_string(kScore), std::to_string(kScore + 1)})
    EXPECT_EQ(written.find(secret), std::string::npos) << secret << " in\n" << written.substr(0, 4000);
}

}  // namespace
