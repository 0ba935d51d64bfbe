// A test that crashes while a program it started runs: starts the program its arguments name as tests do, prints
// that program's process id and aborts.
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/child_process.h"

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const rlimit noCore{0, 0};
  ::setrlimit(RLIMIT_CORE, &noCore);
  testing_support::ChildProcess program(std::vector<std::string>(argv + 1, argv + argc));
  std::printf("%d\n", program.Pid());
  std::fflush(stdout);
  std::abort();
}
