// The texts the plug-ins send back: JSON objects made from text, the attribution's conversion report and the ad
// plug-in's impressions and close replies, the billing plug-in's products and purchases.
#include <cmath>
#include <string>

#include "engine/native/native_bridge.h"
#include "platform/ads/ad_messages.h"
#include "shell/boot/conversion_data.h"
#include "store/billing/billing_records.h"
#include "support/fuzz_engine.h"
#include "support/target.h"

void fuzz::Target(std::string_view input) {
  TheEngine();
  const std::string text(input);
  engine::native::NativeBridge::NewJsonObject(text);
  shell::OnConversionDataSuccess(text);
  std::string error;
  // A refused impression says why; an accepted one is worth a finite, non-negative amount.
  if (const auto impression = platform::ReadAdImpressionData(text, &error)) {
    if (!std::isfinite(impression->Value) || impression->Value < 0) std::abort();
  } else if (error.empty()) {
    std::abort();
  }
  platform::ReadAdResponseConfig(text);
  // An accepted purchase has what delivery needs; a refused one says why.
  for (const auto& read : {store::ParsePurchase, +[](const std::string&t, std::string&e) {
                             auto list = store::ParsePurchases(t, e);
                             return list && !list->empty() ? std::optional(list->front())
                                                           : std::optional<store::Purchase>();
                           }}) {
    error.clear();
    if (const auto purchase = read(text, error)) {
      if (purchase->ProductID.empty() || purchase->TransactionID.empty() || purchase->PurchaseToken.empty())
        std::abort();
    }
  }
  error.clear();
  if (!store::ParseProducts(text, error) && error.empty()) std::abort();
}
