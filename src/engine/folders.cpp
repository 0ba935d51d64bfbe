/*
 * Works out where data lives from the environment and the executable's location, then creates the
 * writable folders on request. Default picks the root and passes it to Under, which lays out the
 * paths without touching the disk; Create must run before the folders can be relied on.
 */
#include "engine/folders.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace engine {

std::filesystem::path ExecutableDir() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::current_path() : exe.parent_path();
}

Folders Folders::Default(const std::string& appName) {
  std::filesystem::path data;
  // A variable that is set but empty counts as unset.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    data = xdg;
  else if (const char* home = std::getenv("HOME"); home && *home)
    data = std::filesystem::path(home) / ".local/share";
  else
    data = std::filesystem::temp_directory_path();
  return Under(data / appName, ExecutableDir() / "StreamingAssets");
}

Folders Folders::Under(const std::filesystem::path& root, const std::filesystem::path& streamingAssets) {
  Folders f;
  f.persistentData = root;
  f.streamingAssets = streamingAssets;
  f.temporary = root / "tmp";
  return f;
}

bool Folders::Create() const {
  namespace fs = std::filesystem;
  bool ok = true;
  for (const auto& dir : {persistentData, temporary}) {
    std::error_code ec;
    // A folder that was there before is the user's own, and so are its permissions.
    if (fs::create_directories(dir, ec)) fs::permissions(dir, fs::perms::owner_all, ec);
    // Tests the folder before the earlier result, so one failure stays recorded while the second
    // folder is still tried.
    ok = fs::is_directory(dir, ec) && ok;
  }
  return ok;
}

}  // namespace engine
