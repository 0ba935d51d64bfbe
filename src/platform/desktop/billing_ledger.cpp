/*
 * Keeps purchase orders in one SQLite table and moves each through purchased, acknowledged and
 * consumed flags. Open checks the file and replaces a damaged one; Add inserts an order, the Mark
 * methods update it, and the queries share Select. Run carries out the changing statements and
 * reports a statement that touched no row as not found, which is how the Mark methods learn that
 * an order was not in the required state. If no database could be opened, changes fail and queries
 * come back empty.
 */
#include "platform/desktop/billing_ledger.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <chrono>

#include "engine/log.h"

namespace platform::desktop {
namespace fs = std::filesystem;
namespace {

// The growing seq gives queries their oldest-first order. The UNIQUE columns are what makes Add
// try another suffix on a clash.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS orders (seq INTEGER PRIMARY KEY AUTOINCREMENT, order_id TEXT NOT NULL UNIQUE, "
    "token TEXT NOT NULL UNIQUE, product TEXT NOT NULL, type TEXT NOT NULL, purchased INTEGER NOT NULL, "
    "acknowledged INTEGER NOT NULL DEFAULT 0, consumed INTEGER NOT NULL DEFAULT 0)";

bool Healthy(sqlite3* db) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &statement, nullptr) != SQLITE_OK) return false;
  // quick_check returns a single row "ok" for a sound database and descriptions of the problems
  // otherwise.
  const bool ok = sqlite3_step(statement) == SQLITE_ROW &&
                  std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))) == "ok";
  sqlite3_finalize(statement);
  // Creating the table belongs to the check: a file that cannot take the schema is treated as
  // damaged too.
  return ok && sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr) == SQLITE_OK;
}

}  // namespace

BillingLedger::BillingLedger(fs::path file) : file_(std::move(file)) { Open(); }

BillingLedger::~BillingLedger() {
  if (db_) sqlite3_close(db_);
}

void BillingLedger::Open() {
  // The first pass may move a bad file aside, which lets the second start with a new one. If both
  // fail, db_ stays null.
  for (int attempt = 0; attempt < 2; ++attempt) {
    std::error_code ec;
    fs::create_directories(file_.parent_path(), ec);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK &&
        Healthy(db)) {
      ::chmod(file_.c_str(), 0600);
      db_ = db;
      return;
    }
    // SQLite usually hands out a handle even when opening fails, so it is closed in either case,
    // and before the file is renamed.
    sqlite3_close(db);
    const auto stamp = std::chrono::system_clock::now().time_since_epoch().count();
    fs::path aside = file_;
    aside += ".damaged-" + std::to_string(stamp);
    fs::rename(file_, aside, ec);
    engine::Log::Error("billing ledger " + file_.filename().string() + " cannot be read; moved aside to " +
                       aside.filename().string());
  }
}

int BillingLedger::Run(const std::string& sql, const std::vector<std::string>& params) const {
  if (!db_) return SQLITE_CANTOPEN;
  sqlite3_stmt* statement = nullptr;
  if (const int rc = sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr); rc != SQLITE_OK) return rc;
  // SQLite numbers parameters from 1. All values are bound as text; the INTEGER columns turn "1"
  // into the number 1.
  for (std::size_t i = 0; i < params.size(); ++i)
    sqlite3_bind_text(statement, static_cast<int>(i + 1), params[i].c_str(), -1, SQLITE_TRANSIENT);
  const int rc = sqlite3_step(statement);
  sqlite3_finalize(statement);
  if (rc != SQLITE_DONE) {
    // The low byte is the primary code: a unique clash may come as 2067, and 2067 & 0xff is 19,
    // SQLITE_CONSTRAINT. It is not logged, since Add expects it and retries.
    if ((rc & 0xff) != SQLITE_CONSTRAINT)
      engine::Log::Error("billing ledger " + file_.filename().string() + ": " + sqlite3_errmsg(db_));
    return rc;
  }
  // SQLite counts matched rows even if the value stays the same, so acknowledging an order twice
  // succeeds both times.
  return sqlite3_changes(db_) > 0 ? SQLITE_DONE : SQLITE_NOTFOUND;
}

