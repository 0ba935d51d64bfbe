#pragma once
// File helpers; every one reports failure by its result, never by throwing.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::files {

bool Exists(const std::filesystem::path& p);
std::optional<std::string> Read(const std::filesystem::path& p);
// Writes through a temporary file renamed into place, so a reader never sees half a file.
bool Write(const std::filesystem::path& p, std::string_view data);
bool Move(const std::filesystem::path& from, const std::filesystem::path& to);
bool Delete(const std::filesystem::path& p);
bool MakeDirs(const std::filesystem::path& p);

}  // namespace engine::files
