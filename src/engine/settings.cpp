/*
 * Resolves named text settings from values set in code, environment variables and two JSON files.
 * The constructor loads both files into one map and needs a running engine for the data folder.
 * Get asks the environment on each call, so later changes there are seen.
 */
#include "engine/settings.h"

#include <cctype>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/files.h"
#include "engine/log.h"

namespace engine {

Settings::Settings() {
  ReadFile(ExecutableDir() / "settings.json");
  // Read second, so that it overwrites equal names.
  ReadFile(Engine::Current().GetFolders().persistentData / "settings.json");
}

std::string Settings::Get(const std::string& name, const std::string& fallback) const {
  if (const auto it = overrides_.find(name); it != overrides_.end()) return it->second;
  // A variable that is set but empty still wins over the files.
  if (const char* value = std::getenv(EnvironmentName(name).c_str())) return value;
  const auto it = fromFiles_.find(name);
  return it != fromFiles_.end() ? it->second : fallback;
}

std::string Settings::EnvironmentName(const std::string& name) {
  std::string out = "TROVIX_";
  bool afterLower = false;
  for (const unsigned char c : name) {
    // Only a capital directly after a lower-case letter starts a new word: "apiURL" becomes
    // TROVIX_API_URL.
    if (std::isupper(c) && afterLower) out += '_';
    out += std::isalnum(c) ? static_cast<char>(std::toupper(c)) : '_';
    afterLower = std::islower(c);
  }
  return out;
}

void Settings::ReadFile(const std::filesystem::path& file) {
  const auto text = files::Read(file);
  if (!text) return;
  // With exceptions off, malformed text gives a discarded value, which fails the object check
  // below.
  const auto json = nlohmann::json::parse(*text, nullptr, false);
  if (!json.is_object()) {
    Log::Error("settings file " + file.string() + " is not a JSON object");
    return;
  }
  for (const auto& [name, value] : json.items()) {
    if (value.is_string())
      fromFiles_[name] = value.get<std::string>();
    else
      Log::Error("settings file " + file.string() + ": the value of \"" + name + "\" is not a text");
  }
}

}  // namespace engine
