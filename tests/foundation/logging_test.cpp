/*
 * Checks the logging system from the loggers down to the text of the file on disk. Logs::Init
 * opens a run's file, messages from the game's loggers and from the engine's own log then end up
 * in it, and Logs::Destroy writes the closing counts and ends it. Most tests follow that order and
 * compare the file's text; those about levels and the adaptor register a Recorder instead and read
 * its entries. The clock is set by the fixture, so file names and time stamps can be compared
 * literally.
 */
#include <gmock/gmock.h>

#include <set>
#include <thread>

#include "clock_fixture.h"
#include "engine/files.h"
#include "engine/settings.h"
#include "foundation/logging/engine_log_adaptation.h"
#include "foundation/logging/engine_log_adaptor.h"
#include "foundation/logging/file_log_appender.h"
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

// Flattens an entry to one string, with " +stack" as the only trace of a stack, so that tests need
// not depend on the stack's text.
struct Recorder : ILogAppender {
  void Append(LogLevel level, const std::string& message, const std::string& stackTrace) override {
    entries.push_back(Format("{0} {1}{2}", level, message, stackTrace.empty() ? "" : " +stack"));
  }
  std::vector<std::string> entries;
};

class Logging : public ClockFixture {
 protected:
  // A file that cannot be read gives an empty text, so a missing log shows up as a failed
  // comparison and not as a crash.
  static std::string FileText() { return engine::files::Read(EngineLogAdaptation::FilePath()).value_or(""); }
  static int Count(const std::string& text, const std::string& part) {
    int count = 0;
    // The search goes on one character after each hit, so overlapping occurrences count too: "aa"
    // is found twice in "aaa".
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
  }
  std::filesystem::path LogFolder() { return engine->GetFolders().persistentData / "Logs"; }
};

TEST_F(Logging, WritesTheRunsFileFromInitToDestroy) {
  // Messages sent before Init and after Destroy are missing from the expected text.
  Logs::Game().Info("too early");
  Logs::Init();
  // The path is taken while the log is open and kept for reading the file after Destroy.
  const auto path = EngineLogAdaptation::FilePath();
  // Two frames of 0.25 seconds give the "2|0.500" in the expected prefixes, which hold the time of
  // day, the frame number and the elapsed seconds.
  engine.Frames(2, 0.25);
  Logs::Game().Info("Lose {0}", "TimeOut");
  // Without arguments the message is not treated as a format, so its braces survive.
  Logs::Common().Warning("{as it stands}");
  // The engine message that starts with a bracketed tag does not reach the file, while the plain
  // one below is written under the Engine logger.
  engine::Log::Info("[tagged] is left out");
  engine::Log::Warning("from {the} engine");
  Logs::Destroy();
  Logs::Game().Info("too late");

  EXPECT_EQ(path, engine->GetFolders().persistentData / "Logs/2024.03.10_01.30.00.log");
  // An entry ends with an empty line. The engine's message brings a newline of its own, hence
  // three at the end.
  EXPECT_EQ(engine::files::Read(path),
            "(01:30:00.000|2|0.500) [Info][:Game] Lose TimeOut\n\n"
            "(01:30:00.000|2|0.500) [Warning][:Common] {as it stands}\n\n"
            "(01:30:00.000|2|0.500) [Warning][:Engine] from {the} engine\n\n\n");
}

TEST_F(Logging, ASecondStartInTheSameSecondKeepsTheFirstFile) {
  Logs::Init();
  Logs::Game().Info("first run");
  const auto first = EngineLogAdaptation::FilePath();
  // The clock still shows the same second after the restart, so the second run wants the name that
  // the first has taken and gets the suffix _2.
  Restart();
  Logs::Init();
  Logs::Game().Info("second run");
  EXPECT_EQ(EngineLogAdaptation::FilePath().filename(), "2024.03.10_01.30.00_2.log");
  EXPECT_THAT(*engine::files::Read(first), testing::AllOf(HasSubstr("first run"), Not(HasSubstr("second run"))));
}

