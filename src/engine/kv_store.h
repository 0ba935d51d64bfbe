#pragma once
// The persistent key-value store: one SQLite database, every setter committed before it returns.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

struct sqlite3;

namespace engine {

class KeyValueStore {
 public:
  // What keeps the store from writing its file.
  enum class SaveFault { kNone, kFull, kReadOnly, kOther };

  // The writes made while one lives are committed together when the outermost ends: a killed process keeps all or none.
  class Transaction {
   public:
    explicit Transaction(KeyValueStore& store);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // Commits the outermost now: false when its writes did not reach the disk (they are rolled back). An inner one
    // answers true and leaves the commit to the outermost.
    bool Commit();

   private:
    KeyValueStore* store_ = nullptr;
    bool outermost_ = false;
    bool begun_ = false;
    std::optional<bool> committed_;
    bool catchUp_ = false;  // rewrites whatever the time of the last try
    friend class KeyValueStore;
  };

  // Opens (or makes) the database. One that cannot be opened for writing (a read-only folder, a full disk) is
  // read into memory and held there: see Held. A file that is not a readable database is moved aside
  // under a new name and a fresh store is made in its place; one that is locked stays and nothing is saved.
  // Each is one error in the log that names the file.
  explicit KeyValueStore(std::filesystem::path file);
  ~KeyValueStore();
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  bool IsOpen() const { return db_ != nullptr; }
  // A write has failed (a full disk, a file out of reach): what the program holds is ahead of what a restart would
  // find. The reason is SQLite's own text.
  bool Behind() const { return behind_; }
  const std::string& BehindReason() const { return behindReason_; }
  // What failed, while the store is behind.
  SaveFault Fault() const { return behind_ ? fault_ : SaveFault::kNone; }
  // The file could not be opened for writing: the store reads and writes a copy in memory of what it held, and
  // is behind until CatchUp finds the file writable and saves the whole copy into it.
  bool Held() const { return held_; }
  // While the store is behind, no write reaches the disk on its own, which could leave it with a part of a change:
  // each commit first writes again everything the program holds through `rewrite` (one try every `retrySeconds`;
  // a commit in between fails), and its success brings the store level again. A write outside a transaction is
  // committed so as well.
  void SetRewrite(std::function<void()> rewrite, double retrySeconds = 1) {
    rewrite_ = std::move(rewrite);
    rewriteRetrySeconds_ = retrySeconds;
  }
  // Tries to bring a store that is behind level now, with a commit of its own whatever the time of the last try
  // (a held store opens its file again): true once it is.
  bool CatchUp();
  const std::filesystem::path& File() const { return file_; }
  // For tests of a kill: runs before each commit that would reach the disk (a transaction's, or that of a write
  // outside one). False stops the store there as a killed process would: that commit and every later write never
  // reach the disk, and reads give what did.
  void SetCommitHook(std::function<bool()> beforeCommit) { beforeCommit_ = std::move(beforeCommit); }
  // Where a damaged database was moved, when it was.
  const std::optional<std::filesystem::path>& MovedAside() const { return movedAside_; }

  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  int GetInt(const std::string& key, int fallback = 0) const;
  float GetFloat(const std::string& key, float fallback = 0.f) const;
  std::string GetString(const std::string& key, const std::string& fallback = "") const;
  // Nothing when the key is absent or holds another type.
  std::optional<int> FindInt(const std::string& key) const;
  std::optional<float> FindFloat(const std::string& key) const;
  std::optional<std::string> FindString(const std::string& key) const;
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();

 private:
  struct Statements;
  // Takes the connection as the store's database, with its statements; false when they cannot be made.
  bool Adopt(sqlite3* db);
  // Reads what the file holds into memory after `why` kept it from being opened for writing; false when it
  // cannot be read either.
  bool Hold(const std::string& why, SaveFault fault);
  // A held store: the file opened for writing again and the copy saved into it.
  bool Release();
  // False, with the store behind, when a write may not go ahead: a write of the open transaction failed, and
  // this one would reach the disk without it.
  bool MayWrite(const std::string& key);
  // With kNone, the fault already known stays.
  void Fell(const std::string& reason, SaveFault fault = SaveFault::kNone);
  // False once the commit hook has stopped the store; an open transaction is then rolled back.
  bool MayCommit();
  // Empty when the open transaction may commit: the store is level, or it has just been written again.
  std::string Rewrite(bool now);
  // Runs `step` (empty when it wrote, else SQLite's reason, logged) when the store may write; the store falls
  // behind when it fails.
  template <class Step>
  void Write(const std::string& key, Step step);
  std::filesystem::path file_;
  std::optional<std::filesystem::path> movedAside_;
  sqlite3* db_ = nullptr;
  std::unique_ptr<Statements> st_;
  int transactions_ = 0;            // Transaction objects alive
  bool openTransaction_ = false;    // the outermost has not committed yet
  bool transactionFailed_ = false;  // a write of the open transaction failed: none of it may reach the disk
  bool behind_ = false;
  bool held_ = false;
  std::string behindReason_;
  SaveFault fault_ = SaveFault::kNone;
  std::function<void()> rewrite_;
  double rewriteRetrySeconds_ = 1;
  double nextRewrite_ = 0;
  std::function<bool()> beforeCommit_;
  bool stopped_ = false;  // by the commit hook
};

}  // namespace engine
