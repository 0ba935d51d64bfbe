#pragma once
// What the revenue, attribution and analytics services are told of a player's own purchase: once per order, after
// its delivery is on the disk. The delivery stores the report with the grant, in the same transaction; it is sent
// and taken off in one more, so that a kill between the two sends it at the next start instead of never.
#include <optional>
#include <string>

namespace store {

struct StoreInfo;

struct PurchaseReport {
  std::string order;    // the transaction id
  std::string product;  // the store product id
  int buyNum = 0;       // Track.BuyNum after this purchase
  int repeatTime = 0;   // whole days since the purchase before it

  std::string ToText() const;
  // None, logged with the record and key, for a stored text that is not a report.
  static std::optional<PurchaseReport> FromText(const std::string& text);
};

// Sends every stored report whose product the billing bridge knows (its price and currency), and takes them off.
// Reports of products it does not know yet wait for a later call.
void SendPurchaseReports();

}  // namespace store
