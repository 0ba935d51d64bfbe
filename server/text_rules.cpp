/*
 * Turns the shared text checks into messages that name the request's key; an empty optional means
 * that the text passes.
 */
#include "server/text_rules.h"

namespace server {

namespace texts = foundation::service_texts;

std::string BoundedName(std::string_view text, std::size_t limit) { return texts::BoundedName(text, limit); }

std::optional<std::string> NameFault(std::string_view key, std::string_view text, std::size_t limit,
                                     bool mayBeEmpty) {
  const auto fault = texts::CheckName(text, limit, mayBeEmpty);
  if (!fault) return std::nullopt;
  const std::string name(key);
  switch (*fault) {
    case texts::NameFault::NotUtf8:
      return name + " is not UTF-8";
    case texts::NameFault::Length:
      // With a limit of 20, a wrong length reads "1 to 20 characters", or "at most 20 characters"
      // where the text may be empty.
      return name + " must have " + (mayBeEmpty ? "at most " : "1 to ") + std::to_string(limit) + " characters";
    case texts::NameFault::Control:
      return name + " must not hold control characters";
    case texts::NameFault::Blank:
      return name + " must not be only blanks";
  }
  return std::nullopt;
}

// Counts bytes, not code points: 64 pass and 65 do not. An empty id passes too.
std::optional<std::string> IdFault(std::string_view key, std::string_view text) {
  if (text.size() <= kIdBytes) return std::nullopt;
  return std::string(key) + " is longer than " + std::to_string(kIdBytes) + " bytes";
}

}  // namespace server
