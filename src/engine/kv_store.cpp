/*
 * Keeps typed values in a SQLite table and, once a write fails, remembers that the file is behind
 * until a later commit makes it level. Setters and deletes go through Write, which asks MayWrite
 * and MayCommit before running a prepared statement; getters step theirs directly. The outermost
 * Transaction groups writes, and while the store is behind its Commit first lets Rewrite add
 * everything the program holds. A file that can be read but not written is replaced by a copy in
 * memory until CatchUp saves it.
 */
#include "engine/kv_store.h"

#include <sqlite3.h>

#include <chrono>
#include <system_error>

#include "engine/kv_store_files.h"
#include "engine/log.h"
#include "engine/time.h"

namespace engine {
namespace fs = std::filesystem;
using kv_files::Failure;

// Values keep their type: a key read as another type gives the fallback.
enum ValueType { kInt = 0, kFloat = 1, kString = 2 };

// The statements must be finalized before their connection is closed: sqlite3_close refuses while
// one is left. Finalizing a null one does nothing, so a half-prepared set can be destroyed.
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

// Nothing when it succeeded, else SQLite's reason, logged.
Failure Exec(sqlite3* db, const char* sql, const fs::path& file) {
  const int result = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  if (result == SQLITE_OK) return {};
  Failure failure = kv_files::FailureOf(db, sqlite3_extended_errcode(db), file);
  Log::Error("key-value store: " + failure.reason + " in: " + sql);
  return failure;
}

}  // namespace

KeyValueStore::KeyValueStore(fs::path file) : file_(std::move(file)) {
  kv_files::Opened opened = kv_files::OpenForWriting(file_);
  if (opened.db && Adopt(opened.db)) return;
  const int result = opened.result;
  const std::string reason = opened.failure.reason;
  // A sound file that only cannot be written is read. What another program holds locked may change under a copy,
  // and a file that is no database reads no better.
  const bool locked = result == SQLITE_BUSY || result == SQLITE_LOCKED;
  const bool unreadable = result == SQLITE_NOTADB || result == SQLITE_CORRUPT;
  if (!locked && !unreadable && Hold(reason, opened.failure.fault)) return;
  // A file that is only locked or out of reach is sound and stays where it is.
  const bool damaged = unreadable || result == SQLITE_ERROR;
  // Keep the damaged file for inspection and start a fresh store beside it.
  std::error_code ec;
  if (damaged && fs::exists(file_, ec)) {
    const auto stamp = std::chrono::system_clock::now().time_since_epoch().count();
    fs::path aside = file_;
    aside += ".damaged-" + std::to_string(stamp);
    // The log moves with its database; left behind, it would sit beside the fresh file of the same
    // name. For save.db it becomes save.db.damaged-N-wal. The first failed rename stops the rest,
    // and no fresh store is made.
    for (const char* suffix : {"", "-wal", "-shm"})
      if (const std::string part = file_.string() + suffix; !ec && fs::exists(part, ec))
        fs::rename(part, aside.string() + suffix, ec);
    if (!ec) movedAside_ = aside;
  }
  if (movedAside_ && (opened = kv_files::OpenForWriting(file_)).db && Adopt(opened.db))
    Log::Error("key-value store " + file_.string() + " could not be read (" + reason + "); it is kept as " +
               movedAside_->string() + " and a new one is started");
  else
    Log::Error("key-value store " + file_.string() + " could not be opened (" + reason +
               "); nothing is saved this run");
}

bool KeyValueStore::Hold(const std::string& why, SaveFault fault) {
  std::string unread;
  sqlite3* copy = kv_files::ReadIntoMemory(file_, unread);
  if (!copy || !Adopt(copy)) return false;
  held_ = true;
  behind_ = true;
  behindReason_ = why;
  fault_ = fault;
  Log::Error("key-value store " + file_.string() + " cannot be written (" + why +
             "); what it holds is read, and changes are kept until it can be written");
  return true;
}

