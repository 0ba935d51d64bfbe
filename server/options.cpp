/*
 * Turns pairs of option name and value, and four environment variables, into an Options. Each pair
 * goes through one chain of name tests, which picks the field and the parser with its range. The
 * first pair that fails makes the whole result empty, so a partly filled Options never reaches the
 * caller. Fields that no pair names keep their defaults, and a repeated name overwrites the
 * earlier value.
 */
#include "server/options.h"

#include <charconv>
#include <cstdlib>
#include <limits>
#include <string_view>

namespace server {
namespace {

// 1048576 MiB is 2^40 bytes, so the shift to bytes fits a 64-bit size_t.
constexpr std::size_t kMostReplyMebibytes = 1 << 20;

// The whole text must be a number: "80x" stops before its end and fails, as do an empty text and a
// leading "+" or space. The range is tested after the number is stored, so "70000" as a port is
// written to the field and then refused.
bool ReadNumber(std::string_view text, int max, int& number) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size() && number >= 0 && number <= max;
}

// An unsigned parse takes no minus sign, so "-1" fails instead of wrapping round to a huge number.
bool ReadPositive(std::string_view text, std::size_t& number) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size() && number > 0;
}

// Mebibytes, as bytes.
bool ReadMebibytes(std::string_view text, uint64_t& bytes, bool mayBeZero) {
  uint64_t mebibytes = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), mebibytes);
  // The bound is 2^43 - 1 mebibytes, so the shift below cannot overflow and its result stays under
  // 2^63. For example, "512" gives 536870912 bytes.
  if (error != std::errc() || end != text.data() + text.size() || mebibytes > (UINT64_MAX >> 21)) return false;
  if (mebibytes == 0 && !mayBeZero) return false;
  bytes = mebibytes << 20;
  return true;
}

bool ReadOption(std::string_view name, std::string_view value, Options& options) {
  if (name == "--port") return ReadNumber(value, std::numeric_limits<uint16_t>::max(), options.port);
  if (name == "--token-lifetime") return ReadNumber(value, std::numeric_limits<int>::max(), options.tokenLifetime);
  if (name == "--device-sign-ins") return ReadNumber(value, std::numeric_limits<int>::max(), options.deviceSignIns);
  if (name == "--address-sign-ins") return ReadNumber(value, std::numeric_limits<int>::max(), options.addressSignIns);
  if (name == "--address-connections") return ReadPositive(value, options.connections.addressConnections);
  if (name == "--reply-memory") {
    // Read into a local first, since the field holds bytes: "256" becomes 268435456, and a refused
    // value leaves the field as it was.
    std::size_t mebibytes = 0;
    if (!ReadPositive(value, mebibytes) || mebibytes > kMostReplyMebibytes) return false;
    options.connections.replyMemory = mebibytes << 20;
    return true;
  }
  if (name == "--address-accounts") return ReadNumber(value, std::numeric_limits<int>::max(), options.addressAccounts);
  if (name == "--account-teams") return ReadNumber(value, std::numeric_limits<int>::max(), options.accountTeams);
  if (name == "--address-teams") return ReadNumber(value, std::numeric_limits<int>::max(), options.addressTeams);
  if (name == "--storage-mb") return ReadMebibytes(value, options.storage.bytes, false);
  if (name == "--disk-reserve-mb") return ReadMebibytes(value, options.storage.diskReserve, true);
  // Assigns the path and then tests it, so an empty value is refused.
  if (name == "--db") return !(options.database = value).empty();
  if (name == "--patch-dir") return !(options.patchDir = value).empty();
  if (name == "--team-size") return ReadNumber(value, std::numeric_limits<int>::max(), options.teamSize);
  if (name == "--notices") return !(options.notices = value).empty();
  if (name == "--time-offset-file") return !(options.timeOffsetFile = value).empty();
  return false;
}

std::string Environment(const char* name) {
  // getenv gives null for an unset variable, so unset and set to nothing look the same to the
  // callers.
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

const char* const kUsage =
    "usage: gameservice --port N --db FILE [--patch-dir DIR] [--token-lifetime SECONDS] [--team-size N]\n"
    "                   [--notices FILE] [--time-offset-file FILE] [--device-sign-ins N] [--address-sign-ins N]\n"
    "                   [--address-connections N] [--address-accounts N] [--account-teams N] [--address-teams N]\n"
    "                   [--storage-mb N] [--disk-reserve-mb N] [--reply-memory MIB]\n"
    "Listens on 127.0.0.1 and prints its port (0 picks a free one). Sign-ins are limited to N a minute\n"
    "per device id (30) and per address (600); 0 lifts a limit. One address holds at most N open\n"
    "connections (256). One address makes at most N new accounts an hour (10); one account founds at\n"
    "most N teams an hour (3), one address N (30). The database takes at most N MiB (2048) and leaves\n"
    "N MiB free on its disk (256): past 7/8 of that it takes no new accounts or teams, past it no save grows.\n"
    "The replies not yet sent hold at most MIB mebibytes (256).\n"
    "  TROVIX_CLIENT_SECRET         the secret that sign-ins must present\n"
    "  TROVIX_COMMON_SERVICE_TOKEN  when set, the token that clock requests must present\n"
    "  TROVIX_NOTICE_TOKEN          when set, what notice requests must present\n"
    "  TROVIX_NOTICE_PROJECT_ID     when set, the project id that notice requests must name\n";

std::optional<Options> ReadOptions(std::span<char* const> arguments) {
  Options options;
  // An even count also keeps arguments[i + 1] below within the span.
  if (arguments.size() % 2 != 0) return std::nullopt;
  for (std::size_t i = 0; i < arguments.size(); i += 2)
    if (!ReadOption(arguments[i], arguments[i + 1], options)) return std::nullopt;
  // The database is the one option that must be given; a port left out stays 0, which binds a free
  // one.
  if (options.database.empty()) return std::nullopt;
  options.clientSecret = Environment("TROVIX_CLIENT_SECRET");
  options.serviceToken = Environment("TROVIX_COMMON_SERVICE_TOKEN");
  options.noticeToken = Environment("TROVIX_NOTICE_TOKEN");
  options.noticeProjectId = Environment("TROVIX_NOTICE_PROJECT_ID");
  return options;
}

}  // namespace server
