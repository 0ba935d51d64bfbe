#pragma once
// What another connection reads of a key of the player's store: what a start after a kill at this moment would find.
#include <filesystem>
#include <string>

namespace testing_support {

// The stored value as text; "none" when the key is absent or the file cannot be read.
std::string Committed(const std::filesystem::path& file, const std::string& key);

}  // namespace testing_support