// The copy stays in use until the file has taken all of it: CopyAll runs first, and only then does
// Adopt close the memory connection. On failure the copy is untouched and a later CatchUp can try
// again.
bool KeyValueStore::Release() {
  kv_files::Opened opened = kv_files::OpenForWriting(file_);
  Failure failed = opened.failure;
  if (opened.db) failed = kv_files::CopyAll(db_, opened.db, file_);
  if (failed.Failed()) {
    sqlite3_close(opened.db);
    // Repeated tries that meet the same fault stay out of the log.
    if (failed.fault != fault_)
      Log::Warning("key-value store " + file_.string() + " still cannot be written (" + failed.reason + ")");
    behindReason_ = failed.reason;
    fault_ = failed.fault;
    return false;
  }
  if (!Adopt(opened.db)) return false;
  held_ = false;
  behind_ = false;
  fault_ = SaveFault::kNone;
  Log::Info("key-value store " + file_.string() + " can be written again; all it held is saved");
  return true;
}

// The count goes from 0 to 1 for the outermost; one made inside it leaves BEGIN and COMMIT alone.
// When BEGIN fails, Fell marks the transaction failed, so MayWrite turns its writes down instead
// of letting them commit singly.
KeyValueStore::Transaction::Transaction(KeyValueStore& store) : store_(&store), outermost_(store.transactions_++ == 0) {
  if (!outermost_) return;
  store.openTransaction_ = true;
  store.transactionFailed_ = false;
  if (!store.db_ || store.stopped_) return;
  if (const Failure failed = Exec(store.db_, "BEGIN IMMEDIATE;", store.file_); !failed.Failed())
    begun_ = true;
  else
    store.Fell(failed.reason, failed.fault);
}

KeyValueStore::Transaction::~Transaction() {
  Commit();
  --store_->transactions_;
}

bool KeyValueStore::Transaction::Commit() {
  if (!outermost_) return true;
  if (committed_) return *committed_;
  sqlite3* db = store_->db_;
  // The hook is asked only about a commit that would go ahead. A stopped store answers false
  // without falling behind.
  if (store_->stopped_ || (begun_ && !store_->transactionFailed_ && !store_->MayCommit())) {
    store_->openTransaction_ = store_->transactionFailed_ = false;
    return *(committed_ = false);
  }
  Failure failed;
  if (!begun_)
    failed.reason = db ? "the transaction did not begin" : "the store is not open";
  else if (store_->transactionFailed_)
    failed.reason = "a write of the transaction failed";
  else if (failed.reason = store_->Rewrite(catchUp_); !failed.Failed())
    failed = Exec(db, "COMMIT;", store_->file_);
  // All or none; and left open, it would hold back every later write too.
  if (failed.Failed() && db && !sqlite3_get_autocommit(db)) Exec(db, "ROLLBACK;", store_->file_);
  store_->openTransaction_ = false;
  store_->transactionFailed_ = false;
  committed_ = !failed.Failed();
  if (!failed.Failed()) {
    // A held store has written only its copy.
    if (!store_->held_) {
      store_->behind_ = false;
      store_->fault_ = SaveFault::kNone;
    }
  } else {
    store_->Fell(failed.reason, failed.fault);
  }
  return *committed_;
}

std::string KeyValueStore::Rewrite(bool now) {
  // A held copy has every write already.
  if (!behind_ || held_) return {};
  if (!rewrite_) return {};
  if (!now && MonotonicSeconds() < nextRewrite_) return "the store is behind; it is written again at the next try";
  nextRewrite_ = MonotonicSeconds() + rewriteRetrySeconds_;
  rewrite_();
  return transactionFailed_ ? behindReason_ : std::string();
}

bool KeyValueStore::CatchUp() {
  // With a transaction open this only reports: Release would swap the connection under it, and a
  // new Transaction would be an inner one that commits nothing.
  if (!behind_ || openTransaction_) return !behind_;
  if (held_) return Release();
  Transaction together(*this);
  together.catchUp_ = true;
  return together.Commit();
}

template <class Step>
void KeyValueStore::Write(const std::string& key, Step step) {
  // While behind, a write outside a transaction gets one of its own, so that its commit writes everything again.
  if (stopped_) return;
  // Destroyed after the step has run, which commits it. Making it sets openTransaction_, so the
  // check below leaves the hook to its Commit rather than asking twice.
  std::optional<Transaction> alone;
  if (behind_ && !held_ && !openTransaction_) alone.emplace(*this);
  if (!MayWrite(key) || (!openTransaction_ && !MayCommit())) return;
  if (const Failure failed = step(); failed.Failed()) Fell(failed.reason, failed.fault);
}

