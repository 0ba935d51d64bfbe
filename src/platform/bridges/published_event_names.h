/*
 * Holds the fixed event and parameter names for two analytics services as compile-time strings, so
 * that senders share one spelling. The texts are what the services receive: changing one starts a
 * different event or parameter there. The two sets are not interchangeable, as a purchase is
 * "af_purchase" in one and "purchase" in the other.
 */
#pragma once
// The event and parameter names that AppsFlyer and Firebase publish, as the program sends them.

namespace platform {

// Event names of AppsFlyer, recognisable by the prefix "af_".
struct AFInAppEventType {
  static constexpr const char* PURCHASE = "af_purchase";
  static constexpr const char* LEVEL_ACHIEVED = "af_level_achieved";
  static constexpr const char* AD_VIEW = "af_ad_view";
  static constexpr const char* AD_CLICK = "af_ad_click";
  static constexpr const char* COMPLETE_REGISTRATION = "af_complete_registration";
  static constexpr const char* LOGIN = "af_login";
};

// Keys for the property map of an AppsFlyer event, not event names themselves.
struct AFInAppEventParameterName {
  static constexpr const char* LEVEL = "af_level";
  static constexpr const char* REVENUE = "af_revenue";
  static constexpr const char* CURRENCY = "af_currency";
  static constexpr const char* CONTENT_ID = "af_content_id";
  static constexpr const char* CONTENT_TYPE = "af_content_type";
  static constexpr const char* QUANTITY = "af_quantity";
  static constexpr const char* PRICE = "af_price";
  static constexpr const char* ORDER_ID = "af_order_id";
  static constexpr const char* SCORE = "af_score";
};

// The Firebase set, despite its prefix: these names do not belong to the calls of FacebookSDK.
struct FBInAppConstant {
  struct Event {
    static constexpr const char* AD_IMPRESSION = "ad_impression";
    static constexpr const char* PURCHASE = "purchase";
    static constexpr const char* LEVEL_UP = "level_up";
    static constexpr const char* LOGIN = "login";
    static constexpr const char* SHARE = "share";
  };
  struct Param {
    static constexpr const char* AD_PLATFORM = "ad_platform";
    static constexpr const char* AD_SOURCE = "ad_source";
    static constexpr const char* AD_FORMAT = "ad_format";
    static constexpr const char* AD_UNIT_NAME = "ad_unit_name";
    // An amount means little without its currency, so VALUE and CURRENCY belong together in one
    // event.
    static constexpr const char* VALUE = "value";
    static constexpr const char* CURRENCY = "currency";
    static constexpr const char* LEVEL = "level";
  };
};

}  // namespace platform
