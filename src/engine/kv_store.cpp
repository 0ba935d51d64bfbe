#include "engine/kv_store.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <chrono>
#include <system_error>

#include "engine/log.h"
#include "engine/time.h"

namespace engine {
namespace fs = std::filesystem;

// Values keep their type: a key read as another type gives the fallback.
enum ValueType { kInt = 0, kFloat = 1, kString = 2 };

struct KeyValueStore::Statements {
  sqlite3_stmt* put = nullptr;
  sqlite3_stmt* get = nullptr;
  sqlite3_stmt* del = nullptr;
  sqlite3_stmt* clear = nullptr;
  ~Statements() {
    for (auto* s : {put, get, del, clear}) sqlite3_finalize(s);
  }
};

namespace {

// Empty when it succeeded, else SQLite's reason, logged.
std::string Exec(sqlite3* db, const char* sql) {
  char* err = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &err) == SQLITE_OK) return {};
  std::string reason = err ? err : "error";
  Log::Error("key-value store: " + reason + " in: " + sql);
  sqlite3_free(err);
  return reason;
}

}  // namespace

KeyValueStore::KeyValueStore(fs::path file) : file_(std::move(file)) {
  std::string reason;
  const int result = Open(reason);
  if (result == SQLITE_OK) return;
  // A file that is only locked or out of reach is sound and stays where it is.
  const bool damaged = result == SQLITE_NOTADB || result == SQLITE_CORRUPT || result == SQLITE_ERROR;
  // Keep the damaged file for inspection and start a fresh store beside it.
  std::error_code ec;
  if (damaged && fs::exists(file_, ec)) {
    const auto stamp = std::chrono::system_clock::now().time_since_epoch().count();
    fs::path aside = file_;
    aside += ".damaged-" + std::to_string(stamp);
    for (const char* suffix : {"", "-wal", "-shm"})
      if (const std::string part = file_.string() + suffix; !ec && fs::exists(part, ec))
        fs::rename(part, aside.string() + suffix, ec);
    if (!ec) movedAside_ = aside;
  }
  std::string ignored;
  if (movedAside_ && Open(ignored) == SQLITE_OK)
    Log::Error("key-value store " + file_.string() + " could not be read (" + reason + "); it is kept as " +
               movedAside_->string() + " and a new one is started");
  else
    Log::Error("key-value store " + file_.string() + " could not be opened (" + reason +
               "); nothing is saved this run");
}

KeyValueStore::Transaction::Transaction(KeyValueStore& store)
    : store_(&store), outermost_(store.transactions_++ == 0) {
  if (!outermost_) return;
  store.openTransaction_ = true;
  store.transactionFailed_ = false;
  if (!store.db_ || store.stopped_) return;
  if (const std::string failed = Exec(store.db_, "BEGIN IMMEDIATE;"); failed.empty())
    begun_ = true;
  else
    store.Fell(failed);
}

KeyValueStore::Transaction::~Transaction() {
  Commit();
  --store_->transactions_;
}

bool KeyValueStore::Transaction::Commit() {
  if (!outermost_) return true;
  if (committed_) return *committed_;
  sqlite3* db = store_->db_;
  std::string failed;
  if (store_->stopped_ || (begun_ && !store_->transactionFailed_ && !store_->MayCommit())) {
    store_->openTransaction_ = store_->transactionFailed_ = false;
    return *(committed_ = false);
  }
  if (!begun_)
    failed = db ? "the transaction did not begin" : "the store is not open";
  else if (store_->transactionFailed_)
    failed = "a write of the transaction failed";
  else if (failed = store_->Rewrite(catchUp_); failed.empty())
    failed = Exec(db, "COMMIT;");
  // All or none; and left open, it would hold back every later write too.
  if (!failed.empty() && db && !sqlite3_get_autocommit(db)) Exec(db, "ROLLBACK;");
  store_->openTransaction_ = false;
  store_->transactionFailed_ = false;
  committed_ = failed.empty();
  if (failed.empty())
    store_->behind_ = false;
  else
    store_->Fell(failed);
  return *committed_;
}

