#pragma once
// The persistent key-value store: one SQLite database, every setter committed before it returns.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

struct sqlite3;

namespace engine {

class KeyValueStore {
 public:
  // The writes made while one lives are committed together when the outermost ends: a killed process keeps all or none.
  class Transaction {
   public:
    explicit Transaction(KeyValueStore& store);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

   private:
    sqlite3* begun_ = nullptr;
  };

  // Opens (or makes) the database. A file that is not a readable database is moved aside
  // under a new name and a fresh store is made in its place; one that is locked stays and nothing is saved.
  // Either is one error in the log that names the file.
  explicit KeyValueStore(std::filesystem::path file);
  ~KeyValueStore();
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  bool IsOpen() const { return db_ != nullptr; }
  const std::filesystem::path& File() const { return file_; }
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
  int Open(std::string& reason);  // an SQLite result code, and the reason of a failure
  std::filesystem::path file_;
  std::optional<std::filesystem::path> movedAside_;
  sqlite3* db_ = nullptr;
  std::unique_ptr<Statements> st_;
};

}  // namespace engine
