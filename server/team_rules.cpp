#include "server/team_rules.h"

#include <algorithm>
#include <charconv>

namespace server {
namespace {

constexpr std::size_t kMaxNameLength = 20;
constexpr std::size_t kMaxDescriptionLength = 100;
constexpr int kBadgeCount = 68;
constexpr int64_t kMaxRequiredLevel = 10000;
constexpr int64_t kRequiredLevelStep = 50;

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsBadge(std::string_view badge) {
  constexpr std::string_view kPrefix = "team-icon-";
  if (!badge.starts_with(kPrefix) || badge.size() == kPrefix.size() || badge[kPrefix.size()] == '0') return false;
  int number = 0;
  const char* end = badge.data() + badge.size();
  const auto [stop, error] = std::from_chars(badge.data() + kPrefix.size(), end, number);
  return error == std::errc() && stop == end && number >= 1 && number <= kBadgeCount;
}

}  // namespace

bool ContainsIgnoringAsciiCase(std::string_view text, std::string_view part) {
  const auto same = [](char a, char b) { return Lower(a) == Lower(b); };
  return std::search(text.begin(), text.end(), part.begin(), part.end(), same) != text.end() || part.empty();
}

std::optional<std::size_t> CodePoints(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++count) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
    if (length == 0 || i + length > text.size()) return std::nullopt;
    for (std::size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2) return std::nullopt;
    i += length;
  }
  return count;
}

std::optional<std::string> TeamFieldsFault(const Teams::TeamFields& fields) {
  const auto name = CodePoints(fields.name);
  if (!name || *name == 0 || *name > kMaxNameLength) return "the name must have 1 to 20 characters";
  const auto description = CodePoints(fields.description);
  if (!description || *description > kMaxDescriptionLength) return "the description may have 100 characters";
  if (!IsBadge(fields.badge)) return "the badge must be team-icon-1 to team-icon-68";
  if (fields.type != "Open" && fields.type != "Close") return "the type must be Open or Close";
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
