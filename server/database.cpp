#include "server/database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace server {
namespace {

constexpr const char* kSetUp =
    "PRAGMA busy_timeout = 5000; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON";

void Check(sqlite3* connection, int result, int expected = SQLITE_OK) {
  if (result != expected) throw DatabaseError(sqlite3_errmsg(connection));
}

int Bind(sqlite3_stmt* statement, int index, const Transaction::Parameter& parameter) {
  if (const auto* number = std::get_if<int64_t>(&parameter)) return sqlite3_bind_int64(statement, index, *number);
  const auto text = std::get<std::string_view>(parameter);
  return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                             SQLITE_UTF8);
}

Transaction::Row ReadRow(sqlite3_stmt* statement) {
  Transaction::Row row;
  for (int column = 0; column < sqlite3_column_count(statement); ++column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    row.emplace_back(text ? text : "", sqlite3_column_bytes(statement, column));
  }
  return row;
}

}  // namespace

Database::Database(const std::filesystem::path& file) : connection_(nullptr, &sqlite3_close) {
  if (const int created = ::open(file.c_str(), O_CREAT | O_RDWR, S_IRUSR | S_IWUSR); created >= 0) ::close(created);
  sqlite3* connection = nullptr;
  const int opened = sqlite3_open(file.c_str(), &connection);
  connection_.reset(connection);
  Check(connection, opened);
  Check(connection, sqlite3_exec(connection, kSetUp, nullptr, nullptr, nullptr));
}

Transaction::Transaction(Database& database) : lock_(database.mutex_), connection_(database.connection_.get()) {
  Run("BEGIN");
}

Transaction::~Transaction() {
  if (!sqlite3_get_autocommit(connection_)) sqlite3_exec(connection_, "ROLLBACK", nullptr, nullptr, nullptr);
}

std::vector<Transaction::Row> Transaction::Run(const char* sql, std::initializer_list<Parameter> parameters) {
  sqlite3_stmt* statement = nullptr;
  Check(connection_, sqlite3_prepare_v2(connection_, sql, -1, &statement, nullptr));
  const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> finalizer(statement, &sqlite3_finalize);
  int index = 0;
  for (const Parameter& parameter : parameters) Check(connection_, Bind(statement, ++index, parameter));

  std::vector<Row> rows;
  int result = sqlite3_step(statement);
  for (; result == SQLITE_ROW; result = sqlite3_step(statement)) rows.push_back(ReadRow(statement));
  Check(connection_, result, SQLITE_DONE);
  return rows;
}

}  // namespace server
