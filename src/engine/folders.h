#pragma once
// The folders the engine reads and writes.
#include <filesystem>

namespace engine {

struct Folders {
  std::filesystem::path persistentData;   // player data, logs, downloads
  std::filesystem::path streamingAssets;  // packed bundles shipped beside the binary
  std::filesystem::path temporary;

  // XDG data home (or ~/.local/share) under the app name; bundles in "StreamingAssets" beside the binary.
  static Folders Default(const std::string& appName);
  // Everything below one root folder; for tests and --data-dir.
  static Folders Under(const std::filesystem::path& root, const std::filesystem::path& streamingAssets);
  // Creates the persistent and temporary folders (owner-only); false if either could not be made.
  bool Create() const;
};

// The folder that holds the running executable.
std::filesystem::path ExecutableDir();

}  // namespace engine
