#pragma once
// Reads the localisation files. A missing or broken file or entry is logged by name and left out.
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "shell/language/language_data.h"

namespace shell {

struct LanguageList {
  std::map<std::string, ConfigurationData> byName;
  std::optional<std::string> defaultName;
};
using LanguageTable = std::map<std::string, LanguageData>;

LanguageList LoadLanguageList();
// The escapes of the values are resolved.
std::optional<LanguageTable> LoadLanguageTable(const std::string& language);
// The same from the parsed file `file`.
LanguageList ReadLanguageList(const nlohmann::json& root);
std::optional<LanguageTable> ReadLanguageTable(const nlohmann::json& root, const std::string& file);

}  // namespace shell