std::string KeyValueStore::Rewrite(bool now) {
  if (!behind_) return {};
  if (!rewrite_) return {};
  if (!now && MonotonicSeconds() < nextRewrite_) return "the store is behind; it is written again at the next try";
  nextRewrite_ = MonotonicSeconds() + rewriteRetrySeconds_;
  rewrite_();
  return transactionFailed_ ? behindReason_ : std::string();
}

bool KeyValueStore::CatchUp() {
  if (!behind_ || openTransaction_) return !behind_;
  Transaction together(*this);
  together.catchUp_ = true;
  return together.Commit();
}

template <class Step>
void KeyValueStore::Write(const std::string& key, Step step) {
  // While behind, a write outside a transaction gets one of its own, so that its commit writes everything again.
  if (stopped_) return;
  std::optional<Transaction> alone;
  if (behind_ && !openTransaction_) alone.emplace(*this);
  if (!MayWrite(key) || (!openTransaction_ && !MayCommit())) return;
  if (const std::string failed = step(); !failed.empty()) Fell(failed);
}

void KeyValueStore::Fell(const std::string& reason) {
  behind_ = true;
  behindReason_ = reason;
  if (openTransaction_) transactionFailed_ = true;
}

bool KeyValueStore::MayCommit() {
  if (stopped_) return false;
  if (!beforeCommit_ || beforeCommit_()) return true;
  stopped_ = true;
  if (db_ && !sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK;", nullptr, nullptr, nullptr);
  return false;
}

bool KeyValueStore::MayWrite(const std::string& key) {
  if (!db_) return false;
  if (!openTransaction_ || (!transactionFailed_ && !sqlite3_get_autocommit(db_))) return true;
  // One written now would reach the disk without the write that failed (already logged).
  Fell("a write of the transaction failed, so '" + key + "' is not written");
  return false;
}

KeyValueStore::~KeyValueStore() {
  st_.reset();
  if (db_) sqlite3_close(db_);
}

int KeyValueStore::Open(std::string& reason) {
  st_.reset();
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
  std::error_code ec;
  if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ec);
  const mode_t old = umask(077);
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  umask(old);
  if (rc == SQLITE_OK) {
    sqlite3_busy_timeout(db, 2000);
    // WAL keeps every committed write across a crash of the process; NORMAL sync is enough for that.
    rc = sqlite3_exec(
        db,
        "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
        "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY, type INTEGER NOT NULL, value) WITHOUT ROWID;",
        nullptr, nullptr, nullptr);
  }
  bool checkFailed = false;
  if (rc == SQLITE_OK) {
    sqlite3_stmt* check = nullptr;
    rc = sqlite3_prepare_v2(db, "PRAGMA quick_check;", -1, &check, nullptr);
    if (rc == SQLITE_OK) {
      const int step = sqlite3_step(check);
      checkFailed =
          step != SQLITE_ROW || std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) != "ok";
      if (checkFailed) rc = step == SQLITE_ROW || step == SQLITE_DONE ? SQLITE_CORRUPT : step;
    }
    sqlite3_finalize(check);
  }
  auto st = std::make_unique<Statements>();
  if (rc == SQLITE_OK)
    for (auto [sql, statement] : {std::pair{"INSERT OR REPLACE INTO kv(key, type, value) VALUES(?, ?, ?);", &st->put},
                                  {"SELECT type, value FROM kv WHERE key = ?;", &st->get},
                                  {"DELETE FROM kv WHERE key = ?;", &st->del},
                                  {"DELETE FROM kv;", &st->clear}})
      if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(db, sql, -1, statement, nullptr);
  if (rc != SQLITE_OK) {
    reason = checkFailed && rc == SQLITE_CORRUPT ? "its check found damage" : sqlite3_errstr(rc);
    st.reset();
    sqlite3_close(db);
    return rc;
  }
  ::chmod(file_.c_str(), 0600);
  db_ = db;
  st_ = std::move(st);
  return SQLITE_OK;
}

