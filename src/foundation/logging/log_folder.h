#pragma once
// The folder of the run files: only the newest few stay.
#include <cstddef>
#include <filesystem>

namespace foundation {

// Removes the oldest ".log" files of the folder until `count` are left; `current` always stays.
// Names are dates ("2024.03.10_01.30.00.log", then "..._2.log" for a second run in that second), so their order is age.
void KeepNewestLogFiles(const std::filesystem::path& folder, std::size_t count, const std::filesystem::path& current);

}  // namespace foundation
