#pragma once
// Parsing in the invariant culture. White space around the value and a leading sign are allowed.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace foundation {

class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Nothing for a malformed text or a value out of range.
std::optional<int> TryParseInt(std::string_view text);
std::optional<int64_t> TryParseLong(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);
// "true" or "false" in any case.
std::optional<bool> TryParseBool(std::string_view text);

// These throw FormatError instead.
int ParseInt(std::string_view text);
int64_t ParseLong(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);
bool ParseBool(std::string_view text);

}  // namespace foundation