TEST_F(Logging, AFolderThatCannotBeMadeIsReportedAndTheGameGoesOn) {
  // A plain file named Logs keeps the folder of that name from being made.
  engine::files::Write(engine->GetFolders().persistentData / "Logs", "a file in the way");
  Logs::Init();
  Logs::Game().Error("goes nowhere");
  Logs::Destroy();
  // One error that names the folder is expected, and the Error call above adds none to it.
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("/Logs")));
}

TEST_F(Logging, OnlyTheTenRunFilesWrittenLastAreKept) {
  // Least recently written first. The first three were written at one moment, by runs in one second, so their
  // order is that of their names. A name that has been freed is taken again: the last is the newest.
  const std::vector<std::string> byAge{"2024.03.09_10.00.00_10", "2024.03.09_10.00.00", "2024.03.09_10.00.00_2",
                                       "2024.03.01_00.00.00",    "2024.03.02_00.00.00", "2024.03.03_00.00.00",
                                       "2024.03.04_00.00.00",    "2024.03.05_00.00.00", "2024.03.06_00.00.00",
                                       "2024.03.07_00.00.00",    "2023.12.31_23.59.59"};
  // One value for the whole loop, so that the files meant to share a write time share it exactly.
  const auto now = std::filesystem::file_time_type::clock::now();
  for (std::size_t i = 0; i < byAge.size(); ++i) {
    const auto file = LogFolder() / (byAge[i] + ".log");
    engine::files::Write(file, "old");
    // With 11 names, indexes 0 to 2 are all dated 9 hours back, index 3 is 8 hours back and index
    // 10 is 1 hour back.
    std::filesystem::last_write_time(file, now - std::chrono::hours(byAge.size() - std::max<std::size_t>(i, 2)));
  }
  // Files that are not logs are neither counted towards the ten nor removed.
  engine::files::Write(LogFolder() / "notes.txt", "not a log");
  Logs::Init();

  std::set<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(LogFolder())) left.insert(entry.path().stem());
  // The new file makes twelve, so two must go. Among the three of equal age the unsuffixed name
  // goes first and _2 next, while _10 stays: the suffixes are compared as numbers, since as text
  // "_10" would come before "_2".
  EXPECT_EQ(left, (std::set<std::string>{"notes", "2024.03.10_01.30.00", "2024.03.09_10.00.00_10",
                                         "2024.03.01_00.00.00", "2024.03.02_00.00.00", "2024.03.03_00.00.00",
                                         "2024.03.04_00.00.00", "2024.03.05_00.00.00", "2024.03.06_00.00.00",
                                         "2024.03.07_00.00.00", "2023.12.31_23.59.59"}));
  // A clock set back gives the run's file the oldest name: it stays all the same.
  Restart();
  SetUtc({2020, 1, 1, 0, 0, 0});
  Logs::Init();
  EXPECT_TRUE(std::filesystem::exists(EngineLogAdaptation::FilePath()));
  // The file of this run is again one too many, and the _10 file, written 9 hours back, is now the
  // one written longest ago.
  EXPECT_FALSE(std::filesystem::exists(LogFolder() / "2024.03.09_10.00.00_10.log"));
  EXPECT_TRUE(std::filesystem::exists(LogFolder() / "2024.03.01_00.00.00.log"));
}

