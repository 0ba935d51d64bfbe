// A fuzz target as a plain program: runs each seed file given (or each file of each folder given) and a fixed set of
// mutants of it. A C++ exception that escapes the target is a finding, as it would be under libFuzzer.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/mutations.h"
#include "support/quiet_log.h"
#include "support/target.h"

namespace {

namespace fs = std::filesystem;

// Mutants over all seeds of one run: enough to reach the error paths, few enough for a second or two.
constexpr std::size_t kMutantsPerRun = 3000;
constexpr std::size_t kLeastMutantsPerSeed = 20;

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<fs::path> Seeds(int argc, char** argv) {
  std::vector<fs::path> seeds;
  for (int i = 1; i < argc; ++i) {
    const fs::path given = argv[i];
    if (!fs::is_directory(given)) {
      seeds.push_back(given);
      continue;
    }
    for (const auto& entry : fs::directory_iterator(given))
      if (entry.is_regular_file()) seeds.push_back(entry.path());
  }
  std::ranges::sort(seeds);
  return seeds;
}

bool Run(const std::string& input, const fs::path& seed, long mutant) {
  try {
    fuzz::Target(input);
    return true;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s, mutant %ld: escaped exception: %s\n", seed.c_str(), mutant, error.what());
  } catch (...) {
    std::fprintf(stderr, "%s, mutant %ld: escaped exception\n", seed.c_str(), mutant);
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  fuzz::QuietLog();
  const std::vector<fs::path> seeds = Seeds(argc, argv);
  if (seeds.empty()) {
    std::fprintf(stderr, "usage: %s SEED_FILE_OR_FOLDER...\n", argv[0]);
    return 2;
  }
  const std::size_t perSeed = std::max(kLeastMutantsPerSeed, kMutantsPerRun / seeds.size());
  std::size_t inputs = 0, failures = 0;
  for (const fs::path& seed : seeds) {
    const std::string bytes = ReadFile(seed);
    failures += !Run(bytes, seed, -1);
    ++inputs;
    for (uint32_t number = 0; number < perSeed; ++number, ++inputs)
      failures += !Run(fuzz::Mutant(bytes, number), seed, number);
  }
  std::printf("%zu seeds, %zu inputs, %zu failures\n", seeds.size(), inputs, failures);
  return failures == 0 ? 0 : 1;
}
