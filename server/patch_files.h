#pragma once
// Which file a patch request names.
#include <filesystem>
#include <optional>
#include <string_view>

namespace server {

// The real path of the regular file at `relative` below `folder`, a real path itself; nothing when the
// name holds a NUL, is absolute, or the file or a link on its way leads outside the folder.
std::optional<std::filesystem::path> FileInside(const std::filesystem::path& folder, std::string_view relative);

}  // namespace server
