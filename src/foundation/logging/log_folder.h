#pragma once
// The folder of the run files: only the newest few stay.
#include <cstddef>
#include <filesystem>

namespace foundation {

// Removes the least recently written ".log" files of the folder until `count` are left; `current` always stays.
// Files written at the same moment go by name: "2024.03.10_01.30.00.log", then "..._2.log", ... "..._10.log".
void KeepNewestLogFiles(const std::filesystem::path& folder, std::size_t count, const std::filesystem::path& current);

}  // namespace foundation
