#include "support/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <utility>

#include "engine/folders.h"

namespace testing_support {

std::filesystem::path BuiltProgram(const std::string& name) {
  return engine::ExecutableDir().parent_path() / "bin" / name;
}

ChildProcess::ChildProcess(std::vector<std::string> arguments, std::vector<std::string> extraEnvironment,
                           const std::filesystem::path& errorFile, bool withInput) {
  std::vector<char*> argv, envp;
  for (auto& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  for (auto& entry : extraEnvironment) envp.push_back(entry.data());
  for (char** entry = environ; *entry; ++entry) envp.push_back(*entry);
  envp.push_back(nullptr);

  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
  output_.reset(::fdopen(ends[0], "r"));
  posix_spawn_file_actions_t actions;
  ::posix_spawn_file_actions_init(&actions);
  ::posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  int inputEnds[2] = {-1, -1};
  if (withInput) {
    if (::pipe2(inputEnds, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    input_.reset(::fdopen(inputEnds[1], "w"));
    ::posix_spawn_file_actions_adddup2(&actions, inputEnds[0], STDIN_FILENO);
  }
  if (!errorFile.empty())
    ::posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
  const int error = ::posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data());
  ::posix_spawn_file_actions_destroy(&actions);
  ::close(ends[1]);
  if (withInput) ::close(inputEnds[0]);
  if (error) throw std::runtime_error("cannot start " + arguments[0]);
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
