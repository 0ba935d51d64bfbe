/*
 * Plays the store's side of billing: it answers bridge calls from a product file and an order
 * ledger. A purchase passes the availability and ownership checks, then gets its outcome from the
 * scripted queue, an automatic approval or the panel, and Settle turns that outcome into ledger
 * rows and answers. An order is written to the ledger before its answer is sent, so a late,
 * garbled or absent answer still leaves an order that queryIncompleteOrder returns until it is
 * consumed.
 */
#include "platform/desktop/billing_stand_in.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/folders.h"
#include "engine/log.h"
#include "engine/native/native_bridge.h"
#include "engine/settings.h"
#include "foundation/text/price.h"
#include "platform/desktop/billing_panel.h"
#include "store/billing/store_utility.h"

namespace platform::desktop {
namespace {

using engine::native::Arg;
using engine::native::Args;
using engine::native::NativeBridge;
using engine::native::Value;
constexpr const char* kObject = store::StoreUtility::kObject;

std::string Locale() {
  const std::string locale = engine::Service<engine::Settings>().Get("BillingLocale");
  return locale.empty() ? "en-US" : locale;
}

// Other locales fall back to dollars, as does the default "en-US".
std::string Currency(const std::string& locale) {
  if (locale == "de-DE") return "EUR";
  if (locale == "ja-JP") return "JPY";
  return "USD";
}

}  // namespace

void BillingStandIn::Register() {
  auto& billing = NativeBridge::Instance().Register(store::StoreUtility::kClass);
  billing.DefineStatic("init", [this](const Args&) {
    Record("init", "", nullptr, false);
    Answer(kObject, "OnGooglePlayConnectSuccess", "connected");
    return Value{};
  });
  billing.DefineStatic("queryInAppProducts", [this](const Args& args) {
    engine::native::Json ids = engine::native::Json::array();
    for (std::size_t i = 0; i < args.size(); ++i) ids.push_back(Arg<std::string>(args, i));
    Record("queryInAppProducts", "", ids, false);
    // The exchange clears the flag, so only one query gets the broken answer and the next works
    // again.
    if (std::exchange(malformedProductAnswer, false)) {
      Answer(kObject, "OnQueryProductSuccess", "[{not json");
      return Value{};
    }
    nlohmann::json list = nlohmann::json::array();
    // Ids that are unknown or marked missing are left out without an error: asking for a and b
    // with b missing returns a alone, and no match at all still succeeds with an empty list.
    for (const auto& id : ids)
      if (const Listed* listed = FindProduct(id.get<std::string>());
          listed && !missingProducts.contains(listed->product.ID))
        list.push_back(nlohmann::json::parse(store::ToJson(listed->product)));
    Answer(kObject, "OnQueryProductSuccess", list.dump());
    return Value{};
  });
  billing.DefineStatic("purchase", [this](const Args& args) {
    Purchase(Arg<std::string>(args, 0), Arg<std::string>(args, 1));
    return Value{};
  });
  billing.DefineStatic("queryIncompleteOrder", [this](const Args&) {
    Record("queryIncompleteOrder", "", nullptr, false);
    nlohmann::json list = nlohmann::json::array();
    // Incomplete means purchased and not consumed, so an owned product that is never consumed is
    // listed each time, with its acknowledged flag as the text "true" or "false".
    for (const BillingOrder& order : Ledger().Incomplete())
      list.push_back(nlohmann::json::parse(store::ToJson(
          store::Purchase{order.productId, order.orderId, order.token, 1, "", order.acknowledged ? "true" : "false"})));
    Answer(kObject, "OnQueryIncompleteOrderFinish", list.dump(), kAnswerDelay);
    return Value{};
  });
  billing.DefineStatic("consumePurchaseAsync", [this](const Args& args) {
    const std::string token = Arg<std::string>(args, 0);
    Record("consumePurchaseAsync", token, nullptr, false);
    // With the flag set, the ledger is not touched and the order stays incomplete, so a later
    // consume can succeed. An unknown, pending or already consumed token fails too.
    if (std::exchange(failNextConsume, false) || !Ledger().MarkConsumed(token))
      Answer(kObject, "OnConsumeFailed", token, kAnswerDelay);
    else
      Answer(kObject, "OnConsumeSuccess", token, kAnswerDelay);
    return Value{};
  });
  billing.DefineStatic("acknowledgePurchaseAsync", [this](const Args& args) {
    const std::string token = Arg<std::string>(args, 0);
    Record("acknowledgePurchaseAsync", token, nullptr, false);
    Ledger().MarkAcknowledged(token);
    return Value{};
  });
}

// Created at first use, because the path needs the running engine's data folder.
BillingLedger& BillingStandIn::Ledger() {
  if (!ledger_)
    ledger_ = std::make_unique<BillingLedger>(engine::Engine::Current().GetFolders().persistentData / kLedgerFile);
  return *ledger_;
}

void BillingStandIn::SetProducts(std::vector<store::Product> products, std::vector<std::string> types) {
  products_.clear();
  // Types pair with products by position and may be fewer: two products with one type
  // "NonConsumable" make the second "Consumable".
  for (std::size_t i = 0; i < products.size(); ++i)
    products_.push_back({std::move(products[i]), i < types.size() ? types[i] : "Consumable"});
  productsLoaded_ = true;
}

void BillingStandIn::LoadProducts() {
  // The flag is set before reading, so a bad file is logged once and not read again. SetProducts
  // sets it too, which keeps the file's entries out of a list given in code.
  if (std::exchange(productsLoaded_, true)) return;
  const std::filesystem::path file = engine::ExecutableDir() / kProductFile;
  std::ifstream in(file);
  // With exceptions off, a missing file or broken JSON gives a discarded value, which the array
  // test below catches.
  const nlohmann::json list = nlohmann::json::parse(in, nullptr, false);
  if (!list.is_array()) {
    engine::Log::Error(std::string(kProductFile) + " is missing or not a JSON array; the store has no products");
    return;
  }
  const std::string locale = Locale();
  for (const nlohmann::json& item : list) {
    if (!item.is_object() || !item.contains("id") || !item["id"].is_string()) {
      engine::Log::Error(std::string(kProductFile) + ": an entry without an id is skipped");
      continue;
    }
    store::Product product;
    product.ID = item["id"];
    product.Type = item.value("type", "Consumable");
    product.Title = item.value("title", "");
    product.Description = product.Title;
    const nlohmann::json prices = item.value("price", nlohmann::json::object());
    // An entry priced only as {"en-US": "$0.99"} under de-DE gets "$0.99", and the currency below
    // then falls back to USD with it, so the two stay consistent.
    product.Price = prices.is_object() ? prices.value(locale, prices.value("en-US", "")) : "";
    product.OriginPrice = product.Price;
    product.PriceCurrencyCode = Currency(prices.is_object() && prices.contains(locale) ? locale : "en-US");
    product.PriceAmount = foundation::GetPriceWithString(product.Price);
    product.OriginalJson = item.dump();
    products_.push_back({product, product.Type});
  }
}

const BillingStandIn::Listed* BillingStandIn::FindProduct(const std::string& id) const {
  // Loading is put off to the first lookup, hence the cast in a const method. The returned pointer
  // refers into products_ and is valid only until SetProducts replaces the list.
  const_cast<BillingStandIn*>(this)->LoadProducts();
  for (const Listed& listed : products_)
    if (listed.product.ID == id) return &listed;
  return nullptr;
}

void BillingStandIn::Purchase(const std::string& productId, const std::string& type) {
  Record("purchase", productId, {{"type", type}}, false);
  const Listed* listed = FindProduct(productId);
  if (!listed || missingProducts.contains(productId)) {
    Answer(kObject, "OnPurchaseFailed", "ITEM_UNAVAILABLE", kAnswerDelay);
    return;
  }
  // Only an order that is purchased and not consumed counts as owned; a pending one does not block
  // another purchase.
  if (type == "NonConsumable" && Ledger().Owns(productId)) {
    Answer(kObject, "OnPurchaseFailed", "ITEM_ALREADY_OWNED", kAnswerDelay);
    return;
  }
  // Scripted outcomes are used up one per purchase, front first, and take precedence over the
  // panel. Purchases refused by the checks above leave the queue as it is.
  if (!outcomes.empty()) {
    const Outcome outcome = outcomes.front();
    outcomes.pop_front();
    Settle(productId, type, outcome);
    return;
  }
  // Left unset, the panel shows only when there is a window; a set value decides either way.
  // Without the panel the purchase is approved at once.
  if (!askWithPanel.value_or(!engine::Engine::Current().GetBackend().Headless())) {
    Settle(productId, type, Outcome::Approve);
    return;
  }
  if (panel_) {
    Answer(kObject, "OnPurchaseFailed", "DEVELOPER_ERROR: a purchase is open", kAnswerDelay);
    return;
  }
  // The product id and type are captured by value, because the player answers after this method
  // has returned.
  panel_ = BillingPanel::Open(listed->product.Title, listed->product.Price, [this, productId, type](bool bought) {
    Settle(productId, type, bought ? Outcome::Approve : Outcome::Cancel);
  });
}

void BillingStandIn::SendPurchase(const BillingOrder& order, int state, double delay) {
  Answer(kObject, "OnPurchaseSuccess",
         store::ToJson(store::Purchase{order.productId, order.orderId, order.token, state, "", "false"}), delay);
}

// Reports a ledger failure to the caller of the store itself, so Settle only has to stop when no
// order comes back.
std::optional<BillingOrder> BillingStandIn::RecordOrder(const std::string& productId, const std::string& type,
                                                   bool purchased) {
  std::optional<BillingOrder> order = Ledger().Add(productId, type, purchased);
  // Nothing is approved, granted or consumed that the ledger does not hold: the player is not charged.
  if (!order) Answer(kObject, "OnPurchaseFailed", "SERVICE_UNAVAILABLE: the order cannot be recorded", kAnswerDelay);
  return order;
}

void BillingStandIn::Settle(const std::string& productId, const std::string& type, Outcome outcome) {
  switch (outcome) {
    case Outcome::Cancel:
      Answer(kObject, "OnPurchaseCanceled", "USER_CANCELED", kAnswerDelay);
      return;
    case Outcome::Fail:
      Answer(kObject, "OnPurchaseFailed", "SERVICE_UNAVAILABLE", kAnswerDelay);
      return;
    case Outcome::Malformed:
      // The JSON is cut off on purpose while the order is in the ledger, so it can still be found
      // through queryIncompleteOrder.
      if (RecordOrder(productId, type, true)) Answer(kObject, "OnPurchaseSuccess", "{\"ProductID\": ", kAnswerDelay);
      return;
    case Outcome::Drop:
      // Nothing is sent when recording works; the order then surfaces only through
      // queryIncompleteOrder.
      RecordOrder(productId, type, true);
      return;
    case Outcome::PendingThenPurchased: {
      const std::optional<BillingOrder> order = RecordOrder(productId, type, false);
      if (!order) return;
      // The same order is sent twice, first with state 2 for pending and then with state 1 for
      // purchased. The ledger is marked right away and only the second answer waits, so a query in
      // between already lists the order.
      SendPurchase(*order, 2, kAnswerDelay);
      if (Ledger().MarkPurchased(order->orderId)) SendPurchase(*order, 1, kPendingDelay);
      return;
    }
    case Outcome::Late:
      if (const auto order = RecordOrder(productId, type, true)) SendPurchase(*order, 1, kLateDelay);
      return;
    case Outcome::Duplicate:
      // Both answers carry the same id and token and there is one ledger row, so consuming after
      // each succeeds once and fails the second time.
      if (const auto order = RecordOrder(productId, type, true)) {
        SendPurchase(*order, 1, kAnswerDelay);
        SendPurchase(*order, 1, kAnswerDelay * 2);
      }
      return;
    case Outcome::Approve:
      if (const auto order = RecordOrder(productId, type, true)) SendPurchase(*order, 1, kAnswerDelay);
      return;
  }
}

// Records a purchased order without sending any answer, so it becomes visible through
// queryIncompleteOrder. A product that is not listed is entered as "Consumable".
std::optional<BillingOrder> BillingStandIn::AddOutsideOrder(const std::string& productId) {
  const Listed* listed = FindProduct(productId);
  return Ledger().Add(productId, listed ? listed->type : "Consumable", true);
}

}  // namespace platform::desktop
