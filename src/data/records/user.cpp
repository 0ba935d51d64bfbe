/*
 * Puts rules on top of the generated setters, for the highest challenged level and the monthly
 * stars.
 */
#include "data/records/user.h"

#include <algorithm>

namespace data {

void User::UpdateMaxChallengedLevel(int level) { SetMaxChallengedLevel(std::max(MaxChallengedLevel(), level)); }

int User::GetMonthIssueSumStar(const std::string& key) const { return CountOf(MonthIssueSumStar_(), key); }

void User::AddMonthIssueSumStar(int addCount) {
  // With 12 stars stored for the month, adding 5 writes 17.
  if (!MonthIssue().empty()) SetMonthIssueSumStar_(MonthIssue(), GetMonthIssueSumStar(MonthIssue()) + addCount);
}

void User::SetMonthIssue(const std::string& monthIssue) {
  // The qualified call reaches the inherited setter; unqualified, this method would call itself
  // without end.
  if (!monthIssue.empty()) IUser::SetMonthIssue(monthIssue);
}

}  // namespace data
