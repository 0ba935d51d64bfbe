#pragma once
// The service's SQLite database. Every failure is a DatabaseError.
//
// One connection writes, under a lock; reads run on connections of their own and see the last commit
// (WAL), so a long write never holds them up. Statements are prepared once per connection. The log is
// copied back into the database by a thread of its own, so that no write waits for that; once the log
// has grown beyond its bound, that thread holds the writer for a moment to start the log again.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

namespace server {

struct DatabaseError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Connection;

class Database {
 public:
  struct Settings {
    std::chrono::milliseconds checkpointInterval{100};
    // The log's length beyond which a checkpoint holds the writer for a moment to start the log again.
    std::size_t logBytes = 8 << 20;
    // The log's length beyond which a write waits, up to `longestWait`, for the checkpoint to start it
    // again, so that a disk too slow for the writes does not let it grow without bound.
    std::size_t mostLogBytes = 48 << 20;
    std::chrono::milliseconds longestWait{5'000};
  };
  // What a checkpoint got done: the log's pages, and those of them copied into the database.
  struct Checkpointed {
    bool complete = false;
    int logPages = 0;
    int copiedPages = 0;
  };

  // Opens the file, making it (owner-only) when it is missing.
  explicit Database(const std::filesystem::path& file) : Database(file, Settings{}) {}
  Database(const std::filesystem::path& file, Settings settings);
  ~Database();

  // Copies the log into the database, as the checkpoint thread does every interval. One that cannot
  // complete, or fails, is logged with the database's file and why.
  Checkpointed Checkpoint();

 private:
  friend class Transaction;
  friend class Snapshot;

  std::unique_ptr<Connection> TakeReader();
  void ReturnReader(std::unique_ptr<Connection> reader);

  std::filesystem::path file_;
  const Settings settings_;
  std::unique_ptr<Connection> writer_;
  std::mutex writerMutex_;
  std::condition_variable logRestarted_;
  std::atomic<std::size_t> logBytes_ = 0;  // as the writer's last commit left it
  std::size_t pageBytes_ = 4096;
  std::vector<std::unique_ptr<Connection>> idleReaders_;
  std::mutex readersMutex_;
  std::unique_ptr<Connection> checkpointer_;
  std::mutex checkpointMutex_;
  bool checkpointFailing_ = false;
  std::jthread checkpoints_;  // last, so that it ends first
};

// Statements inside one SQLite transaction.
class Statements {
 public:
  using Parameter = std::variant<std::string_view, int64_t>;
  using Row = std::vector<std::string>;

  // Runs one statement with its "?" parameters bound, and returns its rows as text.
  std::vector<Row> Run(const char* sql, std::initializer_list<Parameter> parameters = {});

 protected:
  explicit Statements(Connection& connection) : connection_(connection) {}
  Connection& connection_;
};

// Sole use of the writing connection while it lives; rolled back unless committed.
class Transaction : public Statements {
 public:
  explicit Transaction(Database& database);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  void Commit() { Run("COMMIT"); }

 private:
  std::unique_lock<std::mutex> lock_;
};

// A read-only view of the last commit that later commits do not change.
class Snapshot : public Statements {
 public:
  explicit Snapshot(Database& database);
  ~Snapshot();
  Snapshot(const Snapshot&) = delete;
  Snapshot& operator=(const Snapshot&) = delete;

 private:
  Snapshot(Database& database, std::unique_ptr<Connection> reader);

  Database& database_;
  std::unique_ptr<Connection> reader_;
};

}  // namespace server
