#include "engine/kv_store_files.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <vector>

namespace engine::kv_files {
namespace fs = std::filesystem;

namespace {

constexpr const char* kTable =
    "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY, type INTEGER NOT NULL, value) WITHOUT ROWID;";

bool IsReadOnlyError(int error) { return error == EROFS || error == EACCES || error == EPERM; }

// SQLite may report the error of another file than the one it could not make (a reader falls back on a read-only
// open): the folder and the file themselves say whether they take writes.
bool RefusesWrites(const fs::path& file) {
  for (const fs::path& path : {file.has_parent_path() ? file.parent_path() : fs::path("."), file})
    if (::access(path.c_str(), W_OK) != 0 && IsReadOnlyError(errno)) return true;
  return false;
}

// SQLite's result of the database's own check: SQLITE_OK when it is sound, SQLITE_CORRUPT when it found damage.
int QuickCheck(sqlite3* db, std::string& reason) {
  sqlite3_stmt* check = nullptr;
  int result = sqlite3_prepare_v2(db, "PRAGMA quick_check;", -1, &check, nullptr);
  if (result == SQLITE_OK) {
    result = sqlite3_step(check);
    const auto* text = result == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0)) : nullptr;
    if (text && std::string(text) == "ok") {
      result = SQLITE_OK;
    } else if (result == SQLITE_ROW || result == SQLITE_DONE) {
      result = SQLITE_CORRUPT;
      reason = "its check found damage";
    }
  }
  if (result != SQLITE_OK && reason.empty()) reason = sqlite3_errmsg(db);
  sqlite3_finalize(check);
  return result;
}

// A URI for the file with its query: the characters a URI reserves are escaped.
std::string Uri(const fs::path& file, const char* query) {
  std::string uri = "file:";
  for (const char c : file.string()) {
    if (c == '%' || c == '?' || c == '#') {
      static constexpr char kHex[] = "0123456789abcdef";
      uri += {'%', kHex[(c >> 4) & 0xf], kHex[c & 0xf]};
    } else {
      uri += c;
    }
  }
  return uri + "?" + query;
}

bool HasLog(const fs::path& file) {
  std::error_code ec;
  const auto size = fs::file_size(file.string() + "-wal", ec);
  return ec ? fs::exists(file.string() + "-wal", ec) : size > 0;
}

sqlite3* EmptyInMemory() {
  sqlite3* memory = nullptr;
  if (sqlite3_open_v2(":memory:", &memory, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
      sqlite3_exec(memory, kTable, nullptr, nullptr, nullptr) == SQLITE_OK)
    return memory;
  sqlite3_close(memory);
  return nullptr;
}

}  // namespace

Failure FailureOf(sqlite3* db, int result, const fs::path& file) {
  const int error = db ? sqlite3_system_errno(db) : 0;
  Failure failure{db ? sqlite3_errmsg(db) : sqlite3_errstr(result), SaveFault::kOther};
  if (failure.reason.empty()) failure.reason = "error";
  const int primary = result & 0xff;
  if (primary == SQLITE_FULL || error == ENOSPC || error == EDQUOT)
    failure.fault = SaveFault::kFull;
  else if (primary == SQLITE_READONLY || IsReadOnlyError(error) || (!file.empty() && RefusesWrites(file)))
    failure.fault = SaveFault::kReadOnly;
  return failure;
}

Opened OpenForWriting(const fs::path& file) {
  std::error_code ec;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  Opened opened;
  const mode_t old = umask(077);
  sqlite3* db = nullptr;
  int result = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  umask(old);
  if (result == SQLITE_OK) {
    sqlite3_busy_timeout(db, 2000);
    // WAL keeps every committed write across a crash of the process; NORMAL sync is enough for that.
    result = sqlite3_exec(db, (std::string("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;") + kTable).c_str(),
                          nullptr, nullptr, nullptr);
  }
  if (result == SQLITE_OK)
    result = QuickCheck(db, opened.failure.reason);
  else
    opened.failure = FailureOf(db, sqlite3_extended_errcode(db), file);
  opened.result = result;
  if (result != SQLITE_OK) {
    if (opened.failure.fault == SaveFault::kNone) opened.failure.fault = FailureOf(db, result, file).fault;
    sqlite3_close(db);
    return opened;
  }
  ::chmod(file.c_str(), 0600);
  opened.db = db;
  return opened;
}

