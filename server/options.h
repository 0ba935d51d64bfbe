#pragma once
// What the service is started with. Secrets come from the environment, never the command line.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "server/request_limits.h"
#include "server/storage.h"

namespace server {

struct Options {
  int port = 0;
  std::filesystem::path database;
  std::filesystem::path patchDir;  // empty: no patch files
  // The game never refreshes its token, so by default a token lasts ten years.
  int tokenLifetime = 10 * 365 * 86400;
  // Sign-ins a minute, for one device id (or platform token) and for one address; 0 is no limit.
  int deviceSignIns = 30;
  int addressSignIns = 600;
  // New accounts an hour from one address, and teams founded an hour by one account and from one address; 0 is
  // no limit.
  int addressAccounts = 10;
  int accountTeams = 3;
  int addressTeams = 30;
  StorageLimits storage;
  RequestLimits requests;
  ConnectionLimits connections;
  std::string clientSecret;  // empty: every sign-in is refused
  std::string serviceToken;  // empty: the clock is open to anyone
  int teamSize = 30;
  std::filesystem::path notices;         // empty: no notices
  std::filesystem::path timeOffsetFile;  // empty: the clock is not moved
  std::string noticeToken;               // empty: notices are open to anyone
  std::string noticeProjectId;           // empty: any project id
};

extern const char* const kUsage;

// Nothing when the arguments (without the program's name) are not understood.
std::optional<Options> ReadOptions(std::span<char* const> arguments);

}  // namespace server