bool BillingLedger::Exec(const std::string& sql, const std::vector<std::string>& params) const {
  return Run(sql, params) == SQLITE_DONE;
}

std::vector<BillingOrder> BillingLedger::Select(const std::string& where,
                                                const std::vector<std::string>& params) const {
  std::vector<BillingOrder> orders;
  if (!db_) return orders;
  sqlite3_stmt* statement = nullptr;
  // The condition becomes part of the statement text, so callers pass fixed SQL there and put
  // values in params.
  const std::string sql =
      "SELECT order_id, token, product, type, purchased, acknowledged, consumed FROM orders WHERE " + where +
      " ORDER BY seq";
  if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) return orders;
  for (std::size_t i = 0; i < params.size(); ++i)
    sqlite3_bind_text(statement, static_cast<int>(i + 1), params[i].c_str(), -1, SQLITE_TRANSIENT);
  const auto text = [&](int column) {
    // Every column read through this is declared NOT NULL, so the text pointer is not null for a
    // stored row.
    return std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
  };
  while (sqlite3_step(statement) == SQLITE_ROW)
    orders.push_back({text(0), text(1), text(2), text(3), sqlite3_column_int(statement, 4) != 0,
                      sqlite3_column_int(statement, 5) != 0, sqlite3_column_int(statement, 6) != 0});
  sqlite3_finalize(statement);
  return orders;
}

std::optional<BillingOrder> BillingLedger::Add(const std::string& productId, const std::string& type,
                                               bool purchased) {
  const auto stamp = std::chrono::system_clock::now().time_since_epoch().count();
  // Another order of the same moment takes the next suffix; any other failure records nothing.
  for (int n = 0; n <= 100; ++n) {
    // Id and token share the suffix: stamp 1700 gives "GPA.desktop-1700-0" and "token-1700-0", and
    // after a clash both end in "-1".
    const std::string suffix = std::to_string(stamp) + "-" + std::to_string(n);
    BillingOrder order{"GPA.desktop-" + suffix, "token-" + suffix, productId, type, purchased, false, false};
    const int rc = Run("INSERT INTO orders (order_id, token, product, type, purchased) VALUES (?, ?, ?, ?, ?)",
                       {order.orderId, order.token, productId, type, purchased ? "1" : "0"});
    if (rc == SQLITE_DONE) return order;
    if ((rc & 0xff) != SQLITE_CONSTRAINT) break;
  }
  engine::Log::Error("billing ledger " + file_.filename().string() + ": an order of " + productId +
                     " cannot be recorded; the purchase does not go ahead");
  return std::nullopt;
}

bool BillingLedger::MarkPurchased(const std::string& orderId) {
  return Exec("UPDATE orders SET purchased = 1 WHERE order_id = ?", {orderId});
}

bool BillingLedger::MarkAcknowledged(const std::string& token) {
  // A pending order matches no row, so this is false for it as well as for an unknown token.
  return Exec("UPDATE orders SET acknowledged = 1 WHERE token = ? AND purchased = 1", {token});
}

bool BillingLedger::MarkConsumed(const std::string& token) {
  // Consuming also acknowledges. The consumed = 0 condition makes a second consume of the same
  // token return false.
  return Exec("UPDATE orders SET consumed = 1, acknowledged = 1 WHERE token = ? AND purchased = 1 AND consumed = 0",
              {token});
}

std::optional<BillingOrder> BillingLedger::Find(const std::string& orderId) const {
  auto orders = Select("order_id = ?", {orderId});
  if (orders.empty()) return std::nullopt;
  return orders.front();
}

std::vector<BillingOrder> BillingLedger::Incomplete() const { return Select("purchased = 1 AND consumed = 0", {}); }

bool BillingLedger::Owns(const std::string& productId) const {
  return !Select("product = ? AND purchased = 1 AND consumed = 0", {productId}).empty();
}

}  // namespace platform::desktop
