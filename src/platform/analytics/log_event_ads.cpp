/*
 * Sends the ad events and keeps the running total of ad revenue. A click or an interstitial's
 * place is noted first, and the impression report that follows uses the note to say where the ad
 * was shown, so the noting call has to come before the impression. The rewarded and interstitial
 * impression reports build one event for the analytics service and another for Firebase, then add
 * the impression's value to the saved total. Counts and revenue live in the DB records, while the
 * noted places live in a shared engine service.
 */
#include "platform/analytics/log_event_ads.h"

#include <array>
#include <utility>

#include "data/db.h"
#include "data/ports/analytics_port.h"
#include "data/records/other.h"
#include "data/records/track.h"
#include "engine/log.h"
#include "engine/services.h"
#include "platform/bridges/published_event_names.h"
#include "platform/bridges/vendor_packages.h"

namespace platform {
namespace {

// Holds one slot for each kind of ad, so a newer place overwrites the older one. An impression
// that comes before any note is reported with the defaults below.
struct LastPlaces {
  play::REWARD_PLACE rewarded = play::REWARD_PLACE::None;
  INTER_PLACE interstitial = INTER_PLACE::AdInterstitial;
};

// LogEventAds has only static methods, so what must last from the click to the impression is kept
// in this service.
LastPlaces& Last() { return engine::Service<LastPlaces>(); }
data::AnalyticsPort& Log() { return engine::Service<data::AnalyticsPort>(); }

// The impression's network, precision, value and currency.
data::AnalyticsPort& Revenue(data::AnalyticsPort& log, const AdImpressionData& impression) {
  // Sends the currency that came with the impression, whereas Source sends a fixed "USD". The two
  // helpers are therefore not interchangeable.
  return log.Add("adNetwork", impression.Mediation)
      .Add("precision", impression.Precision)
      .Add("value", impression.Value)
      .Add("currency", impression.CurrencyCode);
}

// Where the impression came from and what it earned, as the impression reports send it.
data::AnalyticsPort& Source(data::AnalyticsPort& log, const AdImpressionData& impression) {
  using Param = FBInAppConstant::Param;
  return log.Add(Param::AD_SOURCE, impression.Mediation)
      .Add(Param::AD_UNIT_NAME, impression.AdUnit)
      .Add(Param::AD_FORMAT, impression.AdsType)
      .Add(Param::VALUE, impression.Value)
      .Add(Param::CURRENCY, "USD")
      .Add("precision", impression.Precision);
}

// The milestones, highest first, with the event name each one forms.
constexpr std::array<std::pair<float, const char*>, 5> kMilestones = {{{0.4f, "ads_revenue_04"},
                                                                       {0.3f, "ads_revenue_03"},
                                                                       {0.2f, "ads_revenue_02"},
                                                                       {0.1f, "ads_revenue_01"},
                                                                       {0.05f, "ads_revenue_005"}}};
// What AdsRevenueMax holds once every milestone is passed.
constexpr float kMilestonesEnd = 0.41f;

}  // namespace

// The place is stored as well as sent, because Ads_Suc for the impression reads it back later.
void LogEventAds::Ads_Click(play::REWARD_PLACE place) {
  Last().rewarded = place;
  Log().Track("Ads_Click").Add("AdsType", play::ToString(place)).IsNew().ResourceVersion().Send(false);
}

// Reports the placement alone. The overload that takes an impression is the one that touches
// revenue.
void LogEventAds::Ads_Suc(play::REWARD_PLACE place) {
  Log().Track("Ads_Suc").Add("AdsType", play::ToString(place)).IsNew().CurrentLevel().ResourceVersion().Send(false);
}

void LogEventAds::Ads_Return(play::REWARD_PLACE place, const std::string& s_adv_name) {
  Log()
      .Track("Ads_Return")
      .Add("AdsContent", s_adv_name)
      .CurrentLevel()
      .Add("AdsType", play::ToString(place))
      .IsNew()
      .ResourceVersion()
      .Send(false);
  // A separate entry, begun after the event above has been sent: it adds 1 to the user's "AdsNum"
  // and is not an event property.
  Log().Track("").Add("AdsNum", 1).UserAdd();
}

void LogEventAds::Ads_Interstitial(INTER_PLACE place) {
  data::Other& other = data::DB::Other();
  // Raised before the event is built, so "Times" includes this request: a stored 4 becomes 5 and 5
  // is sent. The impression overload reads the same count without raising it.
  other.SetInterstitialSucNum(other.InterstitialSucNum() + 1);
  Log()
      .Track("Ads_Interstitial")
      .Add("AdsType", ToString(place))
      .Add("Times", other.InterstitialSucNum())
      .CurrentLevel()
      .IsNew()
      .ResourceVersion()
      .Send(false);
}

// Ads_Interstitial(place) does not store its place, so this has to be called as well before the
// impression arrives.
void LogEventAds::SetLastInterstitialPlace(INTER_PLACE place) { Last().interstitial = place; }

void LogEventAds::Ads_Suc(const AdImpressionData& impression) {
  data::AnalyticsPort& log = Log();
  // "AdsType" is the place noted at the last click here, but the impression's own Placement in the
  // Firebase event below.
  Revenue(log.Track("Ads_Suc_Impression").Add("AdsType", play::ToString(Last().rewarded)).IsNew(), impression)
      .CurrentLevel()
      .ResourceVersion()
      .Send(false);
  Revenue(log.Track("Ads_Suc")
              .Add("AdsType", impression.Placement)
              .IsNew()
              .Add("Number", data::DB::Other().RewardAdSucNum()),
          impression)
      .CurrentLevel()
      .SendFireBase();
  // Adds to a saved total, so it must run once per impression and not once per event sent.
  AdsRevenueMilestones(impression.Value);
}

void LogEventAds::Ads_Interstitial(const AdImpressionData& impression) {
  data::AnalyticsPort& log = Log();
  const int times = data::DB::Other().InterstitialSucNum();
  // The first pass builds the analytics event and the second the Firebase one. The chain leaves
  // its properties pending in log, and the branch below only finishes the event. ResourceVersion
  // goes to the analytics service alone.
  for (const bool toFirebase : {false, true}) {
    Revenue(log.Track(toFirebase ? "Ads_Interstitial" : "Ads_Interstitial_Impression")
                .Add("AdsType", ToString(Last().interstitial)),
            impression)
        .CurrentLevel()
        .IsNew()
        .Add("Times", times);
    if (toFirebase) {
      log.SendFireBase();
    } else {
      log.ResourceVersion().Send(false);
    }
  }
  AdsRevenueMilestones(impression.Value);
  log.AF_InterstitialAds(times);
}

void LogEventAds::Ads_Banner(int times) { Log().Track("Ads_Banner").Add("Times", times).ResourceVersion().Send(false); }

void LogEventAds::Ads_Impression_FireBase(const AdImpressionData& impression) {
  Source(Log().Track(FBInAppConstant::Event::AD_IMPRESSION).Add(FBInAppConstant::Param::AD_PLATFORM, "Ironsource"),
         impression)
      .SendFireBase();
}

void LogEventAds::Ads_Impression_ThinkingAnalytics(const AdImpressionData& impression) {
  Source(Log().Track("Ironsource_sdk_postbacks"), impression).Send(false);
}

// Calls the Adjust SDK directly and leaves the builder's pending event untouched.
void LogEventAds::Adjust_IS_AdImpressionTrack(const AdImpressionData& impression) {
  AdjustSDK::TrackAdRevenue("ironsource_sdk", impression.Value, "USD", impression.Mediation, impression.AdsType,
                            impression.Placement);
}

// AdsRevenueMax holds the next milestone to reach. From an empty record, a value of 0.06 passes
// 0.05, logs "ads_revenue_005" and sets the next to 0.1. A further 0.26 makes 0.32, which logs
// "ads_revenue_03" and sets 0.4; the names for 0.1 and 0.2 are skipped.
void LogEventAds::AdsRevenueMilestones(float value) {
  data::Track& track = data::DB::Track();
  const float revenue = track.AdsRevenue() + value;
  // Stored before the early returns, so the total keeps growing between milestones and after the
  // last one.
  track.SetAdsRevenue(revenue);
  // Past the last milestone: a stored 0.41 may read back a little off, so no equality here.
  if (track.AdsRevenueMax() > kMilestones.front().first) return;
  // Zero or less means that no milestone has been set yet, so the lowest one becomes the target.
  if (track.AdsRevenueMax() <= 0) track.SetAdsRevenueMax(kMilestones.back().first);
  if (revenue < track.AdsRevenueMax()) return;
  // The table runs from high to low, so the first entry not above the total is the highest one
  // reached. Reordering it would break both this search and the step to i - 1.
  for (std::size_t i = 0; i < kMilestones.size(); ++i) {
    if (kMilestones[i].first > revenue) continue;
    engine::Log::Info(std::string("LogEvent: ") + kMilestones[i].second);
    // Entry i - 1 is the next higher milestone. Entry 0 has none, so the end value is stored; it
    // lies above 0.4 and makes later calls return early.
    track.SetAdsRevenueMax(i == 0 ? kMilestonesEnd : kMilestones[i - 1].first);
    return;
  }
}

}  // namespace platform
