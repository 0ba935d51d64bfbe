#pragma once
// The player's segment and the configuration-path rule matched from it.
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/labels/label_filters.h"
#include "data/labels/user_group.h"
#include "data/labels/user_rule.h"
#include "engine/services.h"

namespace data {

struct UserLabelGetter {
  const char* Field;
  const char* TypeName;  // of the value: "String", "Int32" or "Single"
  LabelValue (*Get)();
};

// The text converted to the type named; nothing when it does not convert.
std::optional<LabelValue> ConvertLabel(const std::string& text, const std::string& typeName);

class UserLabelManager {
 public:
  static UserLabelManager& Instance() { return engine::Service<UserLabelManager>(); }

  // False when the name is taken.
  bool AddFilter(std::unique_ptr<IUserLabelFilter> filter);
  bool AddRule(UserRule rule);
  void AddGroup(UserGroup group) { groups_.push_back(std::move(group)); }
  // Empties everything but the matched rule, which stays in force until the next match.
  void Clear();

  // A stored override (LabelOverridePort) stands in for a getter's value; one that does not convert is logged.
  void FetchLabels(std::span<const UserLabelGetter> getters);
  // Takes the rule of the matching group of highest priority; of equals, the one listed last.
  void RefreshMatchedRule();
  // A name that is not registered fails the whole check.
  bool CheckMatch(const std::vector<std::string>& includeFilters, const std::vector<std::string>& excludeFilters) const;

  const std::map<std::string, std::unique_ptr<IUserLabelFilter>>& Filters() const { return filters_; }
  const std::map<std::string, UserRule>& Rules() const { return rules_; }
  const std::vector<UserGroup>& Groups() const { return groups_; }
  const UserLabels& Labels() const { return labels_; }
  LabelValue GetFieldValue(const std::string& field) const { return labels_.GetLabel(field); }
  template <class T>
  T GetFieldValue(const std::string& field) const {
    return labels_.TryGetLabel<T>(field).value_or(T{});
  }

  // Null until a rule has matched.
  const UserRule* MatchedRule() const { return matchedRule_ ? &*matchedRule_ : nullptr; }
  void SetMatchedRule(std::optional<UserRule> rule) { matchedRule_ = std::move(rule); }
  // The matched rule's replacement for exactly `origin`, else `origin` itself.
  std::string GetReplacement(const std::string& origin) const {
    return matchedRule_ ? matchedRule_->GetReplacement(origin).value_or(origin) : origin;
  }

 private:
  std::map<std::string, std::unique_ptr<IUserLabelFilter>> filters_;
  std::map<std::string, UserRule> rules_;
  std::vector<UserGroup> groups_;
  UserLabels labels_;
  std::optional<UserRule> matchedRule_;
};

}  // namespace data
