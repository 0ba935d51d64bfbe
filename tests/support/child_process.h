#pragma once
// A program started by a test; killed when the object goes, and when the thread that started it ends in any way
// (a crash, a time-out's kill), so that it never outlives the test holding its output open. Start it from a
// thread that lives as long as it should.
#include <sys/types.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// A program of this build, by name.
std::filesystem::path BuiltProgram(const std::string& name);

class ChildProcess {
 public:
  // The first argument is the program (a name without a slash is looked for on PATH); extraEnvironment holds
  // "NAME=value" entries. With an error file, its standard error is appended to that file. With `withInput` its
  // standard input is written by WriteLine.
  explicit ChildProcess(std::vector<std::string> arguments, std::vector<std::string> extraEnvironment = {},
                        const std::filesystem::path& errorFile = {}, bool withInput = false);
  ~ChildProcess() { Kill(); }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // The next whole line of its standard output; nothing once that has ended.
  std::optional<std::string> ReadLine();
  // One line to its standard input; false when it cannot take it.
  bool WriteLine(const std::string& line);
  // Waits for its end: the exit code, or -1 when it did not exit by itself.
  int Wait();
  // SIGKILL; what it wrote before can still be read.
  void Kill();
  // Stops or continues it, as SIGSTOP and SIGCONT do.
  void SetFrozen(bool frozen);
  // 0 once it has been waited for or killed.
  pid_t Pid() const { return pid_; }

 private:
  struct CloseFile {
    void operator()(FILE* file) const { std::fclose(file); }
  };
  pid_t pid_ = 0;
  std::unique_ptr<FILE, CloseFile> output_, input_;
};

}  // namespace testing_support
