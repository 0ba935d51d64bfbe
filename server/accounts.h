#pragma once
// Players and their bearer tokens. Device ids, platform tokens and bearer tokens are stored as digests.
#include <cstdint>
#include <optional>
#include <string>

namespace server {

class Database;

struct Session {
  std::string userId;
  std::string token;
};

class Accounts {
 public:
  explicit Accounts(Database& database);

  // A player keeps that many live tokens: a sign-in beyond them ends the oldest.
  static constexpr int kLiveTokens = 10;

  // Whether a player with that identity is registered.
  bool Has(const std::string& provider, const std::string& externalToken);
  // Issues a token to the player with that identity, who is registered at the first sign-in. Every
  // sign-in removes the tokens that have expired by `now`.
  Session SignIn(const std::string& provider, const std::string& externalToken, int64_t now, int64_t expiresAt);
  // The player a token was issued to; nothing when it is unknown or expired.
  std::optional<std::string> UserOf(const std::string& token, int64_t now);
  // Removes the player with every row that refers to them.
  void Delete(const std::string& userId);

 private:
  Database& database_;
};

}  // namespace server
