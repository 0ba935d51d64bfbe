#pragma once
// The kinds of interstitial; the member name is the placement the plug-in and the ad events get.

namespace platform {

enum class INTER_PLACE { AdInterstitial, AdGameInterstitial, UserLevelInterstitial, AdSettingInterstitial };

inline const char* ToString(INTER_PLACE place) {
  switch (place) {
    case INTER_PLACE::AdInterstitial:
      return "AdInterstitial";
    case INTER_PLACE::AdGameInterstitial:
      return "AdGameInterstitial";
    case INTER_PLACE::UserLevelInterstitial:
      return "UserLevelInterstitial";
    case INTER_PLACE::AdSettingInterstitial:
      return "AdSettingInterstitial";
  }
  return "AdInterstitial";
}

}  // namespace platform
