/*
 * Converts billing records between JSON text and structs. The Parse functions parse without
 * exceptions and pass each object to a reader, which copies the fields and then checks the
 * required ones. A refusal is a nullopt with the reason in `error`, and one bad element refuses a
 * whole list. ToJson writes a record under the same keys that the readers look up.
 */
#include "store/billing/billing_records.h"

#include <nlohmann/json.hpp>

namespace store {
namespace {

using Json = nlohmann::json;

// A missing key and a null both become an empty string, and any other non-string value becomes its
// JSON text: true gives "true", 12 gives "12". IsAcknowledged can therefore be compared with
// "true" whether the message holds a boolean or a string.
std::string Text(const Json& object, const char* key) {
  const auto it = object.find(key);
  if (it == object.end() || it->is_null()) return {};
  if (it->is_string()) return it->get<std::string>();
  return it->dump();
}

std::optional<Product> ReadProduct(const Json& object, std::string& error) {
  if (!object.is_object()) return error = "a product is not an object", std::nullopt;
  // The values are positional, so their order must follow the fields of the struct; the 0 stands
  // in the place of PriceAmount.
  Product product{Text(object, "ID"),
                  Text(object, "Type"),
                  Text(object, "Description"),
                  Text(object, "Title"),
                  Text(object, "Price"),
                  Text(object, "OriginPrice"),
                  Text(object, "PriceCurrencyCode"),
                  0,
                  Text(object, "OriginalJson")};
  // An amount that is absent or not a number, such as the string "4.99", leaves 0 and does not
  // refuse the product.
  if (const auto amount = object.find("PriceAmount"); amount != object.end() && amount->is_number())
    product.PriceAmount = amount->get<double>();
  if (product.ID.empty()) return error = "a product has no ID", std::nullopt;
  return product;
}

std::optional<Purchase> ReadPurchase(const Json& object, std::string& error) {
  if (!object.is_object()) return error = "a purchase is not an object", std::nullopt;
  Purchase purchase{Text(object, "ProductID"),           Text(object, "TransactionID"),
                    Text(object, "PurchaseToken"),       0,
                    Text(object, "ObfuscatedAccountId"), Text(object, "IsAcknowledged")};
  if (const auto state = object.find("PurchaseState"); state != object.end() && state->is_number_integer())
    purchase.PurchaseState = state->get<int>();
  // Text gives an empty string for a missing, null or empty value, so one check per field covers
  // all three.
  if (purchase.ProductID.empty()) return error = "a purchase has no ProductID", std::nullopt;
  if (purchase.TransactionID.empty()) return error = "a purchase has no TransactionID", std::nullopt;
  if (purchase.PurchaseToken.empty()) return error = "a purchase has no PurchaseToken", std::nullopt;
  return purchase;
}

template <class T, class Read>
std::optional<std::vector<T>> ReadList(const std::string& text, std::string& error, Read read) {
  // With exceptions off, malformed text gives a discarded value, which is not an array and so
  // fails the next check too.
  const Json list = Json::parse(text, nullptr, false);
  if (!list.is_array()) return error = "not a JSON array", std::nullopt;
  std::vector<T> result;
  for (const Json& item : list) {
    std::optional<T> one = read(item, error);
    if (!one) return std::nullopt;
    result.push_back(std::move(*one));
  }
  return result;
}

}  // namespace

std::optional<std::vector<Product>> ParseProducts(const std::string& text, std::string& error) {
  return ReadList<Product>(text, error, ReadProduct);
}

std::optional<Purchase> ParsePurchase(const std::string& text, std::string& error) {
  const Json object = Json::parse(text, nullptr, false);
  if (object.is_discarded()) return error = "not JSON", std::nullopt;
  return ReadPurchase(object, error);
}

std::optional<std::vector<Purchase>> ParsePurchases(const std::string& text, std::string& error) {
  return ReadList<Purchase>(text, error, ReadPurchase);
}

std::string ToJson(const Product& p) {
  // Since each element is a pair that starts with a string, the library builds an object here and
  // not an array.
  return Json{{"ID", p.ID},
              {"Type", p.Type},
              {"Description", p.Description},
              {"Title", p.Title},
              {"Price", p.Price},
              {"OriginPrice", p.OriginPrice},
              {"PriceCurrencyCode", p.PriceCurrencyCode},
              {"PriceAmount", p.PriceAmount},
              {"OriginalJson", p.OriginalJson}}
      .dump();
}

std::string ToJson(const Purchase& p) {
  return Json{{"ProductID", p.ProductID},
              {"TransactionID", p.TransactionID},
              {"PurchaseToken", p.PurchaseToken},
              {"PurchaseState", p.PurchaseState},
              {"ObfuscatedAccountId", p.ObfuscatedAccountId},
              {"IsAcknowledged", p.IsAcknowledged}}
      .dump();
}

}  // namespace store
