// The service's parts that read what a peer sends, called directly.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/files.h"
#include "server/changes.h"
#include "server/database.h"
#include "server/patch_files.h"
#include "server/rate_limiter.h"
#include "support/headless_engine.h"

namespace {

using namespace server;
using nlohmann::json;
namespace fs = std::filesystem;

std::string Refusal(std::string_view body, const RequestLimits& limits = {}) {
  const auto read = ReadChanges(body, limits);
  return std::holds_alternative<std::string>(read) ? std::get<std::string>(read) : "";
}

json ManyKeys(int count, const std::function<std::string(int)>& key) {
  json body = json::object();
  for (int i = 0; i < count; ++i) body[key(i)] = i;
  return body;
}

TEST(ReadChanges, GroupsChangesByRecordAFieldBeforeItsMembers) {
  const auto read = ReadChanges(R"({"Bag.prop.Hint": 1, "User.level": 3, "Bag.prop": {"Money": 5}})", {});
  const auto& records = std::get<Changes>(read);
  ASSERT_EQ(records.size(), 2u);
  const auto& bag = records.at("Bag");
  ASSERT_EQ(bag.size(), 2u);
  EXPECT_EQ(bag[0].path, "prop");
  EXPECT_EQ(bag[1].path, "prop.Hint");
  EXPECT_EQ(records.at("User")[0].value, 3);
}

TEST(ReadChanges, RefusesWhatIsTooLargeNamingTheLimit) {
  const RequestLimits limits;
  const std::string bigValue = "\"" + std::string(limits.valueBytes, 'v') + "\"";
  const std::pair<std::string, std::string> cases[] = {
      {ManyKeys(65, [](int i) { return "R" + std::to_string(i) + ".f"; }).dump(), "more than 64 records in one upload"},
      {ManyKeys(10'001, [](int i) { return "R.f" + std::to_string(i); }).dump(),
       "more than 10000 changes in one upload"},
      {json{{std::string(65, 'R') + ".f", 1}}.dump(), "a record name is larger than 64 bytes"},
      {json{{"R." + std::string(257, 'f'), 1}}.dump(), "a field name is larger than 256 bytes"},
      {R"({"R.f": )" + bigValue + "}", "a value is larger than 262144 bytes"},
      {std::string(limits.bodyBytes + 1, ' '), "the body is larger than 2097152 bytes"},
      {"[1]", "the body is not an object of Record.field changes"},
  };
  for (const auto& [body, message] : cases) EXPECT_EQ(Refusal(body), message) << body.substr(0, 60);

  EXPECT_EQ(Refusal(ManyKeys(64, [](int i) { return "R" + std::to_string(i) + ".f"; }).dump()), "");
  EXPECT_EQ(Refusal(json{{std::string(64, 'R') + "." + std::string(256, 'f'), 1}}.dump()), "");
}

TEST(FileInside, FindsOnlyRegularFilesWhoseRealPathIsInTheFolder) {
  const testing_support::TempDir dir;
  const fs::path folder = fs::canonical(dir.Path()) / "patch";
  engine::files::Write(folder / "android/ok.txt", "ok");
  engine::files::Write(dir.Path() / "secret.txt", "secret");
  fs::create_symlink(dir.Path() / "secret.txt", folder / "out.txt");
  fs::create_symlink("/etc", folder / "etc");
  fs::create_symlink(folder / "android/ok.txt", folder / "alias.txt");

  EXPECT_EQ(FileInside(folder, "android/ok.txt"), folder / "android/ok.txt");
  EXPECT_EQ(FileInside(folder, "alias.txt"), folder / "android/ok.txt");
  using namespace std::string_view_literals;
  for (const std::string_view name : {"out.txt"sv, "etc/passwd"sv, "android/ok.txt\0.png"sv, "android"sv, ""sv,
                                      "../secret.txt"sv, "android/../../secret.txt"sv, "/etc/passwd"sv, "missing"sv})
    EXPECT_EQ(FileInside(folder, name), std::nullopt) << name;
}

TEST(RateLimiter, AllowsABurstThenRefillsOverAMinute) {
  RateLimiter limiter(3);
  const auto start = RateLimiter::Clock::time_point() + std::chrono::hours(1);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(limiter.Allow("a", start));
  EXPECT_FALSE(limiter.Allow("a", start));
  EXPECT_TRUE(limiter.Allow("b", start)) << "each key has its own";
  EXPECT_FALSE(limiter.Allow("a", start + std::chrono::seconds(19)));
  EXPECT_TRUE(limiter.Allow("a", start + std::chrono::seconds(21)));
  EXPECT_FALSE(limiter.Allow("a", start + std::chrono::seconds(21)));
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(limiter.Allow("a", start + std::chrono::minutes(5))) << "refilled, not more";
  EXPECT_FALSE(limiter.Allow("a", start + std::chrono::minutes(5)));
  EXPECT_TRUE(RateLimiter(0).Allow("a", start));
}

TEST(Database, ReadsSeeTheLastCommitWhileAWriteIsOpen) {
  const testing_support::TempDir dir;
  Database database(dir.Path() / "service.db");
  {
    Transaction transaction(database);
    transaction.Run("CREATE TABLE t (v TEXT)");
    transaction.Run("INSERT INTO t VALUES ('old')");
    transaction.Commit();
  }
  const auto read = [&] { return Snapshot(database).Run("SELECT v FROM t").at(0).at(0); };
  {
    Transaction transaction(database);
    transaction.Run("UPDATE t SET v = ?", {std::string_view("new")});
    EXPECT_EQ(read(), "old");  // on this thread: a read that waited for the writer would never return
    transaction.Commit();
  }
  EXPECT_EQ(read(), "new");
  {
    Transaction transaction(database);
    transaction.Run("UPDATE t SET v = 'lost'");
  }
  EXPECT_EQ(read(), "new");
}

}  // namespace
