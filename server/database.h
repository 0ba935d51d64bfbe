#pragma once
// The service's SQLite database. Every failure is a DatabaseError.
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace server {

struct DatabaseError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Database {
 public:
  // Opens the file, making it (owner-only) when it is missing.
  explicit Database(const std::filesystem::path& file);

 private:
  friend class Transaction;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
  std::mutex mutex_;
};

// Sole use of the database while it lives; rolled back unless committed.
class Transaction {
 public:
  using Parameter = std::variant<std::string_view, int64_t>;
  using Row = std::vector<std::string>;

  explicit Transaction(Database& database);
  ~Transaction();

  // Runs one statement with its "?" parameters bound, and returns its rows as text.
  std::vector<Row> Run(const char* sql, std::initializer_list<Parameter> parameters = {});
  void Commit() { Run("COMMIT"); }

 private:
  std::lock_guard<std::mutex> lock_;
  sqlite3* connection_;
};

}  // namespace server
