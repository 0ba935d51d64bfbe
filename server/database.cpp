#include "server/database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <condition_variable>
#include <string>
#include <unordered_map>

#include "engine/log.h"

namespace server {

namespace {

constexpr const char* kSetUp =
    "PRAGMA busy_timeout = 5000; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON;"
    " PRAGMA wal_autocheckpoint = 0";
constexpr const char* kReaderSetUp = "PRAGMA busy_timeout = 5000; PRAGMA query_only = ON";
// Reading opens the log, without which a checkpoint finds none. The writer is held while the
// checkpoint waits for the last readers of the log, so that wait is short.
// A long log is copied in rounds that hold nothing up until no more than this is left.
constexpr std::size_t kLeftBytes = 1 << 20;
constexpr int kCatchUpRounds = 8;
// Each waits up to the checkpoint's busy time-out for the last readers of the log.
constexpr int kRestartAttempts = 10;
constexpr const char* kCheckpointSetUp = "PRAGMA busy_timeout = 10; SELECT count(*) FROM sqlite_master";

void Check(sqlite3* connection, int result, int expected = SQLITE_OK) {
  if (result != expected) throw DatabaseError(sqlite3_errmsg(connection));
}

int Bind(sqlite3_stmt* statement, int index, const Statements::Parameter& parameter) {
  if (const auto* number = std::get_if<int64_t>(&parameter)) return sqlite3_bind_int64(statement, index, *number);
  const auto text = std::get<std::string_view>(parameter);
  return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                             SQLITE_UTF8);
}

Statements::Row ReadRow(sqlite3_stmt* statement) {
  Statements::Row row;
  for (int column = 0; column < sqlite3_column_count(statement); ++column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    row.emplace_back(text ? text : "", sqlite3_column_bytes(statement, column));
  }
  return row;
}

std::size_t PageBytes(sqlite3* connection) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(connection, "PRAGMA page_size", -1, &statement, nullptr) != SQLITE_OK) return 4096;
  const int64_t bytes = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : 4096;
  sqlite3_finalize(statement);
  return static_cast<std::size_t>(bytes);
}

// Leaves a cached statement ready for its next use, and drops its bound texts, which it does not own.
struct ResetStatement {
  void operator()(sqlite3_stmt* statement) const {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
  }
};

}  // namespace

// One SQLite connection with the statements prepared on it. Used by one thread at a time.
class Connection {
 public:
  Connection(const std::filesystem::path& file, const char* setUp) : handle_(nullptr, &sqlite3_close) {
    sqlite3* handle = nullptr;
    const int opened = sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    handle_.reset(handle);
    Check(handle, opened);
    Check(handle, sqlite3_exec(handle, setUp, nullptr, nullptr, nullptr));
  }

  sqlite3* Handle() const { return handle_.get(); }

  sqlite3_stmt* Prepared(const char* sql) {
    auto& statement = statements_[sql];
    if (!statement) {
      sqlite3_stmt* prepared = nullptr;
      Check(Handle(), sqlite3_prepare_v3(Handle(), sql, -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr));
      statement.reset(prepared);
    }
    return statement.get();
  }

