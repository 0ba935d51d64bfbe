/*
 * Checks the file that keeps analytics calls as lines of JSON: its access rights, its size limit,
 * a path that cannot be written and the refusal of repeated event ids. Each test starts a headless
 * engine before it makes a journal, because the file lies in that engine's data folder. Append
 * returns whether the line was taken, and a later journal on the same folder carries on from the
 * existing file.
 */
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "platform/desktop/analytics_journal.h"
#include "support/headless_engine.h"
#include "support/log_capture.h"

namespace platform::desktop {
namespace {

using testing_support::HeadlessEngine;
using testing_support::LogCapture;

TEST(AnalyticsJournal, WritesOwnerOnlyLinesAndMovesAsideWhenFull) {
  HeadlessEngine game;
  AnalyticsJournal journal;
  journal.Append("ThinkingAnalytics", "track", "A", {{"x", 1}});
  struct stat status {};
  ASSERT_EQ(::stat(journal.Path().c_str(), &status), 0);
  // The mask drops the file type and keeps the permission bits; 0600 lets the owner read and write
  // and gives nobody else access.
  EXPECT_EQ(status.st_mode & 0777, 0600u);

  const std::string big(1024 * 1024, 'x');
  // Nine lines of just over 1 MiB each pass the limit once. The full file, which begins with A,
  // gets the .1 name; a second move would have replaced it, and its first line would no longer be
  // A.
  for (int i = 0; i < 9; ++i) journal.Append("ThinkingAnalytics", "track", "Big", {{"text", big}});
  const std::filesystem::path moved = journal.Path().string() + ".1";
  ASSERT_TRUE(std::filesystem::exists(moved));
  EXPECT_LE(std::filesystem::file_size(moved), AnalyticsJournal::kMaxBytes);
  EXPECT_LE(std::filesystem::file_size(journal.Path()), AnalyticsJournal::kMaxBytes);
  std::ifstream first(moved);
  std::string line;
  std::getline(first, line);
  EXPECT_EQ(nlohmann::json::parse(line)["name"], "A");
  EXPECT_THAT(
      line,
      ::testing::MatchesRegex(
          R"(\{"time":"[-0-9T:.]+Z","service":"ThinkingAnalytics","method":"track","name":"A","properties":\{"x":1\}\})"));
}

TEST(AnalyticsJournal, AnUnwritableFileIsLoggedOnce) {
  HeadlessEngine game;
  const auto path = game->GetFolders().persistentData / AnalyticsJournal::kFileName;
  std::filesystem::create_directories(path);  // a folder where the file should be
  const LogCapture log;
  AnalyticsJournal journal;
  // All three calls fail, yet the matcher below accepts exactly one error.
  for (int i = 0; i < 3; ++i) journal.Append("Firebase", "logEvent", "A", nullptr);
  EXPECT_THAT(log.Errors(), ::testing::ElementsAre(::testing::HasSubstr("analytics.jsonl")));
}

TEST(AnalyticsJournal, ARepeatedEventIdIsDroppedAlsoByTheNextRun) {
  HeadlessEngine game;
  {
    AnalyticsJournal journal;
    EXPECT_TRUE(journal.Append("AppsFlyer", "sendEvent", "af_purchase", {{"#uuid", "order-1/af/af_purchase"}}));
    EXPECT_FALSE(journal.Append("AppsFlyer", "sendEvent", "af_purchase", {{"#uuid", "order-1/af/af_purchase"}}));
    EXPECT_TRUE(journal.Append("AppsFlyer", "sendEvent", "af_purchase", {{"#uuid", "order-2/af/af_purchase"}}));
    EXPECT_TRUE(journal.Append("AppsFlyer", "sendEvent", "af_level", {{"Level", 3}}));
    EXPECT_TRUE(journal.Append("AppsFlyer", "sendEvent", "af_level", {{"Level", 3}})) << "no id: every call counts";
  }
  AnalyticsJournal next;  // a restart reads the ids that the file holds
  EXPECT_FALSE(next.Append("AppsFlyer", "sendEvent", "af_purchase", {{"#uuid", "order-2/af/af_purchase"}}));
  std::ifstream in(next.Path());
  int lines = 0;
  for (std::string line; std::getline(in, line);) ++lines;
  // Four of the six calls were taken: order-1, order-2 and af_level twice. The two refused ones
  // left no line.
  EXPECT_EQ(lines, 4);
}

}  // namespace
}  // namespace platform::desktop
