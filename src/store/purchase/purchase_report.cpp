/*
 * Keeps purchase reports as JSON texts and sends them to the analytics, attribution and revenue
 * services. SendPurchaseReports goes through the stored list, reads each text back, finds its
 * catalogue entry and its store product, and sends it. Reports whose product the bridge cannot
 * price yet stay in the list; sent and unusable ones leave it.
 */
#include "store/purchase/purchase_report.h"

#include <nlohmann/json.hpp>

#include "data/db.h"
#include "data/ports/analytics_port.h"
#include "data/records/gift_stalls.h"
#include "data/records/user.h"
#include "data/store/storage_mgr.h"
#include "engine/log.h"
#include "engine/services.h"
#include "foundation/text/format.h"
#include "foundation/time/date_time.h"
#include "store/billing/store_utility.h"
#include "store/catalogue/store_ref.h"

namespace store {
namespace {

constexpr const char* kKey = "GiftStalls.unreportedOrders";

std::string DecimalText(double value) {
  std::string text = foundation::Format("{0}", value);
  return text.empty() ? "0" : text;
}

void Send(const PurchaseReport& report, const StoreInfo& info, const Product& product) {
  // The order is set before the first event and cleared after the last, so every event in between
  // belongs to it. An early return added here would leave the order set for unrelated events.
  data::AnalyticsPort& log = engine::Service<data::AnalyticsPort>();
  // A report that a kill cut short goes out whole again: the services drop the events they have already.
  log.SetReportedOrder(report.order);
  const std::string currency = product.PriceCurrencyCode;
  // Two amounts are in use: this one is the store's price in the currency of the product, while
  // Facebook and PayMoney get the catalogue's UsDollor.
  const std::string price = DecimalText(product.PriceAmount);
  engine::Log::Info("IAPManager CURRENCY:" + currency + " REVENUE:" + price + " CONTENT_TYPE:" + report.order +
                    " CONTENT_ID:" + report.product);
  log.Track("af_purchase")
      .Add("af_currency", currency)
      .Add("af_revenue", price)
      .Add("af_quantity", "1")
      .Add("af_content_type", report.order)
      .Add("af_content_id", report.product)
      .SendAF();
  log.Adjust_Purchase(price, currency);
  log.FB_Purchase(report.product);

  const data::User& user = data::DB::User();
  log.Facebook_PurchaseAndAdEarningsReport(info.stores.UsDollor);
  log.Track("Shoping_Commodity_Reward")
      .Add("Commodity_ID", report.product)
      .Add("BuyNum", report.buyNum)
      .Add("RepeatTime", report.repeatTime)
      .Add("CommodityItem", info.Items())
      .Add("Dill_ID", report.order)
      .CommonAttr(true)
      .Add("DifficultyStage", user.DifficultyStage())
      .Add("DifficultyLevel", user.DifficultyLevel())
      .ResourceVersion()
      .AddGiftStall()
      .Send(false);
  log.Track("").Add("PayNum", 1).UserAdd();
  log.Track("").Add("PayMoney", info.stores.UsDollor).UserAdd();
  log.AF_FirstDayPay(info.Id());
  // StoresMgr::Deal raises BuyNum before it fills in the report, so the first purchase carries 1
  // and not 0.
  if (report.buyNum == 1) {
    log.Track("").Add("first_pay_time", foundation::DateTime::UtcNow().ToString("yyyy-MM-dd HH:mm:ss")).UserSetOnce();
    log.Track("").Add("first_pay_level", user.MaxPassedLevel()).UserSetOnce();
  }
  log.SetReportedOrder("");
}

}  // namespace

std::string PurchaseReport::ToText() const {
  return nlohmann::json{{"order", order}, {"product", product}, {"buyNum", buyNum}, {"repeatTime", repeatTime}}
      .dump();
}

std::optional<PurchaseReport> PurchaseReport::FromText(const std::string& text) {
  // With exceptions turned off, a broken text parses to a discarded value. That is no object, so
  // every check below fails and the text is dropped instead of throwing.
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  const auto has = [&](const char* key, bool number) {
    // The types are checked as well as the keys, because the conversions in the return would throw
    // on a wrong one: a buyNum of 3 passes, "3" or 3.5 does not.
    return json.is_object() && json.contains(key) &&
           (number ? json[key].is_number_integer() : json[key].is_string());
  };
  if (!has("order", false) || !has("product", false) || !has("buyNum", true) || !has("repeatTime", true)) {
    engine::Log::Error(std::string("player data: an entry of '") + kKey + "' is no purchase report; dropped");
    return std::nullopt;
  }
  return PurchaseReport{json["order"], json["product"], json["buyNum"], json["repeatTime"]};
}

void SendPurchaseReports() {
  data::DBList<std::string> stored = data::DB::GiftStalls().UnreportedOrders();
  if (stored.Count() == 0) return;
  const StoreUtility* bridge = StoreUtility::Instance();
  std::vector<std::string> waiting;
  // What is sent leaves the list in the same transaction as the totals the reports add to.
  const auto together = data::StorageMgr::Together();
  // The loop works on a copy and the list is replaced once, after it. Of three texts, one
  // malformed, one without a store product and one complete, the list keeps only the second.
  for (const std::string& text : std::vector<std::string>(stored.Get())) {
    const std::optional<PurchaseReport> report = PurchaseReport::FromText(text);
    if (!report) continue;
    const StoreInfo* info = engine::Service<StoreRef>()[report->product];
    if (!info) {
      engine::Log::Error("IAP order " + report->order + ": product " + report->product +
                         " is not in the catalogue; its report is dropped");
      continue;
    }
    // Without a bridge no price is known, so every report that has a catalogue entry waits.
    const Product* product = bridge ? bridge->GetProduct(report->product) : nullptr;
    if (!product) {
      waiting.push_back(text);
      continue;
    }
    Send(*report, *info, *product);
  }
  stored.Set(std::move(waiting));
}

}  // namespace store