sqlite3* ReadIntoMemory(const fs::path& file, std::string& reason) {
  std::error_code ec;
  if (!fs::exists(file, ec) && !ec) return EmptyInMemory();
  // A reader that may not write the shared memory file rebuilds its index from the log in memory of its own; a
  // folder that cannot even hold that file has nothing outside the database when it has no log either.
  std::vector<std::string> ways = {Uri(file, "mode=ro&readonly_shm=1")};
  if (!HasLog(file)) ways.push_back(Uri(file, "immutable=1"));
  for (const std::string& uri : ways) {
    sqlite3* source = nullptr;
    int result = sqlite3_open_v2(uri.c_str(), &source, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    reason.clear();
    if (result == SQLITE_OK) result = QuickCheck(source, reason);
    // A database of another program, or one whose table is gone, is no copy of the store.
    if (result == SQLITE_OK) result = sqlite3_exec(source, "SELECT count(*) FROM kv;", nullptr, nullptr, nullptr);
    if (result != SQLITE_OK && reason.empty()) reason = sqlite3_errmsg(source);
    sqlite3* memory = nullptr;
    if (reason.empty() && sqlite3_open_v2(":memory:", &memory, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
      sqlite3_backup* backup = sqlite3_backup_init(memory, "main", source, "main");
      result = backup ? sqlite3_backup_step(backup, -1) : sqlite3_errcode(memory);
      sqlite3_backup_finish(backup);
      if (result != SQLITE_DONE) {
        reason = sqlite3_errstr(result);
        sqlite3_close(memory);
        memory = nullptr;
      }
    }
    sqlite3_close(source);
    if (memory) return memory;
  }
  return nullptr;
}

Failure CopyAll(sqlite3* from, sqlite3* to, const fs::path& file) {
  sqlite3_stmt* read = nullptr;
  sqlite3_stmt* write = nullptr;
  int result = sqlite3_exec(to, "BEGIN IMMEDIATE; DELETE FROM kv;", nullptr, nullptr, nullptr);
  if (result == SQLITE_OK) result = sqlite3_prepare_v2(from, "SELECT key, type, value FROM kv;", -1, &read, nullptr);
  if (result == SQLITE_OK)
    result = sqlite3_prepare_v2(to, "INSERT INTO kv(key, type, value) VALUES(?, ?, ?);", -1, &write, nullptr);
  for (int row = SQLITE_ROW; result == SQLITE_OK && (row = sqlite3_step(read)) != SQLITE_DONE;) {
    if (row != SQLITE_ROW) {
      result = row;
      break;
    }
    for (int column = 0; column < 3; ++column)
      sqlite3_bind_value(write, column + 1, sqlite3_column_value(read, column));
    result = sqlite3_step(write) == SQLITE_DONE ? SQLITE_OK : sqlite3_extended_errcode(to);
    sqlite3_reset(write);
  }
  sqlite3_finalize(read);
  sqlite3_finalize(write);
  if (result == SQLITE_OK) result = sqlite3_exec(to, "COMMIT;", nullptr, nullptr, nullptr);
  if (result == SQLITE_OK) return {};
  Failure failure = FailureOf(to, sqlite3_extended_errcode(to), file);
  if (!sqlite3_get_autocommit(to)) sqlite3_exec(to, "ROLLBACK;", nullptr, nullptr, nullptr);
  return failure;
}

}  // namespace engine::kv_files
