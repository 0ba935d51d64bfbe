#pragma once
// The player's segment and the configuration-path rule matched from it.
#include <optional>
#include <string>

#include "data/labels/user_rule.h"
#include "engine/services.h"

namespace data {

class UserLabelManager {
 public:
  static UserLabelManager& Instance() { return engine::Service<UserLabelManager>(); }

  // Null until a rule has matched.
  const UserRule* MatchedRule() const { return matchedRule_ ? &*matchedRule_ : nullptr; }
  void SetMatchedRule(std::optional<UserRule> rule) { matchedRule_ = std::move(rule); }
  // The matched rule's replacement for exactly `origin`, else `origin` itself.
  std::string GetReplacement(const std::string& origin) const {
    return matchedRule_ ? matchedRule_->GetReplacement(origin).value_or(origin) : origin;
  }

 private:
  std::optional<UserRule> matchedRule_;
};

}  // namespace data
