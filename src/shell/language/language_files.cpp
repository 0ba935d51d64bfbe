/*
 * Converts the JSON files of the language folder into a LanguageList or a LanguageTable. The Load
 * functions fetch the parsed file and pass it to the Read functions, which visit its members
 * through ForEachMember. An exception in one member is caught there, so the readers can use
 * throwing accessors and the remaining entries are still read.
 */
#include "shell/language/language_files.h"

#include <functional>

#include <nlohmann/json.hpp>

#include "data/config/data_cfg.h"
#include "engine/log.h"
#include "foundation/text/format.h"
#include "foundation/text/strings.h"
#include "shell/assets/json_text.h"

namespace shell {
namespace {

using nlohmann::json;

constexpr const char* kFolder = "config/language/";

using MemberReader = std::function<void(const std::string&, const json&)>;

// False when the file as a whole is unusable.
bool ForEachMember(const std::string& file, const json& root, const MemberReader& read) {
  // This is the sole case that returns false; bad entries alone do not make the file fail.
  if (!root.is_object()) {
    engine::Log::Error(foundation::Format("{0}{1} is not a JSON object", kFolder, file));
    return false;
  }
  for (const auto& [key, member] : root.items()) {
    try {
      read(key, member);
    } catch (const std::exception& e) {
      engine::Log::Error(foundation::Format("{0}{1}: bad entry {2}: {3}", kFolder, file, key, e.what()));
    }
  }
  return true;
}

std::string Unescape(const std::string& value) {
  return foundation::Replace(foundation::Replace(value, "\\u3000", "\u3000"), "\\n", "\n");
}

}  // namespace

LanguageList LoadLanguageList() {
  const std::optional<json> root = data::DataCfg::LoadJson("LanguageConfig", kFolder);
  return root ? ReadLanguageList(*root) : LanguageList{};
}

LanguageList ReadLanguageList(const json& root) {
  LanguageList list;
  ForEachMember("LanguageConfig", root, [&](const std::string& key, const json& entry) {
    // A missing name throws, which drops the entry before anything is stored.
    const auto name = entry.at("name").get<std::string>();
    const int index = IntMember(entry, "index", 0);
    const std::string describe = entry.value("describe", name);
    // The entry's name is the map key, not its JSON key, so a later entry with the same name
    // replaces the earlier one.
    list.byName[name] = {index, name, describe};
    // The JSON key "Default" marks the default language.
    if (key == "Default") list.defaultName = name;
  });
  return list;
}

std::optional<LanguageTable> LoadLanguageTable(const std::string& language) {
  const std::optional<json> root = data::DataCfg::LoadJson(language, kFolder);
  return root ? ReadLanguageTable(*root, language) : std::nullopt;
}

std::optional<LanguageTable> ReadLanguageTable(const json& root, const std::string& file) {
  LanguageTable table;
  const bool loaded = ForEachMember(file, root, [&](const std::string& key, const json& entry) {
    const int fontSize = IntMember(entry, "fontSize", -1), fontIndex = IntMember(entry, "fontIndex", -1);
    table[key] = {Unescape(entry.at("value").get<std::string>()), fontSize, fontIndex};
  });
  // A table whose entries were all bad is returned empty, not as nullopt.
  if (!loaded) return std::nullopt;
  return table;
}

}  // namespace shell
