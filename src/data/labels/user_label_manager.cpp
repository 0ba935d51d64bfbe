/*
 * Works out which rule applies to the player. FetchLabels stores the label values, CheckMatch runs
 * the registered filters over them, and RefreshMatchedRule copies the rule of the winning group.
 * Filters, rules and groups must therefore be registered, and the labels fetched, before the match
 * is made.
 */
#include "data/labels/user_label_manager.h"

#include <algorithm>

#include "data/ports/label_override_port.h"
#include "engine/log.h"
#include "foundation/text/parse.h"

namespace data {

bool UserLabelManager::AddFilter(std::unique_ptr<IUserLabelFilter> filter) {
  const std::string name = filter->Name();
  return filters_.try_emplace(name, std::move(filter)).second;
}

bool UserLabelManager::AddRule(UserRule rule) {
  // Copied first, because moving the rule may empty its own name. A taken name keeps the earlier
  // rule.
  const std::string name = rule.Name();
  return rules_.try_emplace(name, std::move(rule)).second;
}

void UserLabelManager::Clear() {
  labels_.Clear();
  filters_.clear();
  rules_.clear();
  groups_.clear();
}

std::optional<LabelValue> ConvertLabel(const std::string& text, const std::string& typeName) {
  if (typeName == "String") return LabelValue(text);
  if (typeName == "Int32") {
    if (const auto number = foundation::TryParseInt(text)) return LabelValue(*number);
  } else if (typeName == "Single") {
    if (const auto real = foundation::TryParseFloat(text)) return LabelValue(*real);
  }
  return std::nullopt;
}

void UserLabelManager::FetchLabels(std::span<const UserLabelGetter> getters) {
  const auto& overrides = engine::Service<LabelOverridePort>();
  for (const UserLabelGetter& getter : getters) {
    LabelValue value = getter.Get();
    if (const auto stored = overrides.StoredOverride(getter.Field)) {
      // A failed conversion, which includes an unknown type name, keeps the getter's value: "abc"
      // for an Int32 label is logged and ignored.
      if (auto converted = ConvertLabel(*stored, getter.TypeName))
        value = std::move(*converted);
      else
        engine::Log::Error(std::string("UserLabel: the override of ") + getter.Field + " is no " + getter.TypeName +
                           ": " + *stored);
    }
    labels_.SetValue(getter.Field, std::move(value));
  }
}

bool UserLabelManager::CheckMatch(const std::vector<std::string>& includeFilters,
                                  const std::vector<std::string>& excludeFilters) const {
  const auto allGive = [this](const std::vector<std::string>& names, bool result) {
    return std::ranges::all_of(names, [&](const std::string& name) {
      const auto filter = filters_.find(name);
      return filter != filters_.end() && filter->second->CheckPass(labels_) == result;
    });
  };
  // An empty list passes, so a group without filters matches every player.
  return allGive(includeFilters, true) && allGive(excludeFilters, false);
}

void UserLabelManager::RefreshMatchedRule() {
  matchedRule_.reset();
  const UserGroup* best = nullptr;
  for (const UserGroup& group : groups_) {
    // Only a strictly lower priority is skipped: with matching groups of 5, 7 and 7, the third
    // wins.
    if (best && group.Priority < best->Priority) continue;
    if (CheckMatch(group.IncludedFilters, group.ExcludedFilters)) best = &group;
  }
  if (!best) return;
  // When the winning group names an unregistered rule, nothing is matched; no lower group is tried
  // instead.
  if (const auto rule = rules_.find(best->RuleName); rule != rules_.end()) matchedRule_ = rule->second;
}

}  // namespace data
