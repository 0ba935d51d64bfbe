/*
 * Connects the engine's log to a file of its own for the run. Initialize opens the file, registers
 * it with LogManager, sets up the adaptor and replays the early messages; Destroy undoes this.
 * Both work on one Capture held as an engine service, whose adaptor marks whether capturing is on.
 */
#include "foundation/logging/engine_log_adaptation.h"

#include <memory>
#include <optional>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/services.h"
#include "foundation/logging/engine_log_adaptor.h"
#include "foundation/logging/file_log_appender.h"
#include "foundation/logging/log_folder.h"
#include "foundation/logging/log_manager.h"

namespace foundation {
namespace {

constexpr const char* kCaptureLogger = "Engine";
constexpr std::size_t kKeptFiles = 10;

struct Capture {
  ~Capture() {
    if (file) file->Close();  // a worker may still hold the appender when the engine goes
  }

  std::shared_ptr<FileLogAppender> file;
  std::optional<EngineLogAdaptor> adaptor;
};

std::shared_ptr<FileLogAppender> OpenRunFile() {
  const auto folder = engine::Engine::Current().GetFolders().persistentData / "Logs";
  try {
    auto file = std::make_shared<FileLogAppender>(folder, DateTime::Now().ToString("yyyy.MM.dd_HH.mm.ss") + ".log");
    // Runs once the new file exists and passes its path along with the number of files to keep.
    KeepNewestLogFiles(folder, kKeptFiles, file->Path());
    return file;
  } catch (const std::filesystem::filesystem_error& error) {
    // A file system error costs the log file but not the start: the null makes Initialize go on
    // without one.
    engine::Log::Error(Format("No log file can be written in {0}: {1}", folder.string(), error.code().message()));
    return nullptr;
  }
}

}  // namespace

void EngineLogAdaptation::Initialize() {
  Capture& capture = engine::Service<Capture>();
  // The adaptor and not the file is tested, so a second call does nothing even when the file could
  // not be opened.
  if (capture.adaptor) return;
  engine::Log::Info("Initialising the log file");
  capture.file = OpenRunFile();
  if (capture.file) LogManager::RegisterAppender(capture.file);
  // The appender is registered beforehand so that the messages replayed below can reach the file.
  // They are passed as the argument of "{0}", so that braces in a message are not read as
  // placeholders.
  capture.adaptor.emplace(LogManager::CreateLogger(kCaptureLogger, LogLevel::Info, LogStackTraceMode::None));
  // Settings and the save are read before the file opens.
  for (const auto& [type, message] : engine::Engine::Current().Early().Take())
    if (!message.starts_with('[')) capture.adaptor->LogFormat(type, "{0}", message);
}

void EngineLogAdaptation::Destroy() {
  Capture& capture = engine::Service<Capture>();
  if (!capture.adaptor) return;
  // Emptying the field first makes FilePath give an empty path from here on and leaves the
  // destructor nothing to close. The appender leaves the list before it is closed, so later
  // snapshots no longer contain it.
  if (const auto file = std::exchange(capture.file, nullptr)) {
    LogManager::UnregisterAppender(file);
    file->Close();
  }
  LogManager::RemoveLogger(kCaptureLogger);
  // Clears the mark that Initialize tests, so capturing can be started again with a new file.
  capture.adaptor.reset();
}

std::filesystem::path EngineLogAdaptation::FilePath() {
  // Null before Initialize, after Destroy and when no file could be opened; the path is then
  // empty.
  const auto& file = engine::Service<Capture>().file;
  return file ? file->Path() : std::filesystem::path();
}

}  // namespace foundation
