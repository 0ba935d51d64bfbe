#pragma once
// The billing stand-in's own record of orders: a SQLite file (owner-only) in the data folder, apart from the
// player's store, so it outlasts restarts and account deletion. A file that cannot be read is moved aside.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace platform::desktop {

struct BillingOrder {
  std::string orderId;
  std::string token;
  std::string productId;
  std::string type;
  bool purchased = false;  // else pending
  bool acknowledged = false;
  bool consumed = false;
};

class BillingLedger {
 public:
  explicit BillingLedger(std::filesystem::path file);
  ~BillingLedger();
  BillingLedger(const BillingLedger&) = delete;
  BillingLedger& operator=(const BillingLedger&) = delete;

  // A new order with a unique id and token, once it is recorded; none, logged with the file and SQLite's reason,
  // when it cannot be (a full disk).
  std::optional<BillingOrder> Add(const std::string& productId, const std::string& type, bool purchased);
  // False when the order is not recorded as purchased.
  bool MarkPurchased(const std::string& orderId);
  // False when no order has that token.
  bool MarkAcknowledged(const std::string& token);
  bool MarkConsumed(const std::string& token);
  std::optional<BillingOrder> Find(const std::string& orderId) const;
  // Purchased and not consumed, oldest first.
  std::vector<BillingOrder> Incomplete() const;
  // A purchased order of that product that is not consumed.
  bool Owns(const std::string& productId) const;
  const std::filesystem::path& File() const { return file_; }

 private:
  void Open();
  // SQLite's result; SQLITE_DONE with no row changed counts as SQLITE_NOTFOUND.
  int Run(const std::string& sql, const std::vector<std::string>& params = {}) const;
  bool Exec(const std::string& sql, const std::vector<std::string>& params = {}) const;
  std::vector<BillingOrder> Select(const std::string& where, const std::vector<std::string>& params) const;

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
};

}  // namespace platform::desktop
