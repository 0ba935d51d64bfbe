// The programs that tests start (the game service, game clients, the display server) never outlive the test.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "support/child_process.h"

namespace {

using testing_support::BuiltProgram;
using testing_support::ChildProcess;

// Whether that process still runs the program: neither gone nor a zombie waiting to be reaped.
bool Runs(pid_t pid, const std::string& program) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string id, name, state;
  return stat >> id >> name >> state && name == "(" + program + ")" && state != "Z";
}

// Left running, the program would hold the test's output open, and ctest would wait for its time-out.
TEST(ChildProcesses, DieWithATestThatCrashesWhileTheyRun) {
  ChildProcess test({BuiltProgram("dying_parent"), "/bin/sleep", "600"});
  const std::optional<std::string> line = test.ReadLine();
  ASSERT_TRUE(line) << "the crashing test started nothing";
  const pid_t program = std::stoi(*line);
  EXPECT_EQ(test.Wait(), -1) << "it aborts";
  for (int i = 0; i < 500 && Runs(program, "sleep"); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_FALSE(Runs(program, "sleep")) << "the program outlived the test that started it";
  if (Runs(program, "sleep")) ::kill(program, SIGKILL);
}

TEST(ChildProcesses, StartByNameOnThePathAndSayWhenTheyCannotStart) {
  EXPECT_EQ(ChildProcess({"sh", "-c", "exit 3"}).Wait(), 3);
  EXPECT_THROW(ChildProcess({"/nonexistent/program"}), std::runtime_error);
  EXPECT_THROW(ChildProcess({"no-such-program-on-the-path"}), std::runtime_error);
  EXPECT_THROW(ChildProcess({"/bin/true"}, {}, "/nonexistent/folder/errors.txt"), std::runtime_error);
}

}  // namespace
