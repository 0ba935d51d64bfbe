#pragma once
// Files in this application version's folder under the player's data folder.
// Reads and writes that fail throw std::runtime_error.
#include <string>
#include <string_view>

namespace foundation::Util {

class File {
 public:
  static std::string GetPath(std::string_view name);
  static bool IsExistsByLoc(std::string_view name);
  static std::string ReadLocalText(std::string_view name);
  static void WriteLocalText(std::string_view name, std::string_view body);
  // Any path; its folders are made.
  static void WriteFile(const std::string& path, std::string_view body);
};

}  // namespace foundation::Util