TEST_F(Logging, ARepeatedErrorIsWrittenOnceWithItsCount) {
  engine::Log::SetConsoleEnabled(false);  // as while the game runs
  Logs::Init();
  const auto path = EngineLogAdaptation::FilePath();
  // 1234 presses pass the marks 10, 100 and 1000 but not 10000. The alternating Info text comes
  // between the errors, so a repeat is recognised even when it does not directly follow the first.
  for (int press = 0; press < 1234; ++press) {
    Logs::Game().Info("Press {0}", press % 2);
    engine::Log::Error("Can't get row data by key:7 Config:Stores");
    // Three warnings stay below the first mark of 10, so their count appears only at closing.
    if (press < 3) Logs::Net().Warning("slow reply");
  }
  Logs::Game().Error("Can't get row data by key:8 Config:Stores");
  const std::string during = FileText();
  Logs::Destroy();
  engine::Log::SetConsoleEnabled(true);
  // Cutting off what was there before Destroy leaves just what closing adds.
  const std::string closing = engine::files::Read(path)->substr(during.size());

  // Odd presses make up half of 1234, which is 617.
  EXPECT_EQ(Count(during, "[Info][:Game] Press 1\n"), 617);  // information is never counted
  EXPECT_EQ(Count(during, "key:7 Config:Stores\n"), 1);
  EXPECT_EQ(Count(during, "key:8 Config:Stores\n"), 1);
  EXPECT_EQ(Count(during, "slow reply\n"), 1);
  for (const char* count : {"(10 times so far)", "(100 times so far)", "(1000 times so far)"})
    EXPECT_EQ(Count(during, std::string("[Error][:Engine] Can't get row data by key:7 Config:Stores ") + count), 1)
        << count;
  EXPECT_EQ(Count(during, "in all)"), 0);
  // Two closing entries, each followed by an empty line, make four newlines. The error for key:8
  // came once and gets no total.
  EXPECT_EQ(Count(closing, "\n"), 4);
  EXPECT_THAT(closing, testing::AllOf(
                           HasSubstr("[Error][:Engine] Can't get row data by key:7 Config:Stores (1234 times in all)"),
                           HasSubstr("[Warning][:Net] slow reply (3 times in all)")));
}

TEST_F(Logging, AFileStopsAtItsCapWithANoteThatItIsFull) {
  // A hundred entries of more than 80 bytes would need over 8000, so the limit of 3000 is reached
  // well before the loop ends.
  FileLogAppender file(LogFolder(), "capped.log", 3000);
  for (int i = 0; i < 100; ++i) file.Append(LogLevel::Info, Format("entry {0} {1}", i, std::string(80, '.')), "");
  file.Close();
  const std::string text = *engine::files::Read(file.Path());
  // The closing note counts towards the cap. The lower bound shows that the file was filled nearly
  // to its limit before entries were dropped.
  EXPECT_LE(text.size(), 3000u);
  EXPECT_GT(text.size(), 2700u);
  EXPECT_THAT(text, testing::EndsWith(" bytes; later entries are dropped.\n\n"));
  EXPECT_EQ(Count(text, "The log file is full"), 1);
  // 5u << 20 is 5242880 bytes.
  EXPECT_EQ(FileLogAppender::kMaxBytes, 5u << 20);
}

TEST_F(Logging, SettingsErrorsReachTheFileOnceWhetherReadBeforeOrAfterItOpens) {
  const auto settings = engine->GetFolders().persistentData / "settings.json";
  struct Case {
    const char* json;
    const char* error;
  };
  for (const Case& c : {Case{R"({"ServiceUrl": 5, "PatchUrl": "x"})", "the value of \"ServiceUrl\" is not a text"},
                        Case{"[1, 2]", "is not a JSON object"}, Case{"{broken", "is not a JSON object"}})
    for (const bool readFirst : {true, false}) {
      // Each of the six combinations starts from a fresh engine, as settings that were already
      // read would not report their error again.
      Restart();
      engine::files::Write(settings, c.json);
      // With readFirst the error arises while no log file is open, and it must still be found in
      // the file that Init opens afterwards.
      if (readFirst) engine::Service<engine::Settings>();
      Logs::Init();
      // This makes sure the settings have been read in both variants; with readFirst it must not
      // add a second report.
      engine::Service<engine::Settings>().Get("PatchUrl");
      const std::string text = FileText();
      EXPECT_EQ(Count(text, "[Error][:Engine] settings file " + settings.string()), 1) << c.json << readFirst;
      EXPECT_EQ(Count(text, c.error), 1) << c.json << readFirst;
      Logs::Destroy();
    }
  // The broken file is left as it was and not replaced by defaults.
  EXPECT_EQ(engine::files::Read(settings), "{broken");
}

