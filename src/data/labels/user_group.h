#pragma once
#include <string>
#include <vector>

namespace data {

// A player segment: those who pass every included filter and no excluded one.
struct UserGroup {
  std::vector<std::string> IncludedFilters;
  std::vector<std::string> ExcludedFilters;
  int Priority = 0;
  std::string RuleName;

  void AddIncludedFilter(std::string name) { IncludedFilters.push_back(std::move(name)); }
  void AddExcludedFilter(std::string name) { ExcludedFilters.push_back(std::move(name)); }
};

}  // namespace data
