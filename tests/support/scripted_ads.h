#pragma once
// Rewarded videos that end when the test says so.
#include <utility>
#include <vector>

#include "engine/services.h"
#include "play/ports/ads_port.h"

namespace testing_support {

class ScriptedAds : public play::AdsPort {
 public:
  static ScriptedAds& Install() { return engine::Provide<play::AdsPort>(std::make_unique<ScriptedAds>()); }

  bool RewardedVideoOk() override { return true; }
  void ShowRewardedVideo(Callback callback, play::REWARD_PLACE place) override {
    pending_ = last_ = std::move(callback);
    videos.push_back(place);
  }
  void FinishVideo(const std::string& result = "succ") { std::exchange(pending_, {})(result); }
  // The callback of the last video, kept: for answering it again, late or repeatedly.
  const Callback& LastAnswer() const { return last_; }

  std::vector<play::REWARD_PLACE> videos;

 private:
  Callback pending_, last_;
};

}  // namespace testing_support
