#pragma once
// Numbers in the standard (D, F, N, P, X, G, R) and custom ("#,##0.00") formats; halves round away from zero.
#include <cstdint>
#include <string>
#include <string_view>

namespace foundation {

std::string FormatNumber(int64_t value, std::string_view format);
std::string FormatNumber(uint64_t value, std::string_view format);
std::string FormatNumber(float value, std::string_view format);
std::string FormatNumber(double value, std::string_view format);

}  // namespace foundation
