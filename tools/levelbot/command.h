#pragma once
#include <iosfwd>
#include <string>
#include <vector>

namespace levelbot {

// levelbot --levels A-B --seeds K [--policy greedy|random] [--move-seconds S]
// Answers the exit code: 1 after a model error or a broken invariant, 2 for bad arguments.
int RunCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace levelbot
