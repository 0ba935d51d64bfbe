#pragma once
// Stand-in of the billing plug-in "com.keltra.StoreKit.GoogleBilling". Its products come from its own product
// file beside the binary ("billing_products.json": id, type, title and the prices for en-US, de-DE and ja-JP, by
// the setting BillingLocale); it connects and lists its products in the next frame, and answers the rest
// half a second later. Its orders live in its own ledger (BillingLedger). A purchase asks through the
// confirm panel on a window; without a window and without a script it is approved after half a second.
//
//   auto& billing = engine::Service<BillingStandIn>();
//   billing.outcomes.push_back(BillingStandIn::Outcome::Cancel);
//   billing.Script("OnGooglePlayConnectSuccess", {{.method = "OnGooglePlayConnectFailed"}});
#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/scene_object.h"
#include "platform/desktop/billing_ledger.h"
#include "platform/desktop/stand_in.h"
#include "store/billing/billing_records.h"

namespace platform::desktop {

class BillingStandIn final : public StandIn {
 public:
  static constexpr double kAnswerDelay = 0.5;
  static constexpr double kLateDelay = 31;
  static constexpr double kPendingDelay = 2;
  static constexpr const char* kProductFile = "billing_products.json";
  static constexpr const char* kLedgerFile = "billing_ledger.db";

  // How the next purchase ends, in place of the panel or the automatic approval.
  enum class Outcome { Approve, Cancel, Fail, PendingThenPurchased, Malformed, Drop, Late, Duplicate };

  BillingStandIn() : StandIn("Billing") {}
  void Register();

  std::deque<Outcome> outcomes;
  // Ids the product query leaves out.
  std::set<std::string> missingProducts;
  // The next consume fails and leaves the order unconsumed.
  bool failNextConsume = false;
  // Asks through the confirm panel; by default only with a window.
  std::optional<bool> askWithPanel;
  // The next product query answers with text that is not JSON.
  bool malformedProductAnswer = false;

  // In place of the product file.
  void SetProducts(std::vector<store::Product> products, std::vector<std::string> types);
  // An order made outside the game (another device, the store's own page): purchased, not yet acknowledged.
  std::optional<BillingOrder> AddOutsideOrder(const std::string& productId);
  BillingLedger& Ledger();
  engine::SceneObject* Panel() const { return panel_.Get(); }

 private:
  struct Listed {
    store::Product product;
    std::string type;
  };
  void LoadProducts();
  const Listed* FindProduct(const std::string& id) const;
  void Purchase(const std::string& productId, const std::string& type);
  void Settle(const std::string& productId, const std::string& type, Outcome outcome);
  // The order, recorded; none, with the purchase answered as failed, when the ledger cannot record it.
  std::optional<BillingOrder> RecordOrder(const std::string& productId, const std::string& type, bool purchased);
  void SendPurchase(const BillingOrder& order, int state, double delay);

  std::vector<Listed> products_;
  bool productsLoaded_ = false;
  std::unique_ptr<BillingLedger> ledger_;
  engine::Handle<engine::SceneObject> panel_;
};

}  // namespace platform::desktop
