#pragma once
// Conversions for the code that counts text in UTF-16 code units. Malformed input becomes U+FFFD.
#include <string>
#include <string_view>

namespace shell {

std::u16string ToUtf16(std::string_view utf8);
std::string ToUtf8(std::u16string_view utf16);

}  // namespace shell
