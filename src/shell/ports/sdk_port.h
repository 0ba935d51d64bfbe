#pragma once
// The platform plug-ins and analytics calls of start-up, in call order. By default there are none.
#include <functional>
#include <string>

namespace shell {

class SdkPort {
 public:
  using TextCallback = std::function<void(const std::string&)>;

  virtual ~SdkPort() = default;

  // The utility bridge, which reports the state of the tracking permission.
  virtual void InitUtilities(TextCallback /*onTrackingPermission*/) {}
  // The native helper and the main analytics service.
  virtual void InitHelperAndAnalytics() {}
  // The attribution service, then its ad-revenue reporting; it hands over the install's conversion data as JSON.
  virtual void InitAttribution(TextCallback /*onConversionData*/) {}
  // Adjust, Firebase and Facebook.
  virtual void InitSocialServices() {}
  virtual void InitAdQuality(const std::string& /*appId*/, const std::string& /*userId*/, bool /*testMode*/,
                             int /*logLevel*/) {}
  // Passes the segment on, starts the mediation plug-in and the ad manager.
  virtual void InitAds(int /*playDays*/, bool /*isPayingUser*/, const std::string& /*network*/) {}
  // LogEvent.Init, LogEventLogin.Init and LogEvent.InitTrackEventData.
  virtual void InitLogEvent() {}
  virtual void InitLogEventLogin() {}
  virtual void InitTrackEventData() {}

  // FacebookSDK.ShareLink: `callback` gets "success" or "fail". By default sharing fails at once.
  virtual void ShareLink(const std::string& /*link*/, const std::string& /*quote*/, TextCallback callback) {
    callback("fail");
  }
};

}  // namespace shell
