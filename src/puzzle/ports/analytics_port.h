#pragma once
// The analytics reports of the model and the difficulty managers.
#include <string>

namespace puzzle {

class AnalyticsPort {
 public:
  virtual ~AnalyticsPort() = default;

  virtual void Level_Victory_Middle(bool /*isLastStage*/) {}
  // Starts timing the event of that name.
  virtual void TimeEvent(const std::string& /*name*/) {}
  virtual void SetUserProperty(const std::string& /*name*/, int /*value*/) {}
};

}  // namespace puzzle
