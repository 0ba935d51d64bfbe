#pragma once
// Lower-case hexadecimal text, as digests, ids and tokens are written.
#include <span>
#include <string>
#include <string_view>

namespace engine {

inline constexpr std::string_view kHexDigits = "0123456789abcdef";

inline std::string ToHex(std::span<const unsigned char> bytes) {
  std::string text;
  for (const unsigned char byte : bytes) text += {kHexDigits[byte >> 4], kHexDigits[byte & 15]};
  return text;
}

inline bool IsHex(std::string_view text, std::size_t digits) {
  return text.size() == digits && text.find_first_not_of(kHexDigits) == text.npos;
}

}  // namespace engine
