/*
 * Checks which notices the service gives a game, by system, version and time, and what it answers
 * to bad requests and bad files. Each test writes the notices file while the service runs and then
 * asks over HTTP, so a change has to show without a restart. The service's clock is moved through
 * a second file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "foundation/http/service_code.h"
#include "support/game_service.h"

namespace {

using nlohmann::json;
using testing_support::GameService;
namespace code = foundation::service_code;

class NoticeServiceTest : public testing::Test {
 protected:
  void SetUp() override { service.Start({"--notices", noticesFile, "--time-offset-file", offsetFile}); }

  json Ask(const std::string& token = GameService::kNoticeToken, const json& body = json::object()) {
    json request = {
        {"fromTime", 1800000000}, {"projId", GameService::kNoticeProjectId}, {"system", "android"}, {"ver", "1.0.0"}};
    // Fields given by a test replace the valid defaults, so each refusal comes from the one field
    // changed.
    request.update(body);
    return service.Call("POST", "/notice/api/v1/app/appGetNotice", token, request.dump());
  }
  std::vector<int> Ids(const json& reply) {
    std::vector<int> ids;
    for (const json& notice : reply["data"]) ids.push_back(notice["id"]);
    return ids;
  }
  void Publish(const std::string& text) { std::ofstream(noticesFile) << text; }

  GameService service;
  std::filesystem::path noticesFile = service.DatabaseFile().parent_path() / "notices.json";
  std::filesystem::path offsetFile = service.DatabaseFile().parent_path() / "offset";
};

TEST_F(NoticeServiceTest, ServesTheNoticesForTheSystemVersionAndTime) {
  // Neither file has been written yet: no notices is a success with an empty list.
  EXPECT_EQ(Ask(), json({{"code", 0}, {"msg", "success"}, {"data", json::array()}}));
  Publish(R"([{"id": 1, "title": "all", "content": "a"},
              {"id": 2, "system": "ios", "content": "b"},
              {"id": 3, "versions": "0.9.0, 1.0.0", "content": "c"},
              {"id": 4, "versions": "2.0.0", "content": "d"},
              {"id": 5, "fromTime": 4102444800, "content": "future"},
              {"id": 6, "toTime": 1000, "content": "past"}])");
  // Notice 1 sets no conditions and 3 lists 1.0.0 after a comma and a space. The others fail on
  // system, version, a start still to come and an end long past.
  EXPECT_EQ(Ids(Ask()), (std::vector{1, 3}));
  EXPECT_EQ(Ask()["code"], 0);
  std::ofstream(offsetFile) << 4102444800LL;  // the service's clock, not the request's, opens the window
  EXPECT_EQ(Ids(Ask()), (std::vector{1, 3, 5}));
}

TEST_F(NoticeServiceTest, RefusesAWrongTokenProjectOrBody) {
  Publish(R"([{"id": 1, "content": "a"}])");
  // The token is compared as it stands, without a Bearer prefix.
  EXPECT_EQ(Ask("Bearer " + std::string(GameService::kNoticeToken))["code"], code::kClientRefused);
  EXPECT_EQ(Ask("")["code"], code::kClientRefused);
  EXPECT_EQ(Ask(GameService::kNoticeToken, {{"projId", "another"}})["code"], code::kClientRefused);
  EXPECT_EQ(Ask(GameService::kNoticeToken, {{"fromTime", "now"}})["code"], code::kBadRequest);
  // Null data marks a refusal; an empty array would mean that there are no notices.
  EXPECT_EQ(Ask(GameService::kNoticeToken, {{"ver", nullptr}})["data"], nullptr);
}

TEST_F(NoticeServiceTest, ABadNoticesFileServesNone) {
  for (const char* text : {"{broken", R"({"id": 1})", R"([{"id": "1"}])", R"([{"id": 1, "content": 5}])"}) {
    Publish(text);
    EXPECT_EQ(Ask()["data"], json::array()) << text;
  }
}

}  // namespace
