#pragma once
// Advances every playing tween once per frame.
#include <functional>
#include <memory>
#include <vector>

#include "engine/services.h"
#include "engine/tween/timeline.h"

namespace engine {

class TweenPlayer final : public FrameListener {
 public:
  void Add(std::shared_ptr<Timeline> timeline) { playing_.push_back(std::move(timeline)); }
  // Returns how many it killed.
  int KillWhere(const std::function<bool(const Timeline&)>& matches, bool complete);
  void AfterFrame() override;

 private:
  std::vector<std::shared_ptr<Timeline>> playing_;
};

}  // namespace engine
