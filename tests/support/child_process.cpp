#include "support/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "engine/folders.h"

namespace testing_support {

std::filesystem::path BuiltProgram(const std::string& name) {
  return engine::ExecutableDir().parent_path() / "bin" / name;
}

namespace {

// The file that exec would run for this name: as given when it holds a slash, else the first on PATH.
std::string ProgramFile(const std::string& name) {
  const char* path = std::getenv("PATH");
  if (name.find('/') != std::string::npos || !path) return name;
  std::istringstream folders(path);
  for (std::string folder; std::getline(folders, folder, ':');) {
    const std::string file = (folder.empty() ? "." : folder) + "/" + name;
    if (::access(file.c_str(), X_OK) == 0) return file;
  }
  return name;
}

// In the new process, before its program runs: only calls that are safe after a fork of a threaded process.
// SIGKILL comes when the thread that started it ends, the test's own crash included; a test that has already
// gone by the time that is set leaves it to someone else, so it ends at once.
[[noreturn]] void RunChild(pid_t parent, const char* file, char* const* argv, char* const* envp, int output, int input,
                           int error, int report) {
  if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != parent) ::_exit(127);
  if (::dup2(output, STDOUT_FILENO) < 0 || (input >= 0 && ::dup2(input, STDIN_FILENO) < 0) ||
      (error >= 0 && ::dup2(error, STDERR_FILENO) < 0))
    ::_exit(127);
  ::execve(file, argv, envp);
  const int failure = errno;
  [[maybe_unused]] const ssize_t written = ::write(report, &failure, sizeof failure);
  ::_exit(127);
}

}  // namespace

ChildProcess::ChildProcess(std::vector<std::string> arguments, std::vector<std::string> extraEnvironment,
                           const std::filesystem::path& errorFile, bool withInput) {
  std::vector<char*> argv, envp;
  for (auto& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  for (auto& entry : extraEnvironment) envp.push_back(entry.data());
  for (char** entry = environ; *entry; ++entry) envp.push_back(*entry);
  envp.push_back(nullptr);
  const std::string file = ProgramFile(arguments.at(0));

  // Every descriptor is closed on exec: the child keeps only what it dups onto its standard streams.
  int ends[2] = {-1, -1}, inputEnds[2] = {-1, -1}, report[2] = {-1, -1};
  const pid_t parent = ::getpid();
  const int error = errorFile.empty() ? -1 : ::open(errorFile.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if ((errorFile.empty() || error >= 0) && ::pipe2(ends, O_CLOEXEC) == 0 &&
      (!withInput || ::pipe2(inputEnds, O_CLOEXEC) == 0) && ::pipe2(report, O_CLOEXEC) == 0)
    pid_ = ::fork();
  else
    pid_ = -1;
  if (pid_ == 0) RunChild(parent, file.c_str(), argv.data(), envp.data(), ends[1], inputEnds[0], error, report[1]);
  for (const int end : {ends[1], inputEnds[0], error, report[1]})
    if (end >= 0) ::close(end);
  if (ends[0] >= 0) output_.reset(::fdopen(ends[0], "r"));
  if (inputEnds[1] >= 0) input_.reset(::fdopen(inputEnds[1], "w"));
  // Nothing comes through the report once the program runs; its errno when it cannot.
  int failure = 0;
  ssize_t got = 0;
  if (report[0] >= 0) {
    while ((got = ::read(report[0], &failure, sizeof failure)) < 0 && errno == EINTR) {
    }
    ::close(report[0]);
  }
  if (pid_ <= 0 || got > 0) {
    if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
    pid_ = 0;
    throw std::runtime_error("cannot start " + arguments[0]);
  }
}

std::optional<std::string> ChildProcess::ReadLine() {
  std::string line;
  for (int c; (c = std::fgetc(output_.get())) != EOF; line += static_cast<char>(c))
    if (c == '\n') return line;
  return std::nullopt;
}

bool ChildProcess::WriteLine(const std::string& line) {
  if (!input_) return false;
  return std::fputs((line + "\n").c_str(), input_.get()) >= 0 && std::fflush(input_.get()) == 0;
}

int ChildProcess::Wait() {
  int status = 0;
  if (!pid_ || ::waitpid(std::exchange(pid_, 0), &status, 0) < 0) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void ChildProcess::Kill() {
  input_.reset();
  if (pid_) ::kill(pid_, SIGKILL);
  Wait();
}

void ChildProcess::SetFrozen(bool frozen) {
  if (!pid_) return;
  ::kill(pid_, frozen ? SIGSTOP : SIGCONT);
  if (frozen) ::waitpid(pid_, nullptr, WUNTRACED);
}

}  // namespace testing_support
