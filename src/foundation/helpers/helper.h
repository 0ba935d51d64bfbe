#pragma once
// Countdown texts, Unix time stamps and other small conversions.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/color.h"
#include "foundation/helpers/enum_extend.h"
#include "foundation/time/date_time.h"

namespace engine {
class Texture;
}

namespace foundation::Util {

class Helper {
 public:
  // Fills "hh", "mm" and "ss"; hours are not capped. With `shifty`, "hh:" is dropped under one hour.
  static std::string FormatTimer(int64_t seconds, std::string_view pattern, bool shifty = false);
  // Unix seconds of a local wall-clock value, through a 32-bit integer; and back.
  static int64_t DateTimeToTimeStamp(DateTime time);
  static DateTime TimeStampToDateTime(int64_t date);

  static bool IsNetworkReachability();

  // Trimmed and cut between characters to at most `bytes` of UTF-8. A character of two 16-bit units counts as 6.
  static std::string LimitLength(std::string_view text, int bytes);
  // These three throw FormatError for a text that does not fit.
  static engine::Color ColorFromHex(std::string_view hex);
  static int64_t BitConvert(std::string_view identifier);
  template <class T>
  static T StringToEnum(std::string_view name) {
    return EnumExtend::_type(T{}, name);
  }

  // Null when the file cannot be read or decoded.
  static std::shared_ptr<engine::Texture> LoadImage(const std::string& file);
  // Null for a missing file; a malformed one is logged too.
  static nlohmann::json LoadJson(const std::string& file);
  static void WriteJson(const std::string& file, const nlohmann::json& json);

  // By the constructor that takes `args`, or by the default one when there is none.
  template <class T, class... Args>
  static std::unique_ptr<T> CreateObject([[maybe_unused]] Args&&... args) {
    if constexpr (std::is_constructible_v<T, Args...>)
      return std::make_unique<T>(std::forward<Args>(args)...);
    else
      return std::make_unique<T>();
  }
};

}  // namespace foundation::Util
