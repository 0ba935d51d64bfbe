/*
 * Asks the running service for lists of player names over HTTP and checks their number, their
 * length and that none repeats. Both tests go through one helper, which sends the service token
 * unless a test gives another.
 */
#include <gtest/gtest.h>

#include <httplib.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "foundation/http/service_code.h"
#include "support/game_service.h"

namespace {

using nlohmann::json;
using testing_support::GameService;
namespace code = foundation::service_code;

class NameServiceTest : public testing::Test {
 protected:
  json Ask(const std::string& query, const std::string& token = GameService::kServiceToken) {
    httplib::Client client("127.0.0.1", service.Port());
    return json::parse(client.Get("/common/GetNames" + query, {{"CommonServiceToken", token}})->body);
  }

  GameService service;
};

TEST_F(NameServiceTest, GivesDistinctNamesUpToAHundred) {
  for (int limit : {1, 29, 100}) {
    const json reply = Ask("?limit=" + std::to_string(limit));
    EXPECT_EQ(reply["code"], code::kSuccess);
    EXPECT_EQ(reply["msg"], "");
    const auto names = reply["data"].get<std::vector<std::string>>();
    // The set drops repeats, so equal sizes below mean that all the names differ.
    EXPECT_EQ(names.size(), static_cast<std::size_t>(limit));
    EXPECT_EQ(std::set(names.begin(), names.end()).size(), names.size());
    for (const std::string& name : names) EXPECT_TRUE(!name.empty() && name.size() <= 24) << name;
  }
}

TEST_F(NameServiceTest, RefusesABadLimitOrToken) {
  // Only a whole number from 1 to 100 passes: a missing or empty limit, a fraction and trailing
  // letters are refused like 0 and 101.
  for (const char* query : {"", "?limit=", "?limit=0", "?limit=-3", "?limit=101", "?limit=2.5", "?limit=7x"})
    EXPECT_EQ(Ask(query)["code"], code::kBadRequest) << query;
  EXPECT_EQ(Ask("?limit=5", "wrong")["code"], code::kClientRefused);
}

}  // namespace
