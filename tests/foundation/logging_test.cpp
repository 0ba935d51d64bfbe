#include <gmock/gmock.h>

#include <thread>

#include "clock_fixture.h"
#include "engine/files.h"
#include "foundation/logging/engine_log_adaptation.h"
#include "foundation/logging/engine_log_adaptor.h"
#include "foundation/logging/log_manager.h"
#include "foundation/logging/logs.h"
#include "foundation/logging/m_debug.h"
#include "foundation/logging/redaction.h"
#include "foundation/text/strings.h"

namespace foundation {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

struct Recorder : ILogAppender {
  void Append(LogLevel level, const std::string& message, const std::string& stackTrace) override {
    entries.push_back(Format("{0} {1}{2}", level, message, stackTrace.empty() ? "" : " +stack"));
  }
  std::vector<std::string> entries;
};

class Logging : public ClockFixture {
 protected:
  static std::string FileText() { return engine::files::Read(EngineLogAdaptation::FilePath()).value_or(""); }
};

TEST_F(Logging, WritesTheRunsFileFromInitToDestroy) {
  Logs::Game().Info("too early");
  Logs::Init();
  const auto path = EngineLogAdaptation::FilePath();
  engine.Frames(2, 0.25);
  Logs::Game().Info("Lose {0}", "TimeOut");
  Logs::Common().Warning("{as it stands}");
  engine::Log::Info("[tagged] is left out");
  engine::Log::Warning("from {the} engine");
  Logs::Destroy();
  Logs::Game().Info("too late");

  EXPECT_EQ(path, engine->GetFolders().persistentData / "Logs/2024.03.10_01.30.00.log");
  EXPECT_EQ(engine::files::Read(path),
            "(01:30:00.000|2|0.500) [Info][:Game] Lose TimeOut\n\n"
            "(01:30:00.000|2|0.500) [Warning][:Common] {as it stands}\n\n"
            "(01:30:00.000|2|0.500) [Warning][:Engine] from {the} engine\n\n\n");
}

TEST_F(Logging, ASecondStartInTheSameSecondKeepsTheFirstFile) {
  Logs::Init();
  Logs::Game().Info("first run");
  const auto first = EngineLogAdaptation::FilePath();
  Restart();
  Logs::Init();
  Logs::Game().Info("second run");
  EXPECT_EQ(EngineLogAdaptation::FilePath().filename(), "2024.03.10_01.30.00_2.log");
  EXPECT_THAT(*engine::files::Read(first), testing::AllOf(HasSubstr("first run"), Not(HasSubstr("second run"))));
}

TEST_F(Logging, AFolderThatCannotBeMadeIsReportedAndTheGameGoesOn) {
  engine::files::Write(engine->GetFolders().persistentData / "Logs", "a file in the way");
  Logs::Init();
  Logs::Game().Error("goes nowhere");
  Logs::Destroy();
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("/Logs")));
}

TEST_F(Logging, EntriesOfWorkerThreadsAreWholeAndInTheShortForm) {
  Logs::Init();
  const Logger& logger = Logs::Net();
  std::vector<std::jthread> workers;
  for (const char letter : {'a', 'b', 'c', 'd'})
    workers.emplace_back([&logger, letter] {
      for (int i = 0; i < 40; ++i) logger.Info(std::string(5000, letter));
    });
  workers.clear();

  std::map<std::string, int> lines;
  for (const std::string& line : Split(FileText(), '\n')) ++lines[line];
  for (const char letter : {'a', 'b', 'c', 'd'})
    EXPECT_EQ(lines["(01:30:00.000) [Info][:Net] " + std::string(5000, letter)], 40);
}

TEST_F(Logging, TheFileHoldsNoTokensOrPlayerData) {
  Logs::Init();
  for (const char* line :
       {"Authorization: Bearer hidden.x-y", R"({"access_token": "hidden", "kept":1})", "a?client_secret=hidden&kept=2",
        R"(======DataManager Post send:{"nick":"hidden"})", "-----DataManager Post callback:hidden",
        "-----DataManager HttpGet callback:a\nhidden", "============ReadRemoteData hidden", "resp.DataAsText :hidden"})
    engine::Log::Info(line);
  EXPECT_THAT(FileText(), Not(HasSubstr("hidden")));
  EXPECT_THAT(FileText(), testing::AllOf(HasSubstr("Bearer <redacted>"), HasSubstr("\"kept\":1"), HasSubstr("kept=2")));
  EXPECT_EQ(Redact("resp.DataAsText :" + RedactedBody("abc")), "resp.DataAsText :<redacted 3 bytes>");
}

TEST_F(Logging, LevelsFilterAndSevereMessagesCarryAStack) {
  const auto recorder = std::make_shared<Recorder>();
  LogManager::RegisterAppender(recorder);
  const auto logger = LogManager::CreateLogger("Own", LogLevel::Warning, LogStackTraceMode::None);
  logger->Info("dropped");
  logger->Warning("w");
  logger->Error("e");
  EXPECT_EQ(LogManager::CreateLogger("Own", LogLevel::Trace, LogStackTraceMode::All), logger);
  EXPECT_THAT(recorder->entries, ElementsAre("Warning [:Own] w", "Error [:Own] e +stack",
                                             "Error [:Common] Logger:\"Own/\" already existed. +stack"));
  EXPECT_THROW(LogManager::RegisterAppender(recorder), std::invalid_argument);
  EXPECT_THROW(LogManager::RegisterAppender(nullptr), std::invalid_argument);
}

TEST_F(Logging, TheAdaptorMapsTheEnginesTypesToLevels) {
  const auto recorder = std::make_shared<Recorder>();
  LogManager::RegisterAppender(recorder);
  const EngineLogAdaptor adaptor(LogManager::GetLogger("Common"));
  engine::Log::Info("");
  adaptor.LogFormat(engine::LogType::Assert, "[{0}]", 1);
  adaptor.LogException(std::runtime_error("{broken}"));
  EXPECT_THAT(recorder->entries,
              ElementsAre("Info [:Common] \n", "Error [:Common] [1] +stack", "Exception [:Common] {broken} +stack"));
}

TEST_F(Logging, TheConsoleFormatterIsSilentUntilEnabled) {
  MDebug::LogList(std::vector{1});
  MDebug::SetEnable(true);
  MDebug::LogBoldItalic("x", MDebug::Color::red);
  MDebug::LogList2(std::vector<std::vector<std::string>>{{"a"}, {"b"}}, "T");
  EXPECT_THAT(log.Lines(), ElementsAre("<i><b><color=red>x</color></b></i>",
                                       "<color=green>================T================</color>", "0,0==>a", "1,0==>b",
                                       HasSubstr("=End=")));
}

}  // namespace
}  // namespace foundation
