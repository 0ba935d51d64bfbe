#pragma once
// UTF-8 to code points and back. Malformed bytes become U+FFFD.
#include <string>
#include <string_view>

namespace engine {

std::u32string DecodeUtf8(std::string_view utf8);
std::string EncodeUtf8(std::u32string_view characters);

}  // namespace engine