// A failure without a fault of its own keeps the known one: after kFull, a commit refused by
// Rewrite passes kNone and Fault() stays kFull. With none known it becomes kOther, so a store that
// is behind has one to report.
void KeyValueStore::Fell(const std::string& reason, SaveFault fault) {
  behind_ = true;
  behindReason_ = reason;
  if (fault != SaveFault::kNone)
    fault_ = fault;
  else if (fault_ == SaveFault::kNone)
    fault_ = SaveFault::kOther;
  if (openTransaction_) transactionFailed_ = true;
}

// A refusal is kept in stopped_, so the hook is not asked again and Write returns at once from
// then on. The rollback lets reads show only what was committed.
bool KeyValueStore::MayCommit() {
  if (stopped_) return false;
  if (!beforeCommit_ || beforeCommit_()) return true;
  stopped_ = true;
  if (db_ && !sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK;", nullptr, nullptr, nullptr);
  return false;
}

bool KeyValueStore::MayWrite(const std::string& key) {
  if (!db_) return false;
  // SQLite can roll back a whole transaction by itself on some errors, such as a full disk.
  // Autocommit is then on again, and the next write would be committed alone.
  if (!openTransaction_ || (!transactionFailed_ && !sqlite3_get_autocommit(db_))) return true;
  // One written now would reach the disk without the write that failed (already logged).
  Fell("a write of the transaction failed, so '" + key + "' is not written");
  return false;
}

KeyValueStore::~KeyValueStore() {
  st_.reset();
  if (db_) sqlite3_close(db_);
}

// Takes over `db` whether it succeeds or not: on failure it is closed here. The new statements are
// prepared before the old ones are dropped, so a failure leaves the connection in use as it was.
bool KeyValueStore::Adopt(sqlite3* db) {
  auto st = std::make_unique<Statements>();
  int result = SQLITE_OK;
  for (auto [sql, statement] : {std::pair{"INSERT OR REPLACE INTO kv(key, type, value) VALUES(?, ?, ?);", &st->put},
                                {"SELECT type, value FROM kv WHERE key = ?;", &st->get},
                                {"DELETE FROM kv WHERE key = ?;", &st->del},
                                {"DELETE FROM kv;", &st->clear}})
    if (result == SQLITE_OK) result = sqlite3_prepare_v2(db, sql, -1, statement, nullptr);
  if (result != SQLITE_OK) {
    Log::Error("key-value store " + file_.string() + ": " + sqlite3_errmsg(db));
    st.reset();
    sqlite3_close(db);
    return false;
  }
  st_.reset();
  if (db_) sqlite3_close(db_);
  db_ = db;
  st_ = std::move(st);
  return true;
}

namespace {

// Runs a bound statement that changes rows: nothing when done, else SQLite's reason, logged.
Failure Change(sqlite3* db, sqlite3_stmt* st, const std::string& what) {
  Failure failure;
  if (sqlite3_step(st) != SQLITE_DONE) {
    failure = kv_files::FailureOf(db, sqlite3_extended_errcode(db), sqlite3_db_filename(db, "main"));
    Log::Error("key-value store: cannot " + what + ": " + failure.reason);
  }
  sqlite3_reset(st);
  return failure;
}

// The row takes the type of the last write: SetInt("a", 5) stores type 0, SetString("a", "x") then
// replaces the row with type 2, and FindInt("a") finds nothing because 2 is not 0.
template <class Bind>
Failure Put(sqlite3* db, sqlite3_stmt* st, const std::string& key, int type, Bind bind) {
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
  // fn has to copy what it needs: the reset below ends the read and invalidates the text pointer.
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
    // The byte count, not a terminator, sets the length, so text with a zero byte inside comes
    // back whole.
    out.emplace(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(s, 1)));
  });
  return out;
}

bool KeyValueStore::HasKey(const std::string& key) const {
  // Type -1 skips the type check, so this can be true where FindInt gives nothing.
  return Get(db_, st_ ? st_->get : nullptr, key, -1, [](sqlite3_stmt*) {});
}

void KeyValueStore::DeleteKey(const std::string& key) {
  // An absent key is no failure: SQLite reports SQLITE_DONE after deleting no rows.
  Write(key, [&] {
    sqlite3_reset(st_->del);
    sqlite3_bind_text(st_->del, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    return Change(db_, st_->del, "delete '" + key + "'");
  });
}

void KeyValueStore::DeleteAll() {
  // The star only takes the place of a key in the message MayWrite builds; the statement binds
  // nothing and clears the whole table.
  Write("*", [&] {
    sqlite3_reset(st_->clear);
    return Change(db_, st_->clear, "delete all keys");
  });
}

}  // namespace engine