namespace {

// Runs a bound statement that changes rows: empty when done, else SQLite's reason, logged.
std::string Change(sqlite3* db, sqlite3_stmt* st, const std::string& what) {
  std::string reason;
  if (sqlite3_step(st) != SQLITE_DONE) {
    reason = sqlite3_errmsg(db);
    Log::Error("key-value store: cannot " + what + ": " + reason);
  }
  sqlite3_reset(st);
  return reason;
}

template <class Bind>
std::string Put(sqlite3* db, sqlite3_stmt* st, const std::string& key, int type, Bind bind) {
  sqlite3_reset(st);
  sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  sqlite3_bind_int(st, 2, type);
  bind(st);
  return Change(db, st, "write '" + key + "'");
}

// Runs fn on the row of key when it holds the given type.
template <class F>
bool Get(sqlite3* db, sqlite3_stmt* st, const std::string& key, int type, F fn) {
  if (!db) return false;
  sqlite3_reset(st);
  sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  bool found = sqlite3_step(st) == SQLITE_ROW && (type < 0 || sqlite3_column_int(st, 0) == type);
  if (found) fn(st);
  sqlite3_reset(st);
  return found;
}

}  // namespace

void KeyValueStore::SetInt(const std::string& key, int value) {
  Write(key, [&] { return Put(db_, st_->put, key, kInt, [&](sqlite3_stmt* s) { sqlite3_bind_int(s, 3, value); }); });
}

void KeyValueStore::SetFloat(const std::string& key, float value) {
  Write(key,
        [&] { return Put(db_, st_->put, key, kFloat, [&](sqlite3_stmt* s) { sqlite3_bind_double(s, 3, value); }); });
}

void KeyValueStore::SetString(const std::string& key, const std::string& value) {
  Write(key, [&] {
    return Put(db_, st_->put, key, kString, [&](sqlite3_stmt* s) {
      sqlite3_bind_text(s, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    });
  });
}

int KeyValueStore::GetInt(const std::string& key, int fallback) const { return FindInt(key).value_or(fallback); }

std::optional<int> KeyValueStore::FindInt(const std::string& key) const {
  std::optional<int> out;
  Get(db_, st_ ? st_->get : nullptr, key, kInt, [&](sqlite3_stmt* s) { out = sqlite3_column_int(s, 1); });
  return out;
}

float KeyValueStore::GetFloat(const std::string& key, float fallback) const {
  return FindFloat(key).value_or(fallback);
}

std::optional<float> KeyValueStore::FindFloat(const std::string& key) const {
  std::optional<float> out;
  Get(db_, st_ ? st_->get : nullptr, key, kFloat,
      [&](sqlite3_stmt* s) { out = static_cast<float>(sqlite3_column_double(s, 1)); });
  return out;
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& fallback) const {
  return FindString(key).value_or(fallback);
}

std::optional<std::string> KeyValueStore::FindString(const std::string& key) const {
  std::optional<std::string> out;
  Get(db_, st_ ? st_->get : nullptr, key, kString, [&](sqlite3_stmt* s) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
    out.emplace(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(s, 1)));
  });
  return out;
}

bool KeyValueStore::HasKey(const std::string& key) const {
  return Get(db_, st_ ? st_->get : nullptr, key, -1, [](sqlite3_stmt*) {});
}

void KeyValueStore::DeleteKey(const std::string& key) {
  Write(key, [&] {
    sqlite3_reset(st_->del);
    sqlite3_bind_text(st_->del, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    return Change(db_, st_->del, "delete '" + key + "'");
  });
}

void KeyValueStore::DeleteAll() {
  Write("*", [&] {
    sqlite3_reset(st_->clear);
    return Change(db_, st_->clear, "delete all keys");
  });
}

}  // namespace engine
