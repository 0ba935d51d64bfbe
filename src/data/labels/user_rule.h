#pragma once
// The configuration paths that one player segment reads from elsewhere.
#include <map>
#include <optional>
#include <string>

namespace data {

class UserRule {
 public:
  explicit UserRule(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  // False when the rule already replaces `origin`.
  bool AddReplacement(const std::string& origin, const std::string& replace) {
    return replacements_.emplace(origin, replace).second;
  }
  std::optional<std::string> GetReplacement(const std::string& origin) const {
    const auto it = replacements_.find(origin);
    return it == replacements_.end() ? std::nullopt : std::optional(it->second);
  }

 private:
  std::string name_;
  std::map<std::string, std::string> replacements_;
};

}  // namespace data
