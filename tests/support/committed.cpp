/*
 * Looks up one key through a read-only SQLite connection of its own, opened and closed within the
 * call.
 */
#include "support/committed.h"

#include <sqlite3.h>

namespace testing_support {

std::string Committed(const std::filesystem::path& file, const std::string& key) {
  sqlite3* db = nullptr;
  std::string value = "none";
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT value FROM kv WHERE key = ?", -1, &statement, nullptr) == SQLITE_OK) {
      sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
      if (sqlite3_step(statement) == SQLITE_ROW)
        value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    }
    sqlite3_finalize(statement);
  }
  // Runs after a failed open too, since SQLite usually hands back a handle even then; closing null
  // does nothing.
  sqlite3_close(db);
  return value;
}

}  // namespace testing_support
