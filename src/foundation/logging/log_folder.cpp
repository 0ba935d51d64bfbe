/*
 * Trims a folder of log files: it gathers the ones other than the current file, sorts them oldest
 * first and removes from the front. File system errors are swallowed, so a missing folder simply
 * means nothing to do.
 */
#include "foundation/logging/log_folder.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <tuple>
#include <vector>

namespace foundation {
namespace fs = std::filesystem;
namespace {

struct LogFile {
  fs::path path;
  fs::file_time_type written;
};

// The date part and the run number of a name: "x_2.log" is ("x", 2), "x.log" is ("x", 1).
std::tuple<std::string, int, std::string> NameKey(const fs::path& file) {
  const std::string stem = file.stem().string();
  const auto cut = stem.rfind('_');
  int number = 0;
  if (cut != std::string::npos && cut + 1 < stem.size()) {
    const auto [end, error] = std::from_chars(stem.data() + cut + 1, stem.data() + stem.size(), number);
    // The digits must reach the end of the stem. In "2024.03.10_01.30.00" parsing stops at the
    // first dot after "01", so the whole stem is the date part and the number is 1.
    if (error == std::errc() && end == stem.data() + stem.size()) return {stem.substr(0, cut), number, stem};
  }
  return {stem, 1, stem};
}

}  // namespace

void KeepNewestLogFiles(const fs::path& folder, std::size_t count, const fs::path& current) {
  std::error_code ec;
  std::vector<LogFile> others;
  for (const auto& entry : fs::directory_iterator(folder, ec))
    if (entry.path().extension() == ".log" && entry.is_regular_file(ec) && !fs::equivalent(entry.path(), current, ec))
      others.push_back({entry.path(), entry.last_write_time(ec)});
  if (others.size() < count) return;
  std::ranges::sort(others, [](const LogFile& a, const LogFile& b) {
    return a.written != b.written ? a.written < b.written : NameKey(a.path) < NameKey(b.path);
  });
  // The current file takes one of the places: with count 5 and 5 others, 5 - 4 = 1 is removed. A
  // count of 0 removes all the others.
  const std::size_t excess = others.size() - (count > 0 ? count - 1 : 0);
  for (std::size_t i = 0; i < excess; ++i) fs::remove(others[i].path, ec);
}

}  // namespace foundation
