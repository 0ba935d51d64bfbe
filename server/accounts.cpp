/*
 * Keeps players and their tokens in two tables, where a token row points to its user row. Signing
 * in finds or makes the user, stores the digest of a fresh token and prunes old ones in one
 * transaction, so a failure leaves none of it behind. The lookups digest what they are given and
 * compare it with the stored digest, on a snapshot that does not wait for the writer.
 */
#include "server/accounts.h"

#include "server/database.h"
#include "server/secrets.h"

namespace server {
namespace {
constexpr std::size_t kUserIdBytes = 16;
constexpr std::size_t kTokenBytes = 32;
}  // namespace

Accounts::Accounts(Database& database) : database_(database) {
  Transaction transaction(database_);
  transaction.Run(
      "CREATE TABLE IF NOT EXISTS users (id TEXT PRIMARY KEY, provider TEXT NOT NULL, identity TEXT NOT NULL,"
      " UNIQUE (provider, identity))");
  // Deleting a user takes the tokens along only because the writing connection turns foreign keys
  // on.
  transaction.Run(
      "CREATE TABLE IF NOT EXISTS tokens (digest TEXT PRIMARY KEY,"
      " user_id TEXT NOT NULL REFERENCES users ON DELETE CASCADE, expires_at INTEGER NOT NULL)");
  transaction.Run("CREATE INDEX IF NOT EXISTS tokens_by_user ON tokens (user_id)");
  transaction.Run("CREATE INDEX IF NOT EXISTS tokens_by_expiry ON tokens (expires_at)");
  transaction.Commit();
}

bool Accounts::Has(const std::string& provider, const std::string& externalToken) {
  return !Snapshot(database_)
              .Run("SELECT 1 FROM users WHERE provider = ? AND identity = ?", {provider, Digest(externalToken)})
              .empty();
}

Session Accounts::SignIn(const std::string& provider, const std::string& externalToken, int64_t now,
                         int64_t expiresAt) {
  const std::string identity = Digest(externalToken);
  Transaction transaction(database_);
  // For a known identity the insert does nothing and the new random id is dropped, so the id must
  // be read back. That row exists by then in either case, which makes the at(0) below hold.
  transaction.Run("INSERT INTO users VALUES (?, ?, ?) ON CONFLICT (provider, identity) DO NOTHING",
                  {RandomHex(kUserIdBytes), provider, identity});
  const auto users = transaction.Run("SELECT id FROM users WHERE provider = ? AND identity = ?", {provider, identity});
  Session session{users.at(0).at(0), RandomHex(kTokenBytes)};
  transaction.Run("INSERT INTO tokens VALUES (?, ?, ?)", {Digest(session.token), session.userId, expiresAt});
  // A token whose expiry equals now is already dead, as in UserOf, which wants a later one.
  transaction.Run("DELETE FROM tokens WHERE expires_at <= ?", {now});
  // Keeps the kLiveTokens tokens that expire last; among equal expiries the later row wins. With
  // ten live tokens, an eleventh that expires last pushes out the one that expires soonest.
  transaction.Run(
      "DELETE FROM tokens WHERE user_id = ?1 AND rowid NOT IN"
      " (SELECT rowid FROM tokens WHERE user_id = ?1 ORDER BY expires_at DESC, rowid DESC LIMIT ?2)",
      {session.userId, int64_t{kLiveTokens}});
  transaction.Commit();
  return session;
}

std::optional<std::string> Accounts::UserOf(const std::string& token, int64_t now) {
  const auto rows = Snapshot(database_).Run("SELECT user_id FROM tokens WHERE digest = ? AND expires_at > ?",
                                               {Digest(token), now});
  if (rows.empty()) return std::nullopt;
  return rows[0][0];
}

void Accounts::Delete(const std::string& userId) {
  Transaction transaction(database_);
  transaction.Run("DELETE FROM users WHERE id = ?", {userId});
  transaction.Commit();
}

}  // namespace server
