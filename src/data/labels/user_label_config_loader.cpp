/*
 * Reads the configuration and registers its filters, groups and rules, in that order. The loaders
 * report a bad entry by throwing, and LoadList catches the exception, logs its position and
 * returns false, which keeps the later lists from loading.
 */
#include "data/labels/user_label_config_loader.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "data/config/data_cfg.h"
#include "data/labels/user_label_manager.h"
#include "engine/log.h"
#include "foundation/text/format.h"
#include "foundation/text/parse.h"
#include "shell/assets/json_text.h"

namespace data {
namespace {

using nlohmann::json;
using Texts = std::vector<std::string>;

constexpr const char* kFile = "UserGroupConfig";

// Turns a refused registration into an exception, so that LoadList logs it like any malformed
// entry.
void RequireNewName(bool added) {
  if (!added) throw std::runtime_error("the name is used twice");
}

void LoadFilter(const json& entry) {
  const std::string name = entry.at("name");
  const std::string field = entry.at("field");
  const std::string method = entry.value("method", "");
  Texts targets;
  // Targets may be written as numbers or strings: 5 and "5" both become the text "5". Asking for
  // an array makes any other JSON type throw.
  for (const json& target : entry.at("targets").get<json::array_t>()) {
    targets.push_back(target.is_number() ? target.dump() : target.get<std::string>());
  }
  std::unique_ptr<IUserLabelFilter> filter;
  // Every type but "String", a missing one included, makes an integer filter.
  if (entry.value("type", "") == "String") {
    filter = std::make_unique<StringLabelFilter>(name, field, std::move(targets), method);
  } else {
    std::vector<int> numbers;
    for (const std::string& target : targets) numbers.push_back(foundation::ParseInt(target));
    filter = std::make_unique<IntegerLabelFilter>(name, field, std::move(numbers), method);
  }
  RequireNewName(UserLabelManager::Instance().AddFilter(std::move(filter)));
}

void LoadGroup(const json& entry) {
  UserGroup group;
  // Both filter lists must be present, even when empty, because at() throws on a missing key.
  entry.at("filters-required").get_to(group.IncludedFilters);
  entry.at("filters-excluded").get_to(group.ExcludedFilters);
  group.Priority = shell::IntMember(entry, "priority", 0);
  entry.at("rule").get_to(group.RuleName);
  UserLabelManager::Instance().AddGroup(std::move(group));
}

void LoadRule(const json& entry) {
  UserRule rule(entry.at("name").get<std::string>());
  // The rule is registered only after this loop, so a replacement that isn't a string leaves no
  // half-filled rule behind.
  for (const auto& [origin, replacement] : entry.at("replacements").get<json::object_t>()) {
    rule.AddReplacement(origin, replacement.get<std::string>());
  }
  RequireNewName(UserLabelManager::Instance().AddRule(std::move(rule)));
}

bool LoadList(const json& config, const char* list, void (*load)(const json&)) {
  // Declared outside the try block so that the handler can report it. It advances only after a
  // successful load: when the third filter fails, the log says filters[2]. It is also 0 when the
  // list itself is missing or not an array.
  int index = 0;
  try {
    for (const json& entry : config.at(list).get_ref<const json::array_t&>()) {
      load(entry);
      ++index;
    }
    return true;
  } catch (const std::exception& error) {
    engine::Log::Error(foundation::Format("{0}: {1}[{2}]: {3}", kFile, list, index, error.what()));
    return false;
  }
}

}  // namespace

void UserLabelConfigLoader::LoadConfig() {
  if (const auto config = DataCfg::LoadJson(kFile)) LoadConfig(*config);
}

void UserLabelConfigLoader::LoadConfig(const json& config) {
  if (LoadList(config, "filters", LoadFilter) && LoadList(config, "groups", LoadGroup)) {
    LoadList(config, "rules", LoadRule);
  }
}

}  // namespace data
