#pragma once
// Making, digesting and comparing secrets.
#include <string>
#include <string_view>

namespace server {

// That many random bytes as lower-case hexadecimal digits.
std::string RandomHex(std::size_t bytes);
// SHA-256 as hexadecimal digits: the form in which credentials are stored.
std::string Digest(std::string_view secret);
// Takes the same time wherever the two differ.
bool SameSecret(std::string_view a, std::string_view b);

}  // namespace server