TEST_F(Logging, EntriesOfWorkerThreadsAreWholeAndInTheShortForm) {
  Logs::Init();
  const Logger& logger = Logs::Net();
  std::vector<std::jthread> workers;
  for (const char letter : {'a', 'b', 'c', 'd'})
    workers.emplace_back([&logger, letter] {
      // Messages of 5000 characters make it likely that two threads writing without a lock would
      // break into each other's lines.
      for (int i = 0; i < 40; ++i) logger.Info(std::string(5000, letter));
    });
  // Destroying a jthread joins it, so all entries are written before the file is read.
  workers.clear();

  std::map<std::string, int> lines;
  for (const std::string& line : Split(FileText(), '\n')) ++lines[line];
  // The prefix has only the time of day here: entries from worker threads leave out the frame
  // number and the elapsed seconds.
  for (const char letter : {'a', 'b', 'c', 'd'})
    EXPECT_EQ(lines["(01:30:00.000) [Info][:Net] " + std::string(5000, letter)], 40);
}

TEST_F(Logging, TheFileHoldsNoTokensOrPlayerData) {
  Logs::Init();
  // The samples cover headers, JSON fields, query parameters and whole bodies after known
  // prefixes. One body has a line break, so redaction must not stop at the end of a line.
  for (const char* line :
       {"Authorization: Bearer hidden.x-y", R"({"access_token": "hidden", "kept":1})", "a?client_secret=hidden&kept=2",
        R"(======DataManager Post send:{"nick":"hidden"})", "-----DataManager Post callback:hidden",
        "-----DataManager HttpGet callback:a\nhidden", "============ReadRemoteData hidden", "resp.DataAsText :hidden"})
    engine::Log::Info(line);
  EXPECT_THAT(FileText(), Not(HasSubstr("hidden")));
  // Only the secret value is replaced; neighbouring fields and parameters stay readable.
  EXPECT_THAT(FileText(), testing::AllOf(HasSubstr("Bearer <redacted>"), HasSubstr("\"kept\":1"), HasSubstr("kept=2")));
  // A body that is already redacted passes through Redact without being replaced a second time,
  // and its size of 3 bytes is kept.
  EXPECT_EQ(Redact("resp.DataAsText :" + RedactedBody("abc")), "resp.DataAsText :<redacted 3 bytes>");
}

TEST_F(Logging, LevelsFilterAndSevereMessagesCarryAStack) {
  const auto recorder = std::make_shared<Recorder>();
  LogManager::RegisterAppender(recorder);
  // The threshold drops the Info below. The mode None keeps the stack off the warning, but the
  // error carries one all the same.
  const auto logger = LogManager::CreateLogger("Own", LogLevel::Warning, LogStackTraceMode::None);
  logger->Info("dropped");
  logger->Warning("w");
  logger->Error("e");
  // Asking for a taken name returns the existing logger and reports the clash as an error through
  // Common.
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
  // An engine message is recorded with a newline after its text, so an empty one becomes just
  // "\n".
  engine::Log::Info("");
  adaptor.LogFormat(engine::LogType::Assert, "[{0}]", 1);
  // The exception's text is not used as a format, so its braces stay.
  adaptor.LogException(std::runtime_error("{broken}"));
  EXPECT_THAT(recorder->entries,
              ElementsAre("Info [:Common] \n", "Error [:Common] [1] +stack", "Exception [:Common] {broken} +stack"));
}

TEST_F(Logging, TheConsoleFormatterIsSilentUntilEnabled) {
  // Output before SetEnable is discarded, not stored for later; the expected lines below start
  // with the first call after it.
  MDebug::LogList(std::vector{1});
  MDebug::SetEnable(true);
  MDebug::LogBoldItalic("x", MDebug::Color::red);
  // The cells are written as row,column==>value, which gives "1,0==>b" for the second row.
  MDebug::LogList2(std::vector<std::vector<std::string>>{{"a"}, {"b"}}, "T");
  EXPECT_THAT(log.Lines(), ElementsAre("<i><b><color=red>x</color></b></i>",
                                       "<color=green>================T================</color>", "0,0==>a", "1,0==>b",
                                       HasSubstr("=End=")));
}

}  // namespace
}  // namespace foundation
