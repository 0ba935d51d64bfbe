#pragma once
// Composite formatting in the invariant culture: "{0}", "{1,5}", "{0:D2}", "{0:F1}", "{0:N0}", "{0:X2}", "{0:P0}",
// "{0:##0.00}", "{0:HH:mm}", and "{{" and "}}" for braces. A malformed item is logged and left in the text.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "foundation/time/date_time.h"

namespace foundation {

// One value of a format. Flags print as "True" and "False"; an enumeration prints through a `ToString(value)` in its
// own namespace if it has one, else as its number.
class FormatArg {
 public:
  template <class T>
  FormatArg(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      SetText(value ? "True" : "False");
    } else if constexpr (std::is_same_v<T, char>) {
      SetText(std::string_view(&value, 1));
    } else if constexpr (std::is_enum_v<T>) {
      if constexpr (requires { ToString(value); })
        SetText(ToString(value));
      else
        Set(static_cast<int64_t>(value));
    } else if constexpr (std::is_integral_v<T>) {
      Set(static_cast<std::conditional_t<std::is_signed_v<T>, int64_t, uint64_t>>(value));
    } else if constexpr (std::is_floating_point_v<T> || std::is_same_v<T, DateTime>) {
      Set(value);
    } else if constexpr (std::is_pointer_v<T>) {
      SetText(value ? value : "");
    } else if constexpr (std::is_convertible_v<T, std::string_view>) {
      SetText(value);
    } else {
      SetText(std::string(value));
    }
  }

  std::string Text(std::string_view format = {}) const;

 private:
  void SetText(std::string_view text);
  void Set(int64_t value);
  void Set(uint64_t value);
  void Set(float value);
  void Set(double value);
  void Set(DateTime value);

  std::variant<std::string, int64_t, uint64_t, float, double, DateTime> value_;
};

std::string FormatList(std::string_view format, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
  return FormatList(format, list);
}

// One value: ToText(7, "D2") is "07". Without a format a real takes the shortest form that reads back the same.
inline std::string ToText(const FormatArg& value, std::string_view format = {}) { return value.Text(format); }

}  // namespace foundation