  void RollBack() {
    if (!sqlite3_get_autocommit(Handle())) sqlite3_exec(Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
  }

 private:
  struct Finalize {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
  };
  // Declared first, so that the statements are finalized before the connection closes.
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
  std::unordered_map<std::string, std::unique_ptr<sqlite3_stmt, Finalize>> statements_;
};

Database::Database(const std::filesystem::path& file, Settings settings) : file_(file), settings_(settings) {
  if (const int created = ::open(file.c_str(), O_CREAT | O_RDWR, S_IRUSR | S_IWUSR); created >= 0) ::close(created);
  // A log started again from its beginning is cut back to its bound.
  const std::string setUp = std::string(kSetUp) + "; PRAGMA journal_size_limit = " + std::to_string(settings.logBytes);
  writer_ = std::make_unique<Connection>(file, setUp.c_str());
  pageBytes_ = PageBytes(writer_->Handle());
  sqlite3_wal_hook(
      writer_->Handle(),
      [](void* database, sqlite3*, const char*, int pages) {
        auto& self = *static_cast<Database*>(database);
        self.logBytes_ = static_cast<std::size_t>(pages) * self.pageBytes_;
        return SQLITE_OK;
      },
      this);
  checkpointer_ = std::make_unique<Connection>(file, kCheckpointSetUp);
  checkpoints_ = std::jthread([this](std::stop_token stop) {
    std::mutex mutex;
    std::condition_variable_any wake;
    std::unique_lock lock(mutex);
    for (;;) {
      wake.wait_for(lock, stop, settings_.checkpointInterval, [] { return false; });
      if (stop.stop_requested()) return;
      Checkpoint();
    }
  });
}

Database::Checkpointed Database::Checkpoint() {
  const std::lock_guard lock(checkpointMutex_);
  sqlite3* handle = checkpointer_->Handle();
  Checkpointed done;
  const auto run = [&](int mode) {
    const int result = sqlite3_wal_checkpoint_v2(handle, nullptr, mode, &done.logPages, &done.copiedPages);
    done.complete = result == SQLITE_OK && done.logPages >= 0 && done.copiedPages == done.logPages;
    return result;
  };
  const std::size_t pageBytes = pageBytes_;
  const auto pagesBeyond = [&](std::size_t bytes) {
    return static_cast<std::size_t>(std::max(0, done.logPages - done.copiedPages)) * pageBytes > bytes;
  };
  const auto longerThan = [&](std::size_t bytes) {
    return static_cast<std::size_t>(done.logPages) * pageBytes > bytes;
  };
  int result = run(SQLITE_CHECKPOINT_PASSIVE);
  const bool tooLong = result == SQLITE_OK && longerThan(settings_.logBytes);
  if (tooLong) {
    // What the writes added meanwhile is copied without holding them up, until little is left...
    for (int round = 0; round < kCatchUpRounds && result == SQLITE_OK && pagesBeyond(kLeftBytes) &&
                        !longerThan(2 * settings_.logBytes);
         ++round)
      result = run(SQLITE_CHECKPOINT_PASSIVE);
    // ...then the writer waits while the rest is copied and the log starts again from its beginning, which
    // the next commit cuts back to its bound. A log twice as long as its bound starts again whatever is left.
    if (result == SQLITE_OK && (!pagesBeyond(kLeftBytes) || longerThan(2 * settings_.logBytes))) {
      // The readers of the log before it was copied whole end soon, and no new one reads it.
      const std::lock_guard writer(writerMutex_);
      int attempts = kRestartAttempts;
      do result = run(SQLITE_CHECKPOINT_RESTART);
      while (result == SQLITE_BUSY && --attempts > 0);
      if (result == SQLITE_OK) logBytes_ = 0;
    }
    logRestarted_.notify_all();
  }
  const bool failing = result != SQLITE_OK || done.logPages < 0 || (tooLong && !done.complete);
  if (failing && !checkpointFailing_) {
    engine::Log::Error("gameservice: the log of " + file_.string() + " could not be copied back into it (" +
                       std::to_string(done.copiedPages) + " of " + std::to_string(done.logPages) +
                       " pages): " + sqlite3_errmsg(handle));
  } else if (!failing && checkpointFailing_) {
    engine::Log::Info("gameservice: the log of " + file_.string() + " is copied back into it again");
  }
  checkpointFailing_ = failing;
  return done;
}

Database::~Database() = default;

std::unique_ptr<Connection> Database::TakeReader() {
  {
    const std::lock_guard lock(readersMutex_);
    if (!idleReaders_.empty()) {
      auto reader = std::move(idleReaders_.back());
      idleReaders_.pop_back();
      return reader;
    }
  }
  return std::make_unique<Connection>(file_, kReaderSetUp);
}

void Database::ReturnReader(std::unique_ptr<Connection> reader) {
  const std::lock_guard lock(readersMutex_);
  idleReaders_.push_back(std::move(reader));
}

std::vector<Statements::Row> Statements::Run(const char* sql, std::initializer_list<Parameter> parameters) {
  sqlite3* handle = connection_.Handle();
  const std::unique_ptr<sqlite3_stmt, ResetStatement> statement(connection_.Prepared(sql));
  int index = 0;
  for (const Parameter& parameter : parameters) Check(handle, Bind(statement.get(), ++index, parameter));

  std::vector<Row> rows;
  int result = sqlite3_step(statement.get());
  for (; result == SQLITE_ROW; result = sqlite3_step(statement.get())) rows.push_back(ReadRow(statement.get()));
  Check(handle, result, SQLITE_DONE);
  return rows;
}

Transaction::Transaction(Database& database) : Statements(*database.writer_), lock_(database.writerMutex_) {
  const auto& settings = database.settings_;
  if (!database.logRestarted_.wait_for(lock_, settings.longestWait,
                                       [&] { return database.logBytes_ <= settings.mostLogBytes; }))
    engine::Log::Error("gameservice: the log of " + database.file_.string() + " stays longer than " +
                       std::to_string(settings.mostLogBytes) + " bytes; writing on");
  Run("BEGIN IMMEDIATE");
}

Transaction::~Transaction() { connection_.RollBack(); }

Snapshot::Snapshot(Database& database) : Snapshot(database, database.TakeReader()) {}

Snapshot::Snapshot(Database& database, std::unique_ptr<Connection> reader)
    : Statements(*reader), database_(database), reader_(std::move(reader)) {
  Run("BEGIN");
}

Snapshot::~Snapshot() {
  connection_.RollBack();
  database_.ReturnReader(std::move(reader_));
}

}  // namespace server
