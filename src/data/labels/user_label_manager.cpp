#include "data/labels/user_label_manager.h"

#include <algorithm>

namespace data {

bool UserLabelManager::AddFilter(std::unique_ptr<IUserLabelFilter> filter) {
  const std::string name = filter->Name();
  return filters_.try_emplace(name, std::move(filter)).second;
}

bool UserLabelManager::AddRule(UserRule rule) {
  const std::string name = rule.Name();
  return rules_.try_emplace(name, std::move(rule)).second;
}

void UserLabelManager::Clear() {
  labels_.Clear();
  filters_.clear();
  rules_.clear();
  groups_.clear();
}

void UserLabelManager::FetchLabels(std::span<const UserLabelGetter> getters) {
  for (const UserLabelGetter& getter : getters) labels_.SetValue(getter.Field, getter.Get());
}

bool UserLabelManager::CheckMatch(const std::vector<std::string>& includeFilters,
                                  const std::vector<std::string>& excludeFilters) const {
  const auto allGive = [this](const std::vector<std::string>& names, bool result) {
    return std::ranges::all_of(names, [&](const std::string& name) {
      const auto filter = filters_.find(name);
      return filter != filters_.end() && filter->second->CheckPass(labels_) == result;
    });
  };
  return allGive(includeFilters, true) && allGive(excludeFilters, false);
}

void UserLabelManager::RefreshMatchedRule() {
  matchedRule_.reset();
  const UserGroup* best = nullptr;
  for (const UserGroup& group : groups_) {
    if (best && group.Priority < best->Priority) continue;
    if (CheckMatch(group.IncludedFilters, group.ExcludedFilters)) best = &group;
  }
  if (!best) return;
  if (const auto rule = rules_.find(best->RuleName); rule != rules_.end()) matchedRule_ = rule->second;
}

}  // namespace data
