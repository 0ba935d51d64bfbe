#include "server/seen_requests.h"

#include "server/database.h"

namespace server {
namespace {
// Expired ids removed by one admission: more than one, so that they never pile up.
constexpr int64_t kExpiredPerAdmission = 8;
}  // namespace

SeenRequests::SeenRequests(Database& database, int64_t windowSeconds) : database_(database), window_(windowSeconds) {
  Transaction transaction(database_);
  transaction.Run(
      "CREATE TABLE IF NOT EXISTS seen_requests (id TEXT PRIMARY KEY, seen INTEGER NOT NULL) WITHOUT ROWID");
  transaction.Run("CREATE INDEX IF NOT EXISTS seen_requests_by_time ON seen_requests (seen)");
  transaction.Commit();
}

bool SeenRequests::Admit(const std::string& id, int64_t now) {
  const int64_t expired = now - window_;
  Transaction transaction(database_);
  transaction.Run(
      "DELETE FROM seen_requests WHERE id IN (SELECT id FROM seen_requests WHERE seen < ? ORDER BY seen LIMIT ?)",
      {expired, kExpiredPerAdmission});
  // An expired id not yet removed is admitted again.
  const bool admitted = !transaction
                             .Run(
                                 "INSERT INTO seen_requests VALUES (?1, ?2) ON CONFLICT (id) DO UPDATE SET seen = ?2"
                                 " WHERE seen < ?3 RETURNING id",
                                 {id, now, expired})
                             .empty();
  if (admitted) transaction.Commit();
  return admitted;
}

}  // namespace server
