#pragma once
// XXTEA over bytes: little-endian words, the plain length in the last word, the key cut or padded to 16 bytes.
#include <optional>
#include <string>
#include <string_view>

namespace shell::xxtea {

std::string Encrypt(std::string_view plain, std::string_view key);
// None when the data is damaged or the key is wrong, as far as the length word tells.
std::optional<std::string> Decrypt(std::string_view cipher, std::string_view key);

}  // namespace shell::xxtea
