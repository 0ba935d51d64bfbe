/*
 * Converts between texts, times, colours and numbers, and loads or stores files for its callers.
 * The functions share no state of their own; device and picture requests go to the current engine.
 * Malformed colours and identifiers throw, while JSON that cannot be loaded comes back as null.
 */
#include "foundation/helpers/helper.h"

#include <algorithm>
#include <bit>
#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/files.h"
#include "engine/log.h"
#include "foundation/helpers/local_file.h"
#include "foundation/text/format.h"
#include "foundation/text/strings.h"
#include "foundation/time/time_utils.h"

namespace foundation::Util {
namespace {

float HexChannel(std::string_view hex, std::size_t at) {
  unsigned value = 0;
  // The length is checked before the characters are touched. Parsing must also end after both
  // digits, so "1g" is refused although its first digit is valid.
  if (at + 2 > hex.size() || std::from_chars(&hex[at], hex.data() + at + 2, value, 16).ptr != hex.data() + at + 2)
    throw FormatError(Format("\"{0}\" is not a colour", hex));
  return static_cast<float>(value) / 255;
}

}  // namespace

std::string Helper::FormatTimer(int64_t seconds, std::string_view pattern, bool shifty) {
  int hours = 0, minutes = 0, rest = 0;
  TimeUtils::SecondsToDetailTime(seconds, hours, minutes, rest);
  // With "hh:mm:ss", 65 seconds give "00:01:05", or "01:05" when `shifty`.
  const std::string text =
      shifty && hours == 0 ? Replace(pattern, "hh:", "") : Replace(pattern, "hh", ToText(hours, "D2"));
  return Replace(Replace(text, "mm", ToText(minutes, "D2")), "ss", ToText(rest, "D2"));
}

// Both use the zone's offset at the moment converted: that of 1970 is an hour off under daylight saving.
int64_t Helper::DateTimeToTimeStamp(DateTime time) {
  // The ticks are taken as local time, whatever kind `time` carries.
  return static_cast<int32_t>(TimeUtils::TotalSeconds(DateTime(time.Ticks(), DateTimeKind::Local).ToUniversalTime()));
}

DateTime Helper::TimeStampToDateTime(int64_t date) {
  return TimeUtils::ZeroUTC.AddSeconds(static_cast<double>(date)).ToLocalTime();
}

bool Helper::IsNetworkReachability() { return engine::Engine::Current().GetDevice().NetworkReachable(); }

std::string Helper::LimitLength(std::string_view text, int bytes) {
  text = TrimView(text);
  std::size_t end = 0;
  while (end < text.size()) {
    // The leading one bits of a UTF-8 lead byte give the character's length; ASCII has none and
    // counts as 1. With a limit of 4, "aé€" uses 1 and 2 bytes, and the 3 of "€" no longer fit, so
    // "aé" remains.
    const int length = std::max(1, std::countl_one(static_cast<unsigned char>(text[end])));
    bytes -= length == 4 ? 6 : length;
    if (bytes < 0) break;
    end += length;
  }
  return std::string(text.substr(0, end));
}

engine::Color Helper::ColorFromHex(std::string_view hex) {
  if (hex.empty()) return engine::Color::Black();
  if (hex.starts_with('#')) hex.remove_prefix(1);
  // Alpha is read only from exactly eight digits and is otherwise 1: "#FF8000" gives 1, about 0.5,
  // 0 and 1.
  return {HexChannel(hex, 0), HexChannel(hex, 2), HexChannel(hex, 4), hex.size() == 8 ? HexChannel(hex, 6) : 1};
}

int64_t Helper::BitConvert(std::string_view identifier) {
  if (identifier.size() < 8) throw FormatError(Format("\"{0}\" is shorter than 8 bytes", identifier));
  uint64_t value = 0;
  // The first byte ends up lowest on any machine: bytes 1 and 2 followed by six zeros give 513.
  // Bytes after the eighth are ignored.
  for (int i = 7; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(identifier[i]);
  return static_cast<int64_t>(value);
}

std::shared_ptr<engine::Texture> Helper::LoadImage(const std::string& file) {
  return engine::Engine::Current().GetBackend().LoadPicture(file);
}

nlohmann::json Helper::LoadJson(const std::string& file) {
  const auto text = engine::files::Read(file);
  if (!text) return nullptr;
  // The last argument turns exceptions off, so bad text yields a discarded value to test for.
  nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
  if (!json.is_discarded()) return json;
  engine::Log::Error(Format("{0} is not valid JSON", file));
  return nullptr;
}

void Helper::WriteJson(const std::string& file, const nlohmann::json& json) { File::WriteFile(file, json.dump()); }

}  // namespace foundation::Util
