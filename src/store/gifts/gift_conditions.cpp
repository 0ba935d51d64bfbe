// The pop conditions: groups of label filters that a gift lists in an AND list and an OR list.
#include <algorithm>

#include "data/config/config_manager.h"
#include "engine/log.h"
#include "foundation/text/format.h"
#include "foundation/text/parse.h"
#include "store/gifts/gift_manager.h"

namespace store {
namespace {

// Converts all targets or none: the first one that does not parse gives nullopt. An empty list
// converts to an empty vector, which counts as success.
template <class T>
std::optional<std::vector<T>> Convert(const std::vector<std::string>& targets,
                                      std::optional<T> (*parse)(std::string_view)) {
  std::vector<T> values;
  for (const std::string& target : targets) {
    const std::optional<T> value = parse(target);
    if (!value) return std::nullopt;
    values.push_back(*value);
  }
  return values;
}

// These wrappers have exactly the signature that Convert takes as a function pointer.
std::optional<int> ParseInt(std::string_view text) { return foundation::TryParseInt(text); }
std::optional<float> ParseFloat(std::string_view text) { return foundation::TryParseFloat(text); }

// Null, with the reason, when a target does not convert.
std::unique_ptr<data::IUserLabelFilter> BuildFilter(const GiftPopConditionFilter& row, std::string& error) {
  if (row.Type == "String")
    return std::make_unique<data::StringLabelFilter>(row.Name, row.Field, row.Targets, row.Method);
  // "String" and "Int32" are matched exactly; a row of another type is read as a decimal filter.
  // `error` first holds only the kind of number and is then built into the full message, which is
  // reached only after a failed conversion.
  if (row.Type == "Int32") {
    if (auto targets = Convert<int>(row.Targets, &ParseInt))
      return std::make_unique<data::IntegerLabelFilter>(row.Name, row.Field, std::move(*targets), row.Method);
    error = "Int32";
  } else {
    if (auto targets = Convert<float>(row.Targets, &ParseFloat))
      return std::make_unique<data::FloatLabelFilter>(row.Name, row.Field, std::move(*targets), row.Method);
    error = "decimal";
  }
  error = "GiftPopConditionFilter Id " + std::to_string(row.Id) + " (" + row.Name + "): a target is not an " + error +
          " number";
  return nullptr;
}

}  // namespace

void GiftManager::AddPopConditionGroups() {
  // The map points into the config's rows and copies nothing, so it has to be built again if those
  // rows are ever replaced. When two rows share a Rule, the later one wins.
  groups_.clear();
  for (const GiftPopConditionGroup& row : data::ConfigManager::GetConfigOrEmpty<GiftPopConditionGroupConfig>().Rows())
    groups_[row.Rule] = &row;
}

void GiftManager::AddPropConditionFilters() {
  filters_.clear();
  for (const GiftPopConditionFilter& row :
       data::ConfigManager::GetConfigOrEmpty<GiftPopConditionFilterConfig>().Rows()) {
    std::string error;
    // Names are the keys by which groups refer to filters, so a repeated name is treated as a bad
    // row and does not replace the first filter.
    if (filters_.contains(row.Name)) {
      error = "GiftPopConditionFilter Id " + std::to_string(row.Id) + ": the name " + row.Name + " is used before";
    } else if (auto filter = BuildFilter(row, error)) {
      filters_.emplace(row.Name, std::move(filter));
      continue;
    }
    // The filters before the bad row stay; the rows after it are not added.
    engine::Log::Error(foundation::Format("add prop condition filters error. {0}", error));
    // Filters missing after this stop make CheckMatch fail for the groups that name them, whether
    // as required or as excluded.
    return;
  }
}

// Has to run before conditions are checked, since the lookups below read the two maps filled here.
void GiftManager::InitPropCondition() {
  AddPopConditionGroups();
  AddPropConditionFilters();
}

const GiftPopConditionGroup* GiftManager::GetGiftPopConditionGroupConfig(const std::string& ruleName) {
  const auto it = groups_.find(ruleName);
  return it == groups_.end() ? nullptr : it->second;
}

bool GiftManager::CheckMeetPopConditions(const Gift& giftConfig) {
  const auto group = [this](const std::string& name) {
    const GiftPopConditionGroup* found = GetGiftPopConditionGroupConfig(name);
    if (!found) engine::Log::Error("meet pop conditions error. no find group. ruleName：" + name);
    return found;
  };
  // The AND groups are merged into one pair of lists. With group A requiring x and excluding y,
  // and group B requiring z, the gift needs x and z to pass and y to fail.
  std::vector<std::string> required, excluded;
  for (const std::string& name : giftConfig.PopAndConditions)
    if (const GiftPopConditionGroup* found = group(name)) {
      required.insert(required.end(), found->FiltersRequired.begin(), found->FiltersRequired.end());
      excluded.insert(excluded.end(), found->FiltersExcluded.begin(), found->FiltersExcluded.end());
    }
  const bool andPart = CheckMatch(giftConfig, required, excluded);
  // Stays true for an empty OR list, so a gift without OR groups depends on its AND groups alone.
  bool orPart = true;
  for (const std::string& name : giftConfig.PopOrConditions) {
    const GiftPopConditionGroup* found = group(name);
    if (!found) continue;
    // Unlike the AND groups, each OR group is tested by itself, and the first match ends the
    // search.
    orPart = CheckMatch(giftConfig, found->FiltersRequired, found->FiltersExcluded);
    if (orPart) break;
  }
  return andPart && orPart;
}

bool GiftManager::CheckMatch(const Gift& giftConfig, const std::vector<std::string>& required,
                             const std::vector<std::string>& excluded) {
  // Gives three answers: passed, failed, or nullopt for an unknown filter. nullopt equals neither
  // true nor false, so an unknown name fails the match in both loops below.
  const auto passes = [&](const std::string& name) -> std::optional<bool> {
    const auto it = filters_.find(name);
    if (it == filters_.end()) return std::nullopt;
    // The label is read anew before each test, so the filter sees the current counter and not a
    // value left in `labels_` by an earlier check.
    RefreshPropConditionLabels(giftConfig, it->second->Field());
    return it->second->CheckPass(labels_);
  };
  for (const std::string& name : required)
    if (passes(name) != true) return false;
  for (const std::string& name : excluded)
    if (passes(name) != false) return false;
  return true;
}

const GiftLabelGetter* GiftManager::GetMethodInfo(const std::string& label) {
  if (const auto cached = methodInfos_.find(label); cached != methodInfos_.end()) return cached->second;
  std::string name = "Get" + label;
  // Turns a label into a getter's name: "Daily_Pass_Level" becomes "GetDailyPassLevel".
  std::erase(name, '_');
  const GiftLabelGetter* getter = GiftPopConditionLabelGetters::GetMethodInfo(name);
  // Only hits are cached; an unknown label is looked up again each time. The cached pointers stay
  // valid because the getter table is a static that is never changed.
  if (getter) methodInfos_[label] = getter;
  return getter;
}

void GiftManager::RefreshPropConditionLabels(const Gift& giftConfig, const std::string& label) {
  const GiftLabelGetter* getter = GetMethodInfo(label);
  if (!getter) {
    engine::Log::Error("refresh prop condition labels error: no find method " + label);
    return;
  }
  if (!getter->Attribute) {
    engine::Log::Error("refresh prop condition labels error: no add attribute");
    return;
  }
  // The value is stored under the attribute's field, not under `label`. The lookup ignores
  // underscores, so the two could be spelled differently. Getters that do not ask for the gift id
  // receive 0.
  labels_.SetValue(getter->Attribute->Field, getter->Invoke(getter->Attribute->IsNeedGiftId ? giftConfig.Id : 0));
}

}  // namespace store
