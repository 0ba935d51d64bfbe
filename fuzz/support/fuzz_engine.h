#pragma once
// A headless engine for targets whose parsers reach the engine's services. Made at the first call over a fresh
// temporary folder, it lives until the program ends.
#include <filesystem>

namespace engine {
class Engine;
}

namespace fuzz {

engine::Engine& TheEngine();
// A folder of the engine's, for files a target makes.
const std::filesystem::path& ScratchFolder();

}  // namespace fuzz
