/*
 * Checks a team's fields in turn and reports the first one that breaks its rule, and maps two
 * exact sort texts to the sign that orders members by level.
 */
#include "server/team_rules.h"

#include <algorithm>
#include <charconv>

#include "server/text_rules.h"

namespace server {
namespace {

constexpr int kBadgeCount = 68;
constexpr int64_t kMaxRequiredLevel = 10000;
constexpr int64_t kRequiredLevelStep = 50;

bool IsBadge(std::string_view badge) {
  constexpr std::string_view kPrefix = "team-icon-";
  // A leading zero is refused so that each badge has one spelling: team-icon-7 passes,
  // team-icon-07 does not.
  if (!badge.starts_with(kPrefix) || badge.size() == kPrefix.size() || badge[kPrefix.size()] == '0') return false;
  int number = 0;
  const char* end = badge.data() + badge.size();
  const auto [stop, error] = std::from_chars(badge.data() + kPrefix.size(), end, number);
  // team-icon-7x stops before the end, and a number too large for an int sets the error.
  return error == std::errc() && stop == end && number >= 1 && number <= kBadgeCount;
}

}  // namespace

std::optional<std::string> TeamFieldsFault(const Teams::TeamFields& fields) {
  if (auto fault = NameFault("the name", fields.name, kTeamNameLength)) return fault;
  const auto description = CodePoints(fields.description);
  if (!description || *description > kDescriptionLength) return "the description may have 100 characters";
  if (!IsBadge(fields.badge)) return "the badge must be team-icon-1 to team-icon-68";
  if (fields.type != "Open" && fields.type != "Close") return "the type must be Open or Close";
  // 150 passes, 125 fails the step.
  if (fields.requiredLevel < 0 || fields.requiredLevel > kMaxRequiredLevel ||
      fields.requiredLevel % kRequiredLevelStep != 0)
    return "the required level must be a multiple of 50 from 0 to 10000";
  return std::nullopt;
}

std::optional<Teams::LevelOrder> LeaderSort(std::string_view text) {
  if (text == "{'User.maxlv':-1}") return -1;
  if (text == "{'User.maxlv':1}") return 1;
  return std::nullopt;
}

}  // namespace server
