/*
 * Resolves a requested name to a real path and accepts it only inside the given folder.
 */
#include "server/patch_files.h"

#include <algorithm>

namespace server {

namespace fs = std::filesystem;

std::optional<fs::path> FileInside(const fs::path& folder, std::string_view relative) {
  if (relative.empty() || relative.front() == '/' || relative.find('\0') != std::string_view::npos)
    return std::nullopt;
  std::error_code error;
  const fs::path real = fs::canonical(folder / fs::path(relative), error);
  if (error || !fs::is_regular_file(real, error)) return std::nullopt;
  // Compares whole path components, after links and ".." are resolved: "/a/bc" is not inside
  // "/a/b".
  const auto [inFolder, inReal] = std::mismatch(folder.begin(), folder.end(), real.begin(), real.end());
  if (inFolder != folder.end()) return std::nullopt;
  return real;
}

}  // namespace server
