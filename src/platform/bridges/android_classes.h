/*
 * Holds the full class names by which the bridges find their Android plug-ins; they are looked up
 * as text, so a renamed or moved class must be changed here too.
 */
#pragma once
// The Android classes that the bridges call; the desktop stand-ins register under the same names.

namespace platform::android {

inline constexpr const char* kThinkingAnalytics = "com.keltra.thinkingAnalytics.ThinkingAnalyticsSDK";
inline constexpr const char* kFirebase = "com.keltra.firebase.FirebaseSDK";
inline constexpr const char* kAppsflyer = "com.keltra.appsflyer.AppsflyerSDK";
inline constexpr const char* kFacebook = "com.keltra.facebook.FacebookSDK";
inline constexpr const char* kGameActivity = "com.keltra.framework.GameActivity";
// This name and the next two lie in the vendors' own packages, so their SDKs dictate them.
inline constexpr const char* kAdjust = "com.adjust.sdk.Adjust";
inline constexpr const char* kAppsFlyerAdRevenue = "com.appsflyer.adrevenue.AppsFlyerAdRevenue";
inline constexpr const char* kAdQuality = "com.ironsource.adqualitysdk.sdk.IronSourceAdQuality";
inline constexpr const char* kHaptics = "com.keltra.haptics.Haptics";
inline constexpr const char* kAdvertisingProxy = "com.keltra.ads.common.AdvertisingProxy";

}  // namespace platform::android
