/*
 * Launches the real launcher and service with a shell script in place of the game, and reads from
 * the script's output what the launcher handed over. The script prints the service address, the
 * client secret and its arguments, one line each, so the tests have to read them in that order.
 * They then check how long the service lives, which secrets survive a second launch, and what the
 * notice endpoint answers.
 */
#include <gtest/gtest.h>

#include <regex>
#include <thread>

#include "engine/files.h"
#include "engine/web/web_request.h"
#include "support/headless_engine.h"
#include "support/web_wait.h"

namespace {

using namespace testing_support;
namespace fs = std::filesystem;

// The launcher with the real service and, for a game, a script that prints its settings and waits.
class RunWithService : public testing::Test {
 protected:
  // The launcher, the service and the script lie in one folder, under the names they have in a
  // real build. The script ends in exec, so sleep takes over the shell's process and no second one
  // is left to kill.
  void SetUp() override {
    for (const char* name : {"gameservice", "run-with-service"})
      fs::create_symlink(BuiltProgram(name), bin.Path() / name);
    engine::files::Write(bin.Path() / "trovix",
                         "#!/bin/sh\nprintf '%s\\n' \"$TROVIX_SERVICE_URL\" \"$TROVIX_CLIENT_SECRET\" \"$*\"\n"
                         "exec sleep 60\n");
    // A file that is simply written has no execute permission, and without it the script could not
    // be started.
    fs::permissions(bin.Path() / "trovix", fs::perms::owner_all);
  }

  ChildProcess Launch(std::vector<std::string> environment = {}) {
    return ChildProcess({bin.Path() / "run-with-service", "--data-dir", data.Path()}, environment);
  }
  // Whether anything listens at the address.
  static bool Answers(const std::string& url) {
    // Any response counts, whatever its status; the response is null only when nothing replied.
    const auto request = engine::WebRequest::Create(engine::HttpMethod::Get, url);
    request->Send();
    SettleWeb();
    return request->Response() != nullptr;
  }

  HeadlessEngine engine;
  TempDir bin, data;
};

TEST_F(RunWithService, TheServiceLivesAsLongAsTheGameAndKeepsItsSecretPrivate) {
  ChildProcess game = Launch();
  const std::string url = game.ReadLine().value(), secret = game.ReadLine().value();
  EXPECT_EQ(game.ReadLine(), "--data-dir " + data.Path().string());
  EXPECT_TRUE(url.starts_with("http://127.0.0.1:") && Answers(url));
  EXPECT_EQ(secret.size(), 36u);
  EXPECT_EQ(fs::status(data.Path() / "service/client-secret").permissions(),
            fs::perms::owner_read | fs::perms::owner_write);

  game.Kill();
  // The service may need a moment to notice that the game is gone. The loop pauses 20 ms up to 499
  // times, about ten seconds, before the check below fails.
  int attempts = 0;
  while (Answers(url) && ++attempts < 500) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_FALSE(Answers(url));

  ChildProcess again = Launch();
  // Skips the address, so that the next line read is the secret.
  again.ReadLine();
  EXPECT_EQ(again.ReadLine(), secret);
}

TEST_F(RunWithService, AnAddressThatIsAlreadySetIsLeftAlone) {
  EXPECT_EQ(Launch({"TROVIX_SERVICE_URL=https://game.invalid"}).ReadLine(), "https://game.invalid");
  EXPECT_FALSE(fs::exists(data.Path() / "service"));
}

}  // namespace

TEST_F(RunWithService, MakesTheNoticeSecretsOnceAndPublishesASampleNotice) {
  ChildProcess game = Launch();
  const std::string url = game.ReadLine().value();
  const std::string token = engine::files::Read(data.Path() / "service/notice-token").value();
  const std::string project = engine::files::Read(data.Path() / "service/notice-project").value();
  EXPECT_TRUE(std::regex_match(token, std::regex("[A-Za-z0-9_-]+\\.[A-Za-z0-9_-]+\\.[A-Za-z0-9_-]+")));
  EXPECT_EQ(token.size(), 156u);
  EXPECT_TRUE(std::regex_match(project, std::regex("[A-Za-z0-9]{30}")));

  const auto ask = [&](const std::string& authorization) {
    const auto request = engine::WebRequest::Create(engine::HttpMethod::Post, url + "/notice/api/v1/app/appGetNotice");
    request->SetHeaders({{"Authorization", authorization}});
    request->SetBody(R"({"fromTime": 0, "projId": ")" + project + R"(", "system": "android", "ver": "1.0.0"})");
    request->Send();
    SettleWeb();
    return request->Response()->text;
  };
  // The header carries the bare token; the same token after "Bearer " must not bring the notice.
  EXPECT_NE(ask(token).find(R"("id":1)"), std::string::npos);
  EXPECT_EQ(ask("Bearer " + token).find(R"("id":1)"), std::string::npos);

  game.Kill();
  ChildProcess again = Launch();
  // Waits for the script's first line, so the launcher has finished its preparations before the
  // token file is read again.
  again.ReadLine();
  EXPECT_EQ(engine::files::Read(data.Path() / "service/notice-token"), token);
}
